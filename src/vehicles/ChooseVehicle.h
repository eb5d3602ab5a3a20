// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "vehicles/VehicleAlerts.h"
#include "vehicles/VehicleList.h"

#include <QDate>
#include <QDialog>
#include <optional>

class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace odova {

struct AppState;
class DataFolderWatch;
class GridKeyFilter;
class UnboundGridModel;
class FilteringDelegate;

// The vehicle list window: edits the list of vehicles kept in
// "ODOVA-VL.DAT", makes one of them the current vehicle and shows the alert
// states of the current vehicle and, on request, of every listed one. Every
// handler can be called directly; closing asks first while the list has
// unsaved changes. A list another program saves while this one holds no
// unsaved changes is shown unasked.
class ChooseVehicle : public QDialog {
    Q_OBJECT
public:
    ChooseVehicle(AppState& state, QWidget* parent = nullptr);

    const VehicleList& vehicleList() const { return m_list; }
    const VehicleAlertStates& alertStates() const { return m_alertStates; }
    bool hasUnsavedChanges() const { return m_unsavedChanges; }

public slots:
    void save();
    void selectVehicle();
    void deleteRow();
    void evaluateAlerts();
    // The type cycle of a row's type cell.
    void toggleType(int row);
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void place();
    void configureGrid();
    void loadList();
    void watchList();
    void reloadChangedList();
    void layoutChildren();
    bool metric() const;
    int currentRow() const;
    void setLightColours(const ColourPair& colours);
    void redrawGrid();
    void commitPendingEdit();
    void markChanged(int row);
    double characterWidth() const;
    VehicleColumnWidths gridWidths() const;
    void applyGridWidths(const VehicleColumnWidths& widths);
    VehicleColumnWidths defaultWidths() const;

    // The grid's requests and events.
    QString cellText(int row, int column);
    std::optional<ColourPair> cellColours(int row, int column);
    void validateCell(int row, int column, QString& text);
    void storeCell(int row, int column, const QString& text);
    int filterKey(int code, bool editing);
    void startEdit(QWidget* editor, int row, int column);
    void cellClicked(const QModelIndex& index);
    void cellDoubleClicked();
    void setAlertsAfterSelection();
    void showForecast();

    AppState& m_state;
    VehicleList m_list;
    VehicleAlertStates m_alertStates{};
    QDate m_today;
    QString m_fileNameMarker = QStringLiteral(".");
    bool m_unsavedChanges = false;
    DataFolderWatch* m_watch = nullptr;
    // Set when the user cancels a display error, so the grid, which asks
    // cell by cell, does not repeat it for every cell.
    bool m_displayStopped = false;

    QTableView* m_grid = nullptr;
    UnboundGridModel* m_model = nullptr;
    GridKeyFilter* m_keyFilter = nullptr;
    FilteringDelegate* m_delegate = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_namePanel = nullptr;
    QPushButton* m_alertLight = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_selectButton = nullptr;
    QPushButton* m_deleteRowButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace odova
