#pragma once

#include "core/AlertColours.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QWidget;

namespace odova {

// What the windows opened from the main window may ask of it while open.
struct MainWindowLink {
    QWidget* window = nullptr; // to place other windows over
    std::function<void(const QString& caption)> setCaption;
    // The current colours of the "Alerts" category button.
    std::function<ColourPair()> alertsButtonColours;
    // Runs SetAlerts for the current vehicle and colours the "Alerts" button.
    std::function<void()> updateAlertsButton;
    // Gives the grid's visible columns the titles and formats of the column
    // layout again and redraws it (after a change of units).
    std::function<void()> refreshGridTitles;

    // The main grid, for the tools that write into the table: the rows it
    // offers, its current row (1-based), and a cell written as if typed
    // (validated, stored, the table marked changed).
    std::function<int()> rowsOffered;
    std::function<int()> currentRow;
    std::function<void(int row)> setCurrentRow;
    std::function<void(int row, int column, const QString& text)> writeCell;
    // The grid's current-cell marker: 0 plain, 3 the whole current row.
    std::function<void(int style)> setMarkerStyle;
    // The "PFC..." button's plain look, once the calculator is emptied.
    std::function<void()> plainPfcButton;

    // The preferences the Setup windows change while the main window shows:
    // a category button's caption (1 to 8), the accent colour (grid highlight
    // and the selected category button unless it shows an alert colour), the
    // grid's font, whether its columns can be dragged wider, its row count
    // (the current row kept within it), and a redisplay after SetAlerts.
    std::function<void(int category, const QString& caption)> setCategoryCaption;
    std::function<QColor()> accentColour;
    std::function<void(const QColor& colour)> applyAccentColour;
    std::function<QFont()> gridFont;
    std::function<void(const QFont& font)> setGridFont;
    std::function<bool()> columnsResizable;
    std::function<void(bool resizable)> setColumnsResizable;
    std::function<void(int rows)> setRowsOffered;
    std::function<void()> redisplayGrid;
};

} // namespace odova
