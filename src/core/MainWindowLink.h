// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AlertColours.h"
#include "core/CellValue.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QString>

class QWidget;

namespace odova {

// What the windows opened from the main window, and the table routines, may
// ask of it. The main window puts itself into the program's state while it
// lives (AppState::mainWindow); there is none before it opens.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The main window itself, which the windows opened from it are placed
    // over; none for a stand-in without a window, when the screen serves.
    virtual QWidget* widget() = 0;

    // The main grid. Rows and columns are 1-based. A written cell is stored
    // as a typed one would be, the table marked changed and the row redrawn;
    // it is not checked again.
    virtual int rowsOffered() const = 0;
    virtual int currentRow() const = 0;
    virtual void setCurrentRow(int row) = 0;
    virtual void writeCell(int row, int column, const CellValue& value) = 0;
    // The current-cell marker: 0 plain, 3 the whole current row.
    virtual void setMarkerStyle(int style) = 0;
    // Ends a grid edit in progress, validated and stored.
    virtual void commitPendingEdit() = 0;
    virtual void moveGridToFirstRow() = 0;
    virtual void redrawGrid() = 0;
    // Gives the grid's visible columns the titles and formats of the column
    // layout again and redraws it (after a change of units).
    virtual void refreshGridTitles() = 0;
    // A derived Fuel cell (columns 7 to 9) as the grid shows it.
    virtual QString derivedText(int row, int column, QDate today) const = 0;

    // Captions and buttons: the window's caption, a category button's caption
    // (1 to 8), the "Alerts" button's colours and SetAlerts for the current
    // vehicle with the button coloured after it, and the "PFC..." button's
    // plain look once the calculator is emptied.
    virtual void setCaption(const QString& caption) = 0;
    virtual void setCategoryCaption(int category, const QString& caption) = 0;
    virtual ColourPair alertsButtonColours() const = 0;
    virtual void updateAlertsButton() = 0;
    virtual void plainPfcButton() = 0;

    // The preferences the Setup windows change while the main window shows:
    // the accent colour (grid highlight and the selected category button
    // unless it shows an alert colour), the grid's font, whether its columns
    // can be dragged wider, and its row count (the current row kept within it).
    virtual QColor accentColour() const = 0;
    virtual void applyAccentColour(const QColor& colour) = 0;
    virtual QFont gridFont() const = 0;
    virtual void setGridFont(const QFont& font) = 0;
    virtual bool columnsResizable() const = 0;
    virtual void setColumnsResizable(bool resizable) = 0;
    virtual void setRowsOffered(int rows) = 0;
};

} // namespace odova
