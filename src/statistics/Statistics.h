// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "statistics/AnnualFigures.h"
#include "statistics/RangeEntries.h"
#include "statistics/StatisticsUnits.h"
#include "statistics/SummaryFigures.h"

#include <QDialog>
#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace odova {

class AccentMeter;
class DateBox;
struct AppState;
struct FuelFigures;
struct StatisticsSnapshot;
class StatisticsPicture;

// The statistics window: for the current vehicle and a chosen date range,
// the entries and costs of each category with their averages ("Summary"),
// the costs or entries of each year ("Annual History") and the fuel figures
// with an expense calculator. A run reads every category afresh from its
// file, leaving the last one in the category table; nothing is written.
// Every handler can be called directly.
class Statistics : public QDialog {
    Q_OBJECT
public:
    enum View { SummaryView = 1, AnnualView = 2, FuelView = 3 };

    Statistics(AppState& state, QWidget* parent = nullptr);

    // After the first completed run; until then redrawing does nothing.
    bool calculated() const { return m_calculated; }
    const SummaryFigures& summaryFigures() const { return m_summary; }
    const AnnualFigures& annualFigures() const { return m_annual; }

public slots:
    void RunStatistics();
    void showView(int view);
    void categoryTicked();
    void annualKindChosen();
    void annualScrolled(int offset);
    void calculatorChanged();
    // The statistics report of the figures shown, after the print setup.
    void printReport();

private:
    // Building and opening
    void buildWidgets();
    QLayout* buildRangeArea();
    QWidget* buildViewArea();
    void buildSummaryPanel(QWidget* area);
    void buildFuelPanel(QWidget* area);
    QLayout* buildButtons();
    void arrangeViewArea(QWidget* area);
    void setTabOrder();
    void place();
    void prefill(QDate today);
    void setCaptions();

    // The run and its steps
    // Nothing when the check itself failed (reported).
    std::optional<RangeCheck> checkRange(QDate today);
    bool computeFigures(const RangeCheck& check, QDate today);
    bool fuelStep(const RangeCheck& check, QDate today, CountedEntries& entries);
    bool categoryStep(int category, const RangeCheck& check, QDate today, CountedEntries& entries);
    // A category whose table could not be read is marked in the summary.
    void markRead(int category, bool read);
    void showRangeCheck(const RangeCheck& check);
    void showFuelFigures(const FuelFigures& figures);
    void setMeter(int percent);
    void setCalculated(bool calculated);
    void ShowStatistics();
    CategoryTicks ticks() const;
    int chosenView() const;
    double totalDistance() const;
    StatisticsSnapshot reportSnapshot() const;

    AppState& m_state;
    StatisticsUnits m_units;
    SummaryFigures m_summary;
    AnnualFigures m_annual;
    bool m_calculated = false;

    QPushButton* m_printButton = nullptr;
    QPushButton* m_reCalcButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QButtonGroup* m_views = nullptr;
    std::array<QRadioButton*, 3> m_viewOptions{};
    std::array<QLineEdit*, 4> m_rangeBoxes{}; // the two dates, then the two readings
    std::array<DateBox*, 2> m_dateBoxes{};
    std::array<QLabel*, 8> m_topLabels{}; // TopLabel1 to 8 (5 unused)
    QLabel* m_totalMonthsLabel = nullptr;
    QLabel* m_totalMonths = nullptr;
    QLabel* m_totalDistanceLabel = nullptr;
    QLabel* m_totalDistance = nullptr;
    QLabel* m_perYear = nullptr;
    QLabel* m_perMonth = nullptr;
    QLabel* m_perWeek = nullptr;
    QLabel* m_calculateNote = nullptr;
    AccentMeter* m_percentFinished = nullptr;

    QGroupBox* m_categoryPanel = nullptr; // SAPanel
    std::array<QCheckBox*, 8> m_categoryBoxes{};
    QLabel* m_totalLabel = nullptr;
    StatisticsPicture* m_summaryPicture = nullptr;
    StatisticsPicture* m_annualPicture = nullptr;
    QGroupBox* m_annualKinds = nullptr; // AHOBs
    QRadioButton* m_costOption = nullptr;
    QRadioButton* m_quantityOption = nullptr;
    QScrollBar* m_annualScroll = nullptr;

    QGroupBox* m_fuelPanel = nullptr;
    std::array<QLabel*, 11> m_fuelValues{};
    std::array<QLabel*, 16> m_fuelCaptions{};
    QGroupBox* m_calculatorFrame = nullptr;
    std::array<QLineEdit*, 3> m_calculatorBoxes{};
    std::array<QLabel*, 2> m_calculatorResults{};
};

} // namespace odova
