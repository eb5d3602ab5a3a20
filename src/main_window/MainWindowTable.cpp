// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The main grid: cell texts and colours for the grid, edited cells back into
// the category table, the column layout, and the table commands.
#include "main_window/MainWindow.h"

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/Categories.h"
#include "core/DataFiles.h"
#include "core/ErrorReport.h"
#include "core/FormatPattern.h"
#include "core/Hourglass.h"
#include "core/MessageService.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/ui/UnboundGridModel.h"
#include "main_window/CategoryGrid.h"
#include "main_window/DerivedColumns.h"
#include "main_window/TableEditing.h"

#include <QHeaderView>

namespace odova {

namespace {

// Pixels that columnPixels() adds and columnUnits() takes off again. Both must use the same
// figure, or widths would drift each time they are stored and applied.
constexpr int kCellPadding = 8;

// In these two categories the table feeds the alerts: Fuel supplies the highest reading, Alerts
// the lowest due values. Saving or recalculating them therefore renews the Alerts button as well.
bool showsAlerts(int category)
{
    return category == category::Fuel || category == category::Alerts;
}

} // namespace

// Gives the text without the column's number format. displayText() starts from the same text and
// adds the format, so editing shows the plain value.
QString MainWindow::editText(int row, int column)
{
    return CellText(m_state, row, column, m_grid->today()).value_or(QString());
}

QString MainWindow::displayText(int row, int column)
{
    if (m_state.displayStopped)
        return QString();
    try {
        const QString text = editText(row, column);
        // ApplyColumnConfig() fills the formats for the current category, indexed from 0 while
        // column counts from 1.
        const QString& format = m_columnFormats[column - 1];
        // Number formats apply to numbers; other text shows as it is.
        if (format.isEmpty() || isDatePattern(format) || !isNumber(text))
            return text;
        return formatPattern(leadingNumber(text), format);
    } catch (...) {
        const int answer =
            ReportError(QStringLiteral("Error inserting data into table"), OdovaError::current(), 1, row,
                        column, MessageService::OkCancelQuestion);
        // Without this a fault shared by many cells would ask again for each one drawn. After
        // Cancel all cells show blank until SelectCategory() clears the flag.
        if (answer == MessageService::Cancel)
            m_state.displayStopped = true;
        return QString();
    }
}

// Stores and marks the table as changed but draws nothing; writeCell() adds the redraw for values
// that do not come from the editor.
void MainWindow::storeEditedCell(int row, int column, const CellValue& value)
{
    StoreCell(m_state, row, column, value);
    m_state.unsavedChanges = true;
}

// The cell keeps its value and its editor opens again with the typed text,
// once the grid has closed the editor of the refused commit.
void MainWindow::returnToCell(int row, int column, const QString& text)
{
    const QModelIndex index = m_model->index(row - 1, column - 1);
    QMetaObject::invokeMethod(
        this,
        [this, index, text] {
            m_grid->setCurrentIndex(index);
            startEditing();
            m_grid->setEditorText(text);
        },
        Qt::QueuedConnection);
}

// A cell a tool writes is stored as a typed one, then shown.
void MainWindow::writeCell(int row, int column, const CellValue& value)
{
    storeEditedCell(row, column, value);
    m_model->refreshRow(row);
}

std::optional<ColourPair> MainWindow::cellColours(int row, int column)
{
    return AlertCellColours(m_state, row, column, m_grid->today());
}

// Column widths are kept in characters of the grid's font: a digit's width
// each, plus the cell's padding, so a width of 10 shows a ten-digit date.
int MainWindow::gridCharacterWidth() const
{
    // At least 1, because columnUnits() divides by this width.
    return std::max(1, QFontMetrics(m_grid->font()).horizontalAdvance(QLatin1Char('0')));
}

int MainWindow::columnPixels(int units) const
{
    return units * gridCharacterWidth() + kCellPadding;
}

int MainWindow::columnUnits(int pixels) const
{
    // With digits 7 pixels wide, 10 characters take 10 * 7 + 8 = 78 pixels, and 78 gives (78 - 8)
    // / 7 = 10 back. A column dragged to 81 pixels gives 10.43 and is stored as 10.
    const double units = double(pixels - kCellPadding) / gridCharacterWidth();
    // A column narrower than its padding gives a negative figure, which is raised to 1. This
    // matters because ApplyColumnConfig() ignores a width of 0.
    return int(std::clamp<qint64>(roundHalfEven(units), 1, 150));
}

// Lays out the grid for the current category and does nothing when there is none. A width, title
// or format of 0 or less means "not set", and the column then keeps what it had before.
void MainWindow::ApplyColumnConfig()
{
    const int category = m_state.currentCategory;
    if (category < 1 || category > category::Count)
        return;
    const ColumnConfig& config = m_state.columns;
    for (int column = 1; column <= ColumnConfig::Columns; ++column) {
        const int width = config.value(category, column, ColumnConfig::ScreenWidth);
        const int title = config.value(category, column, ColumnConfig::TitleSlot);
        const int format = config.value(category, column, ColumnConfig::FormatSlot);
        if (width > 0)
            m_grid->setColumnWidth(column - 1, columnPixels(width));
        if (title > 0)
            m_model->setHeader(column, m_state.titles.slot(title));
        if (format > 0)
            m_columnFormats[column - 1] = m_state.titles.slot(format);
        // VisibleColumns holds a count, not a yes or no: with 6, columns 1 to 6 show and column 7
        // onwards is hidden.
        m_grid->setColumnHidden(column - 1,
                                column > config.value(category, column, ColumnConfig::VisibleColumns));
    }
    m_model->refresh();
}

void MainWindow::StoreScreenWidths()
{
    const int category = m_state.currentCategory;
    if (category < 1 || category > category::Count)
        return;
    for (int column = 1; column <= ColumnConfig::Columns; ++column) {
        // A hidden column reports a width of 0, which would be stored as 1 and would replace its
        // real width.
        if (m_grid->isColumnHidden(column - 1))
            continue;
        m_state.columns.set(category, column, ColumnConfig::ScreenWidth,
                            columnUnits(m_grid->columnWidth(column - 1)));
    }
}

void MainWindow::SaveTable()
{
    Operation save(QStringLiteral("Error saving data"), QDate::currentDate());
    save.run([&] {
        Hourglass hourglass;
        save.at(1);
        // Closes an open editor first, so that a value still being typed reaches the table before
        // it is examined and written.
        m_grid->endEdit();
        m_model->refresh();
        // The grid offers two rows more than a file holds: data typed there
        // is not dropped without a word.
        if (holdsRowsPastLastWritten(m_state.table))
            tellUser(QStringLiteral("Rows 1999 and 2000 are not saved: a table holds 1998 rows."));
        save.at(2);
        const QDate today = save.today();
        // The figures are found again from the edited table before the Alerts button is coloured
        // from them.
        if (m_state.currentCategory == category::Fuel)
            FindHighestReading(m_state);
        else if (m_state.currentCategory == category::Alerts)
            FindAlertLows(m_state, today);
        if (showsAlerts(m_state.currentCategory))
            updateAlertsButton(today);
        save.at(3);
        SaveCategory(m_state);
    });
}

// Does the alert part of SaveTable() without writing the file, so edits remain unsaved. Categories
// that feed no alerts are left alone.
void MainWindow::RecalculateButton()
{
    const int category = m_state.currentCategory;
    if (!showsAlerts(category))
        return;
    try {
        m_grid->endEdit();
        m_model->refresh();
        const QDate today = QDate::currentDate();
        if (category == category::Fuel)
            FindHighestReading(m_state);
        else
            FindAlertLows(m_state, today);
        updateAlertsButton(today);
    } catch (...) {
        ReportError(QStringLiteral("Error with Recalculate button"), OdovaError::current(), 1, category);
    }
}

// Marks the whole row while the question is open and returns to the single cell afterwards,
// whatever the answer. Row 0, meaning no current cell, and rows beyond the table are ignored.
void MainWindow::DeleteRow()
{
    const int row = currentRow();
    if (row < 1 || row > CategoryTable::Rows)
        return;
    try {
        setMarkerStyle(3);
        // Lets the row marking appear on screen before the message box opens over it.
        letWindowRepaint();
        const int answer = MessageService::show(QStringLiteral("Delete the highlighted row?"),
                                                MessageService::YesNoExclamation, QStringLiteral("Warning"));
        setMarkerStyle(1);
        if (answer == MessageService::No)
            return;
        Hourglass hourglass;
        deleteTableRow(m_state.table, row);
        m_state.table.setRowCount(std::max(0, m_state.table.rowCount() - 1));
        m_model->refresh();
        m_state.unsavedChanges = true;
    } catch (...) {
        setMarkerStyle(1);
        // The failure may have come halfway through the deletion, so the table counts as changed.
        m_state.unsavedChanges = true;
        ReportError(QStringLiteral("Error deleting row.  Do NOT save this data - there may be errors in it."),
                    OdovaError::current(), 1, row, currentColumn());
    }
}

void MainWindow::BottomButtonClick(int index)
{
    try {
        switch (index) {
        case 0:
            SaveTable();
            break;
        case 1:
            RecalculateButton();
            break;
        case 2:
            OpenSorter();
            break;
        case 3:
            if (m_state.currentCategory == category::Fuel) {
                OpenPartialFillups();
                // The calculator may have added or removed entries, so the button's colour is
                // worked out again once it closes.
                SetBottomButtons();
            } else {
                OpenFiller();
            }
            break;
        case 4:
            DeleteRow();
            break;
        default:
            break;
        }
    } catch (...) {
        ReportError(QStringLiteral("Error activating bottom button"), OdovaError::current(), 1, index);
    }
}

int MainWindow::currentRow() const
{
    // Without a current cell the index row is -1 and the result 0, which callers test for as "no
    // row".
    return m_grid->currentIndex().row() + 1;
}

int MainWindow::currentColumn() const
{
    return m_grid->currentIndex().column() + 1;
}

// Style 3 selects the full row, any other style just the current cell. The current cell itself
// does not move, and without one only the style is remembered.
void MainWindow::setMarkerStyle(int style)
{
    m_markerStyle = style;
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    QItemSelectionModel* selection = m_grid->selectionModel();
    const auto how = style == 3 ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                : QItemSelectionModel::ClearAndSelect;
    selection->select(current, how);
}

void MainWindow::putCellText(const QString& text, bool endEdit)
{
    // An open editor takes the text and stays open unless endEdit is set. With no editor the text
    // goes through the model as an edit of the current cell.
    if (m_grid->setEditorText(text)) {
        if (endEdit)
            m_grid->endEdit();
        return;
    }
    const QModelIndex current = m_grid->currentIndex();
    if (current.isValid())
        m_model->setData(current, text, Qt::EditRole);
}

void MainWindow::startEditing()
{
    // An editor already open is left alone, with the text typed so far.
    if (!m_grid->isEditing())
        m_grid->edit(m_grid->currentIndex());
}

void MainWindow::clearCell()
{
    const int row = currentRow();
    if (row < 1)
        return;
    StoreCell(m_state, row, currentColumn(), CellValue());
    m_model->refreshRow(row);
}

} // namespace odova
