// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace odova {

struct AppState;

// The Setup window: the category titles (settings entries 1 to 8), the start
// category (61) and vehicle (60), the early-warning margins of the alerts
// (69 to 71), the accent colour (68), the grid font (62 to 64), adjustable
// column widths (72) and the About window at start (73). Every change is
// written to the settings at once and, where the main window shows it, shown
// there at once; it also opens Advanced Setup, the fuel notebook printout
// and International Setup.
//
// Controls by object name: "CT1" to "CT8", the options "DM1" to "DM8",
// "DM10", "DM11" and "DV0" to "DV2", "DaysBox", "MilesBox", "HoursBox",
// "EWDistanceLabel", the buttons "MWSetButton", "AdvSettingsButton",
// "ColorButton", "FontButton", "PrintLogButton", "InternationalSetupButton"
// and "CloseButton", the check boxes "AboutCB" and "ColumnWidthsCB". The
// handlers take the control's index, so tests call them directly as well.
class Setup : public QDialog {
    Q_OBJECT
public:
    Setup(AppState& state, QWidget* mainWindow = nullptr);

    // The early-warning boxes, in the order of their entries 69, 70, 71.
    enum WarningBox { Days, Distance, Hours };

public slots:
    void titleChanged(int index, const QString& text);
    void defaultCategoryClicked(int index);
    void defaultVehicleClicked(int index);
    void warningChanged(int box, const QString& text);
    void setAlertsClicked();
    void colorClicked();
    void fontClicked();
    void aboutClicked(bool ticked);
    void columnWidthsClicked(bool ticked);
    void advancedClicked();
    void printLogClicked();
    void internationalClicked();
    void closeClicked();

private:
    QWidget* buildCategories();
    QWidget* buildDefaultVehicle();
    QWidget* buildAlerts();
    QWidget* buildMisc();
    void connectHandlers();
    void orderFocus();
    void load();
    void fill();
    void place();

    AppState& m_state;
    std::array<QLineEdit*, 8> m_titles{};
    QButtonGroup* m_defaultCategory = nullptr;
    QButtonGroup* m_defaultVehicle = nullptr;
    std::array<QLineEdit*, 3> m_warnings{};
    QLabel* m_distanceLabel = nullptr;
    QPushButton* m_setAlertsButton = nullptr;
    QPushButton* m_advancedButton = nullptr;
    QPushButton* m_colorButton = nullptr;
    QPushButton* m_fontButton = nullptr;
    QPushButton* m_printLogButton = nullptr;
    QPushButton* m_internationalButton = nullptr;
    QCheckBox* m_aboutBox = nullptr;
    QCheckBox* m_columnWidthsBox = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace odova
