// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "import/ImportRun.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace odova {

struct AppState;

// The import window of one earlier version ("ImportV2", "ImportV3",
// "ImportV4"): a warning, one status label per step ("DSLabel", "VLLabel",
// "VDLabel", "CWLabel"), for versions 2 and 4 the check box "DuplicateCB",
// and the buttons "BeginButton" and "CloseButton". Close is the default
// button, so Return alone never starts an import.
class ImportWindow : public QDialog {
    Q_OBJECT
public:
    ImportWindow(int version, AppState& state, QWidget* parent = nullptr);

    QString statusText(ImportStep step) const;

public slots:
    // Runs the import; Begin is unavailable while it runs.
    void begin();

private:
    void buildWidgets();
    void place();
    void showStatus(ImportStep step, const QString& text);

    int m_version;
    AppState& m_state;
    QCheckBox* m_duplicate = nullptr;
    QPushButton* m_beginButton = nullptr;
    std::array<QLabel*, 4> m_status{};
};

// Opens the import window of that version modally. Failures reach the
// calling handler, which reports them in its own words.
void OpenImport(int version, AppState& state, QWidget* parent = nullptr);

} // namespace odova
