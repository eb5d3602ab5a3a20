// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>
#include <array>

class QWidget;

namespace odova {

struct AppState;
class PrintSurface;

// The figures of a statistics run as the statistics report prints them,
// filled in by the statistics window.
struct StatisticsSnapshot {
    static constexpr int Categories = 8;
    static constexpr int Figures = 6;     // entries, total, per year, month, week, distance
    static constexpr int YearColumns = 7; // years shown in the annual history

    QString vehicleName;
    // The range at the top of the window: labels and boxes as shown.
    QString startDate, endDate;
    QString startReadingLabel, startReading; // "Start Mile:", "12000.0"
    QString endReadingLabel, endReading;
    QString monthsLabel = QStringLiteral("Total Months:");
    QString months;
    QString distanceLabel; // "Total Miles:"
    QString distance;

    QString currencySymbol = QStringLiteral("$");
    QString distanceUnit = QStringLiteral("Mi"); // "Mi", "Km" or "Hr"

    struct Line {
        QString caption; // the category's check-box caption
        bool included = true;
        std::array<double, Figures> figures{};
    };
    std::array<Line, Categories> categories;
    std::array<double, Figures> totals{};

    // The annual history in the columns the window shows (the most recent
    // year first); a year of 0 is a column not in use.
    bool annualCost = true; // false: number of entries
    std::array<int, YearColumns> years{};
    std::array<std::array<double, YearColumns>, Categories> annual{};
    std::array<double, YearColumns> annualTotals{};

    // The fuel view: its title (the Fuel category's), the efficiency, price
    // and fuel unit titles, and the value labels 1 to 11 as shown.
    QString fuelTitle = QStringLiteral("Fuel");
    QString efficiencyTitle = QStringLiteral("MPG");
    QString priceTitle = QStringLiteral("$/Gal");
    QString fuelUnit = QStringLiteral("Gal");
    QString fillupEfficiencyCaption = QStringLiteral("MPG:"); // caption of the fill-up efficiency row
    QString fillupPriceCaption = QStringLiteral("$/Gal:");
    std::array<QString, 11> fuelValues;
};

// Prints the statistics report: the heading and print date, the range, the
// summary table, the annual history and the fuel figures, breaking pages
// where a page is full, each page with the footer. Throws on printer errors;
// the caller ends the job.
void printStatisticsReport(PrintSurface& surface, const StatisticsSnapshot& snapshot, QDate today);

// The statistics window's "Print..." command: the reduced print setup
// window, then the report on the chosen printer; failures are reported.
void PrintStatisticsReport(const StatisticsSnapshot& snapshot, AppState& state, QWidget* parent);

} // namespace odova
