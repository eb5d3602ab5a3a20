// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/CategoryPrintout.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/ErrorReport.h"
#include "core/FormatPattern.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "printing/PrintFooter.h"
#include "printing/PrintSurface.h"
#include "printing/PrintedRange.h"
#include "printing/PrintedWidths.h"
#include "printing/PrinterFont.h"
#include "printing/TextWrap.h"

#include <array>
#include <optional>

namespace odova {

namespace {

// Prints the current category's table, page by page, on a PrintSurface. printCategoryTable builds
// a CategoryPages, whose print() fixes the column edges and date range, draws the page top and
// then takes the rows one by one: the cells are first turned into lines of text, then the lines
// are drawn. m_y is the shared drawing position that each step moves down, and a page break is
// noted after one line and carried out before the next. Text is measured in the font set at that
// moment, so the font has to be set before anything is fitted or wrapped.
constexpr int kCellPadding = 20;
constexpr int kRuleThickness = 15;
constexpr int kRuleInset = 50;
constexpr int kMaxCellLines = 10;
constexpr int kBlankRowsEnd = 3;
constexpr double kMeasureSize = 8;
constexpr int kFooterGap = 12;
// What the derived columns hold while printing when there is no result.
const QString kNoResultCell = QStringLiteral("-20000");
const QString kTooWide = QStringLiteral("***");

// One printout of the current category, page by page.
class CategoryPages {
public:
    // The surface, state and printout are kept as references and must outlive this object; the
    // category is fixed here for the whole printout.
    CategoryPages(PrintSurface& surface, AppState& state, const CategoryPrintout& printout, QDate today)
        : m_surface(surface), m_state(state), m_printout(printout), m_today(today),
          m_category(state.currentCategory)
    {
    }

    int column() const { return m_column; }
    void print();

private:
    int config(int column, int attribute) const
    {
        return m_state.columns.value(m_category, column, attribute);
    }
    // Needs one edge more than there are columns: the width of column 3 is m_left[3] - m_left[2].
    int columnWidth(int column) const { return m_left[column] - m_left[column - 1]; }
    QString fitted(const QString& text, int column);
    void pageTop();
    void header();
    void titles();
    void rules();
    bool inRange(int row) const;
    void storeDerived(int row);
    QString cellText(int row, int column) const;
    void buildCellLines(int row);
    void printCellLines();
    void breakPageIfDue();

