// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AlertColours.h"
#include "tools/PfcRules.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace odova {

struct AppState;
class FilteringDelegate;
class GridKeyFilter;
class UnboundGridModel;

// The partial fill-ups calculator "PartialFillups": up to seven partial
// fill-ups and the completing one, each with date, cost and price per fuel
// unit, combined into one Fuel row that can be entered into the main
// grid's current row. The sheet is kept per vehicle in base name + ".PFC".
class PartialFillups : public QDialog {
    Q_OBJECT
public:
    // The sheet's fuel column, computed.
    static constexpr int FuelColumn = 4;

    PartialFillups(AppState& state, QWidget* parent = nullptr);

    const PfcSheet& sheet() const { return m_sheet; }

public slots:
    void clearSheet();   // ClearButton
    void enterIntoRow(); // EnterPFButton
    void done(int result) override;

private:
    void buildWidgets();
    void layOutSheet();
    void setUnitHeaders();
    void showTotals();
    QString fileName() const;

    // The sheet grid's requests and events.
    QString cellText(int row, int column) const;
    std::optional<ColourPair> cellColours(int row, int column) const;
    void validateCell(int row, int column, QString& text);
    void storeCell(int row, int column, const QString& text);
    int filterKey(int code, bool editing);
    void watchEditor(QWidget* editor, int row, int column);
    void refuseCell(int row, int column, const QString& message);

    AppState& m_state;
    PfcSheet m_sheet;
    FileFingerprint m_loadedFile; // the sheet's file as it was loaded
    PfcTotals m_totals;
    // The cell shown in the refusal colours while its message is up (row x 10 + column).
    int m_refusedCell = 0;

    QTableView* m_grid = nullptr;
    UnboundGridModel* m_model = nullptr;
    GridKeyFilter* m_keyFilter = nullptr;
    FilteringDelegate* m_delegate = nullptr;
    QPointer<QLineEdit> m_editor;
    QLabel* m_partialLabel = nullptr;
    QLabel* m_completeLabel = nullptr;
    QLabel* m_dataLabel = nullptr;
    std::array<QLabel*, 4> m_totalLabels{}; // TDate, TCost, TCPG, TGals
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_enterButton = nullptr;
};

} // namespace odova
