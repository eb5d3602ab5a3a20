// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>

class QLabel;

namespace odova {

struct AppState;

// The About window: the program's name on a plate in the accent colour
// (settings entry 68), its version and upgrade number. Placed over the main
// window it is opened from. Controls by object name: "Nameplate",
// "VersionLabel", "UpgradeLabel" and "CloseButton".
class About : public QDialog {
    Q_OBJECT
public:
    explicit About(const AppState& state, QWidget* mainWindow = nullptr);

private:
    void buildWidgets();
    void load();
    void place();

    const AppState& m_state;
    QLabel* m_nameplate = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_upgrade = nullptr;
};

} // namespace odova
