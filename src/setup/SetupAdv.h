// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace odova {

struct AppState;

// The Advanced Setup window: the number of rows the main grid offers in
// every category (settings entry 67) and the import of the data of earlier
// versions, two settings that can do harm when used carelessly.
//
// Controls by object name: "CurrentRowsBox", "NewRowsBox", "SetButton",
// "ImportButton2" to "ImportButton4", "NotePanel" and "CloseButton".
class SetupAdv : public QDialog {
    Q_OBJECT
public:
    SetupAdv(AppState& state, QWidget* setupWindow = nullptr);

public slots:
    void setClicked();
    // Opens the import window of that earlier version (2 to 4).
    void importClicked(int version);
    void closeClicked();

private:
    QWidget* buildRows();
    QWidget* buildImport();
    void load();
    void place();

    AppState& m_state;
    QLineEdit* m_currentRows = nullptr;
    QLineEdit* m_newRows = nullptr;
    QPushButton* m_setButton = nullptr;
};

} // namespace odova
