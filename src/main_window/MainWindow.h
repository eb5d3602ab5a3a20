// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AlertColours.h"
#include "core/MainWindowLink.h"
#include "main_window/GridActions.h"

#include <QDate>
#include <QList>
#include <QMainWindow>
#include <array>

class QFrame;
class QAction;
class QMenu;
class QPushButton;

namespace odova {

struct AppState;
class CategoryGrid;
class CategoryTable;
class GridKeyFilter;
class UnboundGridModel;

// The main window "Odova": one category table of the current vehicle in the
// grid "Table1", the category buttons above it and the command buttons
// below. The grid holds no data: it asks this window for every cell. The
// other windows reach it through the program's state.
class MainWindow : public QMainWindow, private GridActions, private MainWindowLink {
    Q_OBJECT
public:
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Settings applied to the window; the starting vehicle and category.
    void SetDefaultWindow();
    // The state of the current vehicle and category; loads the table.
    void SetWindow();
    void WindowFeatures(const QString& caption, bool grid, bool top, bool analyze, bool print, bool bottom);
    void SelectCategory(int index);
    void ShowSelectedButton(int category);
    void SetBottomButtons();
    void BottomButtonClick(int index);
    void SaveTable();
    void RecalculateButton();
    void DeleteRow();
    void ApplyColumnConfig();
    void StoreScreenWidths();
    bool HasPartialFillups() const;

    void OpenVehicleList();
    void OpenSetup();
    void OpenStatistics();
    void StartGraphs();
    void PrintTable();
    void ExportTables();
    void ImportFromOtherPrograms();
    void OpenHelp();
    void OpenAbout();
    void OpenSorter();
    void OpenFiller();
    void OpenPartialFillups();
    void ExitCommand();

    int markerStyle() const { return m_markerStyle; }
    CategoryGrid* grid() const { return m_grid; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCaption(const QString& caption);
    // GridActions, and MainWindowLink's currentRow and setMarkerStyle
    int currentRow() const override;
    int currentColumn() const override;
    void setMarkerStyle(int style) override;
    void putCellText(const QString& text, bool endEdit) override;
    void startEditing() override;
    void clearCell() override;

    // MainWindowLink
    QWidget* widget() override { return this; }
    int rowsOffered() const override;
    void setCurrentRow(int row) override;
    void writeCell(int row, int column, const CellValue& value) override;
    void commitPendingEdit() override;
    void moveGridToFirstRow() override;
    void redrawGrid() override;
    void refreshGridTitles() override { ApplyColumnConfig(); }
    QString derivedText(int row, int column, QDate today) const override;
    void setCaption(const QString& caption) override { showCaption(caption); }
    void setCategoryCaption(int category, const QString& caption) override;
    ColourPair alertsButtonColours() const override;
    void updateAlertsButton() override { updateAlertsButton(QDate::currentDate()); }
    void plainPfcButton() override;
    QColor accentColour() const override;
    void applyAccentColour(const QColor& colour) override;
    QFont gridFont() const override;
    void setGridFont(const QFont& font) override;
    bool columnsResizable() const override;
    void setColumnsResizable(bool resizable) override;
    void setRowsOffered(int rows) override;

    void createGrid();
    void createButtons();
    void createMenus();
    void arrange();
    void applyGridSettings();
    void restoreLastVehicle(QDate today);
    void showFirstChangedRow(const CategoryTable& before);
    void chooseStartCategory();
    void updateAlertsButton(QDate today);
    void recolour();
    void moveToStartRow();
    void loadReadingPace();
    bool confirmAndSaveForExit();

    // Grid requests
    QString displayText(int row, int column);
    QString editText(int row, int column);
    void storeEditedCell(int row, int column, const CellValue& value);
    void returnToCell(int row, int column, const QString& text);
    std::optional<ColourPair> cellColours(int row, int column);
    int gridCharacterWidth() const;
    int columnPixels(int units) const;
    int columnUnits(int pixels) const;

    AppState& m_state;
    CategoryGrid* m_grid = nullptr;
    UnboundGridModel* m_model = nullptr;
    GridKeyFilter* m_keyFilter = nullptr;
    QFrame* m_topBar = nullptr;
    QFrame* m_bottomBar = nullptr;
    std::array<QPushButton*, 9> m_topButtons{};
    std::array<QPushButton*, 5> m_bottomButtons{};
    QMenu* m_analyzeMenu = nullptr;
    QAction* m_printAction = nullptr;
    // The File commands that work on the open vehicle's tables.
    QList<QAction*> m_vehicleActions;
    QString m_columnFormats[9];
    int m_markerStyle = 0;
    bool m_exiting = false;
};

} // namespace odova
