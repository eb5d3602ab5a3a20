// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/StatisticsReport.h"

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/FormatPattern.h"
#include "core/Hourglass.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "core/ui/ModalWindow.h"
#include "printing/PrintSetup.h"
#include "printing/PrintSurface.h"
#include "printing/PrinterChoice.h"
#include "printing/ReportLines.h"

namespace odova {

namespace {

// Columns of a table: a label column, then value columns of equal width
// whose figures end a tenth of a column before the column's right edge.
struct TableColumns {
    int label;
    int value;
    // Value columns count from 1; column 0 would be the label. With a label of 1000 and values of
    // 800, column 1 starts at 1000 and column 2 at 1800.
    int left(int column) const { return label + (column - 1) * value; }
    // With the same widths column 1 ends at 1800 - 80 = 1720, which keeps its figures clear of the
    // next column.
    int valueEnd(int column) const { return left(column + 1) - value / 10; }
};

// Lays one snapshot out on one surface. Vertical position, page breaks and the row font belong to
// m_lines; the sections only work out x positions and draw at the y handed to them. Widths come
// from the surface's current font, so each section measures its columns while the text size is
// set.
class Report {
public:
    // The surface's size is read once, before any font is set here, so the larger headings never
    // change the base size.
    Report(PrintSurface& surface, const StatisticsSnapshot& snapshot)
        : m_surface(surface), m_snapshot(snapshot), m_lines(surface), m_size(surface.fontSize())
    {
    }

    void print(QDate today);

private:
    int width(const QString& text) { return m_surface.textWidth(text); }
    void text(int x, int y, const QString& text) { m_surface.drawText(x, y, text); }
    // The width is taken in the font set at this moment, so bold must be switched on before the
    // call, not between measuring and drawing.
    void textEndingAt(int end, int y, const QString& value) { text(end - width(value), y, value); }
    void heading(const QString& title, bool underlineAfter);
    void range();
    void summary();
    void annualHistory();
    void fuel();

