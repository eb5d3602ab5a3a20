// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>

namespace odova {

struct AppState;

// The upgrade detection window ("UGDetect"), shown at start-up when only an
// earlier version's settings file is found: the way to the import windows,
// through the buttons "ImportButton2" to "ImportButton4", and
// "ContinueButton", which goes on with the start (the default button).
class UpgradeDetect : public QDialog {
    Q_OBJECT
public:
    explicit UpgradeDetect(AppState& state, QWidget* parent = nullptr);

public slots:
    // Opens the import window of that version after the date-format check.
    void importClicked(int version);

private:
    void buildWidgets(int& button);
    void place();

    AppState& m_state;
};

} // namespace odova
