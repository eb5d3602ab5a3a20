// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace odova {
class Settings;
}

namespace odova::exchange {

// Asks for a folder, starting from the one given; an empty answer when the
// user cancels.
using FolderChooser = std::function<QString(QWidget* parent, const QString& start)>;
// Replaces the folder dialog "Browse..." opens; an empty chooser restores it.
void setFolderChooser(FolderChooser chooser);

// "Export Tables": writes every table of the current vehicle as a CSV file
// into a chosen folder, in the common form or the local-spreadsheet form.
// Files already there are replaced only when the user says so.
//
// Controls by object name: "FolderBox", "BrowseButton", "LocalFormBox",
// "ExportButton" (the default) and "CancelButton".
class ExportTablesWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExportTablesWindow(const Settings& settings, QWidget* mainWindow = nullptr);

public slots:
    void browseClicked();
    void exportClicked();

private:
    void buildWidgets();
    void place();
    bool replaceConfirmed(const QString& folder) const;
    void exportInto(const QString& folder);

    const Settings& m_settings;
    QLineEdit* m_folder = nullptr;
    QCheckBox* m_localForm = nullptr;
};

} // namespace odova::exchange