    PrintSurface& m_surface;
    const StatisticsSnapshot& m_snapshot;
    ReportLines m_lines;
    double m_size;
};

void Report::print(QDate today)
{
    m_lines.setFont(m_size + 2, true, true);
    // line() runs the lambda before it returns, so capturing locals by reference is enough. The
    // font has to be set before line(), which advances by the height of the current font.
    m_lines.line([&](int y) { text(0, y, QStringLiteral("Statistics for: ") + m_snapshot.vehicleName); });
    m_lines.setFont(m_size, false, false);
    m_lines.line([&](int y) { text(0, y, QStringLiteral("Printed ") + shownDateText(today)); });
    m_lines.emptyLines(2);
    range();
    m_lines.emptyLines(2);
    summary();
    m_lines.emptyLines(2);
    annualHistory();
    m_lines.emptyLines(2);
    fuel();
    // Puts the footer on the last page. If the last row filled that page, its break is still
    // pending and no empty page follows. The job stays open for the caller to end.
    m_lines.finish();
}

// A section title in the larger size, underlined; the text size again after.
void Report::heading(const QString& title, bool underlineAfter)
{
    m_lines.setFont(m_size + 2, false, true);
    m_lines.line([&](int y) { text(0, y, title); });
    // The font left here serves the lines that follow: with underlineAfter the row of column
    // titles comes out underlined, until the next setFont().
    m_lines.setFont(m_size, false, underlineAfter);
}

// Prints three rows of two label and value pairs. Labels end at a tab or at the middle of the
// page, and values start one gap further right, so the colons line up whatever the label lengths.
void Report::range()
{
    const int tab = width(QStringLiteral("Total Months X:"));
    const int gap = width(QStringLiteral("X"));
    const int middle = m_surface.pageWidth() / 2;
    const StatisticsSnapshot& s = m_snapshot;
    const std::array<std::array<QString, 4>, 3> rows{{
        {QStringLiteral("Start Date:"), s.startDate, s.startReadingLabel, s.startReading},
        {QStringLiteral("End Date:"), s.endDate, s.endReadingLabel, s.endReading},
        {s.monthsLabel, s.months, s.distanceLabel, s.distance},
    }};
    for (const auto& row : rows) {
        m_lines.line([&](int y) {
            // Bold is set on the surface directly, inside the lambda, because a page break due
            // before this row would set the font of m_lines again. It is switched off before the
            // values, which also leaves the regular font for the height line() measures
            // afterwards.
            m_surface.setBold(true);
            textEndingAt(tab, y, row[0]);
            textEndingAt(middle, y, row[2]);
            m_surface.setBold(false);
            text(tab + gap, y, row[1]);
            text(middle + gap, y, row[3]);
        });
    }
}

void Report::summary()
{
    heading(QStringLiteral("Summary"), true);
    // heading() has already put the text size back, so these widths fit the rows below. At 100
    // units a character the label takes 1000 and each value 800.
    const TableColumns columns{width(QString(10, u'X')), width(QString(8, u'X'))};
    const QString& symbol = m_snapshot.currencySymbol;
    const std::array<QString, StatisticsSnapshot::Figures> headings{
        QStringLiteral("Entries"),
        QStringLiteral("Total ") + symbol,
        QStringLiteral("Avg.") + symbol + QStringLiteral("/Yr."),
        QStringLiteral("Avg.") + symbol + QStringLiteral("/Mo."),
        QStringLiteral("Avg.") + symbol + QStringLiteral("/Wk."),
        QStringLiteral("Avg.") + symbol + QLatin1Char('/') + m_snapshot.distanceUnit + QLatin1Char('.')};
    m_lines.line([&](int y) {
        for (int column = 1; column <= StatisticsSnapshot::Figures; ++column) {
            const QString& title = headings[std::size_t(column - 1)];
            // Centres the title: 500 wide in a column of 800, it starts 150 in. A title wider than
            // the column gives a negative offset and sticks out equally on both sides.
            text(columns.left(column) + (columns.value - width(title)) / 2, y, title);
        }
    });
    // Sets the font for each row, so the underline of one row, or of the titles, does not carry
    // over to the next.
    const auto figureLine = [&](const QString& caption, const std::array<double, 6>& figures,
                                bool underline) {
        m_lines.setFont(m_size, false, underline);
        m_lines.line([&](int y) {
            text(0, y, caption);
            for (int column = 1; column <= StatisticsSnapshot::Figures; ++column) {
                // Column 1 is a count and has no decimals; column 6, the cost per distance unit,
                // is small and gets three.
                const char* pattern = column == 1 ? "#,##0" : column == 6 ? "0.000" : "Standard";
                textEndingAt(columns.valueEnd(column), y,
                             formatPattern(figures[std::size_t(column - 1)], QLatin1String(pattern)));
            }
        });
    };
    for (int category = 1; category <= StatisticsSnapshot::Categories; ++category) {
        const StatisticsSnapshot::Line& line = m_snapshot.categories[std::size_t(category - 1)];
        // A category left out takes no line, so the rows below move up. The underline of the last
        // category sets the rows off from the total.
        if (line.included)
            figureLine(line.caption, line.figures, category == StatisticsSnapshot::Categories);
    }
    // The totals are printed as the snapshot holds them, not added up here, so whoever fills it
    // must make them agree with the included categories.
    figureLine(QStringLiteral("Total"), m_snapshot.totals, false);
}

void Report::annualHistory()
{
    const StatisticsSnapshot& s = m_snapshot;
    heading(QStringLiteral("Annual History ") +
                (s.annualCost ? QStringLiteral("(cost)") : QStringLiteral("(# of entries)")),
            true);
    const TableColumns columns{width(QStringLiteral("MaintenanceXX:")), width(QString(8, u'X'))};
    m_lines.line([&](int y) {
        for (int column = 1; column <= StatisticsSnapshot::YearColumns; ++column) {
            const int year = s.years[std::size_t(column - 1)];
            // A year of 0 leaves its column blank but keeps its place, so the other columns do not
            // shift.
            if (year == 0)
                continue;
            const QString title = formatPattern(year, QStringLiteral("###0"));
            text(columns.left(column) + (columns.value - width(title)) / 2, y, title);
        }
    });
    // Costs show two decimals, numbers of entries none; the same flag picks the wording of the
    // heading.
    const QString pattern = s.annualCost ? QStringLiteral("###,##0.00") : QStringLiteral("#,##0");
    const auto figureLine = [&](const QString& caption, const std::array<double, 7>& figures,
                                bool underline) {
        m_lines.setFont(m_size, false, underline);
        m_lines.line([&](int y) {
            text(0, y, caption);
            // The same test as for the titles, so no figure stands in a column without a year.
            for (int column = 1; column <= StatisticsSnapshot::YearColumns; ++column)
                if (s.years[std::size_t(column - 1)] != 0)
                    textEndingAt(columns.valueEnd(column), y,
                                 formatPattern(figures[std::size_t(column - 1)], pattern));
        });
    };
    for (int category = 1; category <= StatisticsSnapshot::Categories; ++category) {
        const StatisticsSnapshot::Line& line = s.categories[std::size_t(category - 1)];
        if (line.included)
            figureLine(line.caption, s.annual[std::size_t(category - 1)],
                       category == StatisticsSnapshot::Categories);
    }
    figureLine(QStringLiteral("Total"), s.annualTotals, false);
}

// Prints the overall figures, then the high and low of the fill-ups. The values are finished
// texts, picked by fixed index: 0 to 3 fuel used, 4 to 6 averages, 7 to 10 high and low pairs. A
// change to their order in the snapshot must be made here too.
void Report::fuel()
{
    const StatisticsSnapshot& s = m_snapshot;
    const auto& values = s.fuelValues;
    heading(s.fuelTitle + QStringLiteral(" Stats (overall)"), false);
    m_lines.emptyLines(1);
    // One sample text sets the tab for all the overall rows, so a label wider than it would run
    // into its value.
    const int tab = width(QStringLiteral("Avg. Gallons/Yearxxx"));
    const auto valueLine = [&](const QString& label, const QString& value) {
        m_lines.line([&](int y) {
            text(0, y, label);
            text(tab, y, value);
        });
    };
    valueLine(QStringLiteral("Avg. ") + s.efficiencyTitle, values[4]);
    valueLine(QStringLiteral("Avg. ") + s.priceTitle, values[5]);
    valueLine(QStringLiteral("Avg. ") + s.currencySymbol + QLatin1Char('/') + s.distanceUnit +
                  QStringLiteral(".:"),
              values[6]);
    m_lines.emptyLines(1);
    valueLine(QStringLiteral("Total ") + s.fuelUnit + QStringLiteral(" Used:"), values[0]);
    valueLine(QStringLiteral("Avg. ") + s.fuelUnit + QStringLiteral("/Yr.:"), values[1]);
    valueLine(QStringLiteral("Avg. ") + s.fuelUnit + QStringLiteral("/Mo.:"), values[2]);
    valueLine(QStringLiteral("Avg. ") + s.fuelUnit + QStringLiteral("/Wk.:"), values[3]);
    m_lines.emptyLines(1);

    // The blank line below draws no text, so the underline first shows under the High and Low
    // titles.
    heading(s.fuelTitle + QStringLiteral(" Stats (fillup):"), true);
    m_lines.emptyLines(1);
    const int label = width(QString(10, u'x'));
    const int value = width(QString(8, u'x'));
    m_lines.line([&](int y) {
        // Titles and figures share these right edges: with a label of 1000 and values of 800, High
        // ends at 1800 and Low at 2600.
        textEndingAt(label + value, y, QStringLiteral(" High "));
        textEndingAt(label + 2 * value, y, QStringLiteral(" Low "));
    });
    m_lines.setFont(m_size, false, false);
    const auto highLowLine = [&](const QString& caption, const QString& high, const QString& low) {
        m_lines.line([&](int y) {
            text(0, y, caption);
            textEndingAt(label + value, y, high);
            textEndingAt(label + 2 * value, y, low);
        });
    };
    highLowLine(s.fillupEfficiencyCaption, values[7], values[8]);
    highLowLine(s.fillupPriceCaption, values[9], values[10]);
}

} // namespace

void printStatisticsReport(PrintSurface& surface, const StatisticsSnapshot& snapshot, QDate today)
{
    Report(surface, snapshot).print(today);
}

void PrintStatisticsReport(const StatisticsSnapshot& snapshot, AppState& state, QWidget* parent)
{
    PrinterChoice::current().setDocument({snapshot.vehicleName, QStringLiteral("Statistics")});
    // Errors of the setup window are handled apart from those of printing: here the command
    // returns before it has drawn anything or reached endJob().
    try {
        PrintSetup setup(state, PrintSetup::Form::Reduced, parent);
        openModal(setup);
        if (!setup.printConfirmed())
            return;
    } catch (...) {
        const OdovaError error = OdovaError::current();
        if (error.number() == OdovaError::Printer)
            tellUser(QStringLiteral("Printer Error or Cancellation"));
        else
            ReportError(QStringLiteral("Error preparing to print"), error, 1);
        return;
    }
    // Fetched only after the setup window has closed, so that a printer chosen there is the one
    // used.
    PrintSurface& surface = PrinterChoice::current().surface();
    try {
        // Lives only inside the try block, so it is gone before a handler below shows its message.
        Hourglass hourglass;
        letWindowRepaint();
        printStatisticsReport(surface, snapshot, QDate::currentDate());
    } catch (...) {
        const OdovaError error = OdovaError::current();
        if (error.number() == OdovaError::Printer)
            tellUser(QStringLiteral("Printer cancellation or error.  Terminating print proceedure..."));
        else
            ReportError(QStringLiteral("Error printing statistics"), error, 1);
    }
    // Reached after a full report and after a reported failure alike, so a job broken off halfway
    // is closed too.
    surface.endJob();
}

} // namespace odova
