// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/MainWindowLink.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace odova {
struct AppState;
}

namespace odova::test {

// The main window for windows and routines tested without the real one.
// While alive it is the state's main window; it answers from its public
// members and records what it is asked. Written cells also go into the
// state's table, marked changed, as the real grid stores them.
class FakeMainWindow : public MainWindowLink {
public:
    explicit FakeMainWindow(AppState& state);
    ~FakeMainWindow() override;
    FakeMainWindow(const FakeMainWindow&) = delete;
    FakeMainWindow& operator=(const FakeMainWindow&) = delete;

    struct WrittenCell {
        int row = 0;
        int column = 0;
        CellValue value;
        bool operator==(const WrittenCell&) const = default;
    };

    // Answered, and changed by the setters.
    QWidget* window = nullptr;
    int rows = 2000;
    int current = 0; // the current row
    ColourPair alertsButton;
    QColor accent;
    QFont font;
    bool resizable = false;

    // Asked.
    QList<WrittenCell> writtenCells;
    QList<int> markerStyles;
    QStringList captions;
    QMap<int, QString> categoryCaptions;
    int pendingEditCommits = 0;
    int movesToFirstRow = 0;
    int redraws = 0;
    int titleRefreshes = 0;
    int alertsButtonUpdates = 0;
    int plainPfcButtons = 0;

    QWidget* widget() override { return window; }
    int rowsOffered() const override { return rows; }
    int currentRow() const override { return current; }
    void setCurrentRow(int row) override { current = row; }
    void writeCell(int row, int column, const CellValue& value) override;
    void setMarkerStyle(int style) override { markerStyles << style; }
    void commitPendingEdit() override { ++pendingEditCommits; }
    void moveGridToFirstRow() override { ++movesToFirstRow; }
    void redrawGrid() override { ++redraws; }
    void refreshGridTitles() override { ++titleRefreshes; }
    QString derivedText(int, int, QDate) const override { return QString(); }
    void setCaption(const QString& caption) override { captions << caption; }
    void setCategoryCaption(int category, const QString& caption) override
    {
        categoryCaptions.insert(category, caption);
    }
    ColourPair alertsButtonColours() const override { return alertsButton; }
    void updateAlertsButton() override { ++alertsButtonUpdates; }
    void plainPfcButton() override { ++plainPfcButtons; }
    QColor accentColour() const override { return accent; }
    void applyAccentColour(const QColor& colour) override { accent = colour; }
    QFont gridFont() const override { return font; }
    void setGridFont(const QFont& newFont) override { font = newFont; }
    bool columnsResizable() const override { return resizable; }
    void setColumnsResizable(bool newResizable) override { resizable = newResizable; }
    void setRowsOffered(int newRows) override { rows = newRows; }

protected:
    AppState& m_state;
};

} // namespace odova::test
