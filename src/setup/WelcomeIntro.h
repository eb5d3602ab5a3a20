// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>

namespace odova {

struct AppState;

// The new-user Welcome window, shown once at the first start: a greeting and
// the way to the International Setup window before any data are entered.
// Controls by object name: "ISetupButton" and "ContinueButton".
class WelcomeIntro : public QDialog {
    Q_OBJECT
public:
    explicit WelcomeIntro(AppState& state, QWidget* parent = nullptr);

public slots:
    // Opens the International Setup window modally, as opened from here.
    void openInternationalSetup();

private:
    void buildWidgets();
    void place();

    AppState& m_state;
};

} // namespace odova
