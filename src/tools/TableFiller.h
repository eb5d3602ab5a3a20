// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "tools/FillerRules.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace odova {

struct AppState;
class DateBox;

// The table filler "Table Filler": appends a run of entries, a whole number
// of months apart (for Alerts with due readings a fixed step apart), after
// the last row in use of the table the main window shows.
class TableFiller : public QDialog {
    Q_OBJECT
public:
    TableFiller(AppState& state, QWidget* parent = nullptr);

    FillerInput input() const;

public slots:
    void testFill();  // TestButton
    void enterFill(); // EnterButton
    void checkStartingDate();

private:
    void buildWidgets();
    void setUpKeyRules();
    void setUpUnits();
    QLineEdit* addBox(QGridLayout* grid, int row, const char* name, const QString& caption,
                      int widthCharacters, QLabel* unit = nullptr);
    void placeBox(QGridLayout* grid, int row, QLineEdit* box, const QString& caption, int widthCharacters,
                  QLabel* unit = nullptr);

    AppState& m_state;
    bool m_checkingDate = false;

    DateBox* m_dateBox = nullptr;
    QLineEdit* m_monthsBox = nullptr;
    QLineEdit* m_qtyBox = nullptr;
    QLineEdit* m_descriptionBox = nullptr;
    QLineEdit* m_mileCostBox = nullptr;
    QLineEdit* m_incMileBox = nullptr;
    QLabel* m_mileCostLabel = nullptr;
    QLabel* m_incMileLabel = nullptr;
    QLabel* m_incMileUnit = nullptr;
    QPushButton* m_testButton = nullptr;
    QPushButton* m_enterButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace odova