    PrintSurface& m_surface;
    AppState& m_state;
    const CategoryPrintout& m_printout;
    QDate m_today;
    int m_category;
    int m_count = 0;
    double m_baseSize = 10;
    std::vector<int> m_left; // m_left[c - 1] is the left edge of column c
    std::optional<PrintedRange> m_range;
    // One list of lines per column, refilled for each row; its size is why print() refuses more
    // than 9 columns.
    std::array<QStringList, 9> m_cellLines;
    int m_y = 0;
    int m_page = 1;
    // The column last worked on, kept so that an error report can name it; 0 until the titles are
    // drawn.
    int m_column = 0;
    bool m_breakDue = false;
};

void CategoryPages::print()
{
    // Read before the first SetPrinterFont, as the other sizes are derived from it.
    m_baseSize = m_surface.fontSize();
    m_count = printedColumnCount(m_state.columns, m_category);
    if (m_count < 3 || m_count > 9) {
        ReportError(QStringLiteral("Error in print routine"), QStringLiteral("Invalid number of columns"),
                    OdovaError::InvalidValue, 1, m_category, m_count);
        return;
    }
    // Must come before the edges are computed, which are taken from these widths.
    restoreUnusableWidths(m_state.columns, m_category, 5);
    m_left = columnLefts(printedWidths(m_state.columns, m_category), m_surface.pageWidth());
    m_range = printedRange(m_state.settings, m_today);
    pageTop();

    const Settings& settings = m_state.settings;
    // Counted over the whole table, not in a run: the third blank row ends the printout wherever
    // the other two were.
    int blankRows = 0;
    for (int row = 1; row <= m_printout.gridRows; ++row) {
        // Derived columns do not count, so a row with nothing but computed text is still blank.
        if (m_state.table.isRowBlank(row, std::min(m_count, CategoryTable::StoredColumns))) {
            ++blankRows;
        } else if (inRange(row)) {
            SetPrinterFont(m_surface, m_baseSize, false);
            if (m_category == category::Fuel)
                storeDerived(row);
            // Comes after storeDerived, because the cell texts are read back from the table.
            buildCellLines(row);
            printCellLines();
        }
        // Leaving before the line is drawn keeps a rule from appearing under the last row.
        if (blankRows >= kBlankRowsEnd || row == m_printout.gridRows)
            break;
        if (settings.flag(entry::PrintHorizontalLines))
            m_surface.drawLine(0, m_y, m_surface.pageWidth() - kRuleInset, m_y);
    }
    printFooter(m_surface, 1, kFooterGap);
}

QString CategoryPages::fitted(const QString& text, int column)
{
    // A text that does not fit is replaced as a whole, so no number is printed with digits
    // missing. A column 300 wide takes texts up to 280.
    return m_surface.textWidth(text) <= columnWidth(column) - kCellPadding ? text : kTooWide;
}

// Each step starts where the one before left m_y, so the order is fixed. The bold font stays set
// afterwards, and callers set the normal one before printing cells.
void CategoryPages::pageTop()
{
    m_y = 0;
    header();
    titles();
    rules();
}

void CategoryPages::header()
{
    const Settings& settings = m_state.settings;
    QString text = categoryTitle(settings, m_category) + QStringLiteral(" Data For: ") +
                   settings.entry(entry::VehicleName);
    if (m_range) {
        text += QStringLiteral(", ") + shownDateText(m_range->first) + QStringLiteral(" - ") +
                shownDateText(m_range->last);
    }
    if (m_page > 1)
        text += QStringLiteral(", pg. #") + QString::number(m_page);
    SetPrinterFont(m_surface, m_baseSize + 2, true);
    m_surface.drawText(0, m_y, text);
    // Twice the text height leaves an empty line between the header and the titles.
    m_y += 2 * m_surface.textHeight();
}

void CategoryPages::titles()
{
    SetPrinterFont(m_surface, m_baseSize, true);
    for (int column = 1; column <= m_count; ++column) {
        m_column = column;
        const QString title = m_state.titles.slot(config(column, ColumnConfig::TitleSlot));
        m_surface.drawText(m_left[column - 1], m_y, fitted(title, column));
    }
    m_y += m_surface.textHeight();
}

void CategoryPages::rules()
{
    const int top = m_y;
    // Set just to measure the room kept free at the bottom, then changed back. With a page height
    // of 15000 and a text height of 200, bottom is 14785.
    SetPrinterFont(m_surface, kMeasureSize, true);
    const int bottom = m_surface.pageHeight() - m_surface.textHeight() - kRuleThickness;
    SetPrinterFont(m_surface, m_baseSize, true);
    const int right = m_surface.pageWidth() - kRuleInset;
    m_surface.fillBox(right, top, 0, top + kRuleThickness);
    m_surface.fillBox(right, bottom, 0, bottom - kRuleThickness);
    // Starts at column 2, as the lines stand between columns and not at the left margin.
    if (m_state.settings.flag(entry::PrintVerticalLines))
        for (int column = 2; column <= m_count; ++column)
            m_surface.drawLine(m_left[column - 1], top, m_left[column - 1], bottom);
    // Rows begin 50 below the top of the rule, clear of its thickness of 15.
    m_y = top + kRuleInset;
}

bool CategoryPages::inRange(int row) const
{
    if (!m_range)
        return true;
    const std::optional<QDate> date = m_state.table.cell(DateColumn, row).toDate(m_today);
    // With a date range in force, a row that has data but no valid date ends the printout with an
    // error, since it can be placed neither inside nor outside. Both ends of the range count as
    // inside.
    if (!date || !date->isValid())
        throw OdovaError(OdovaError::InvalidValue, QStringLiteral("Row %1 has no date").arg(row));
    return *date >= m_range->first && *date <= m_range->last;
}

void CategoryPages::storeDerived(int row)
{
    for (int column = fuelColumn::Distance; column <= fuelColumn::Efficiency; ++column) {
        m_column = column;
        const QString text = m_printout.derivedText(row, column, m_today);
        // Writes into the program's own table, not a copy. The marker stands in for "---" there,
        // and cellText turns it back.
        m_state.table.setCell(column, row,
                              CellValue::fromText(text == QLatin1String("---") ? kNoResultCell : text));
    }
}

// A date or number cell in its column's display form.
QString CategoryPages::cellText(int row, int column) const
{
    const CellValue& cell = m_state.table.cell(column, row);
    const QString text = cell.toText();
    // The test for a derived column lets a typed -20000 in any other column print as a number.
    if (categoryColumns(m_category).column(column).isDerived() && text == kNoResultCell)
        return QStringLiteral("---");
    const QString format = m_state.titles.slot(config(column, ColumnConfig::FormatSlot));
    if (config(column, ColumnConfig::Kind) == ColumnConfig::DateValue) {
        const std::optional<QDate> date = cell.toDate(m_today);
        // A date cell whose content is no valid date prints its stored text instead of nothing.
        return date && date->isValid() ? shownDateText(*date) : text;
    }
    if (format.isEmpty() || !isNumber(text))
        return text;
    return formatPattern(leadingNumber(text), format);
}

void CategoryPages::buildCellLines(int row)
{
    const auto width = [this](const QString& text) { return m_surface.textWidth(text); };
    for (int column = 1; column <= m_count; ++column) {
        m_column = column;
        QStringList& lines = m_cellLines[column - 1];
        lines.clear();
        // Text wraps within the padding on both sides, 260 for a column 300 wide, up to
        // kMaxCellLines lines. Other kinds stay on one line, as a broken number or date would be
        // misread.
        if (config(column, ColumnConfig::Kind) == ColumnConfig::TextValue)
            lines = wrapText(m_state.table.cell(column, row).toText(), columnWidth(column) - 2 * kCellPadding,
                             width, kMaxCellLines);
        else
            lines << fitted(cellText(row, column), column);
    }
}

void CategoryPages::printCellLines()
{
    qsizetype lineCount = 0;
    for (int column = 1; column <= m_count; ++column)
        lineCount = std::max(lineCount, m_cellLines[column - 1].size());
    // The tallest cell sets the row's height, and a row without any text still takes one line. The
    // break is checked per line, so a long row may continue on the next page.
    for (qsizetype line = 0; line < std::max<qsizetype>(lineCount, 1); ++line) {
        breakPageIfDue();
        for (int column = 1; column <= m_count; ++column) {
            // value() gives an empty string past the end of a shorter cell's list, where indexing
            // would be out of bounds.
            const QString text = m_cellLines[column - 1].value(line);
            if (!text.isEmpty())
                m_surface.drawText(m_left[column - 1] + kCellPadding, m_y, text);
        }
        m_y += m_surface.textHeight();
        // The break waits for a line to follow, so a full last page is not
        // followed by an empty one.
        m_breakDue = m_y > m_surface.pageHeight() - 2 * m_surface.textHeight();
    }
}

void CategoryPages::breakPageIfDue()
{
    if (!m_breakDue)
        return;
    m_breakDue = false;
    // Counted up before pageTop, whose header prints the number; the footer still belongs to the
    // old page and is drawn before newPage.
    ++m_page;
    printFooter(m_surface, 1, kFooterGap);
    m_surface.newPage();
    pageTop();
    // pageTop left the bold font set, and the rest of the row's lines were wrapped for the normal
    // one.
    SetPrinterFont(m_surface, m_baseSize, false);
}

} // namespace

void printCategoryTable(PrintSurface& surface, AppState& state, const CategoryPrintout& printout, QDate today)
{
    CategoryPages pages(surface, state, printout, today);
    try {
        pages.print();
    } catch (...) {
        const OdovaError error = OdovaError::current();
        // A printer failure or a cancelled job gets a short notice; anything else is reported with
        // the column and category it happened in.
        if (error.number() == OdovaError::Printer)
            tellUser(QStringLiteral("Printer Error or Cancellation"));
        else
            ReportError(QStringLiteral("Error printing category data"), error, 1, pages.column(),
                        state.currentCategory);
    }
    // The job is ended even after a failed print, in a try of its own so that an error here does
    // not reach the caller.
    try {
        surface.endJob();
    } catch (...) {
        tellUser(QStringLiteral("Printer Error or Cancellation"));
    }
}

} // namespace odova
