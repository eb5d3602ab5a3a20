// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ExportTablesWindow.h"

#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/WindowPlacement.h"
#include "exchange/ExchangeMemory.h"
#include "exchange/ExportFiles.h"
#include "exchange/TableExport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova::exchange {

namespace {

// Runs the dialog that exports the tables: exportClicked checks the folder, then exportInto asks
// about files already there, writes the tables, remembers the folder and closes the window. A
// failed check, a refusal or an error returns early and leaves the window open with its entries.
// browseClicked only fills the folder box, so a typed folder and a chosen one pass the same
// checks.
constexpr int kTopTwips = 1500;

// One chooser for all windows, made at the first call, so setFolderChooser may be called before a
// window exists. It starts empty, and an empty std::function tests false, which leads chooseFolder
// to Qt's own dialog.
FolderChooser& installedChooser()
{
    static FolderChooser chooser;
    return chooser;
}

QString chooseFolder(QWidget* parent, const QString& start)
{
    if (installedChooser())
        return installedChooser()(parent, start);
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Export Tables To"), start);
}

QPushButton* makeButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    // With the focus on it, such a button takes the Enter key in place of the dialog's default
    // button.
    button->setAutoDefault(true);
    return button;
}

QString shownFolder(const QString& folder)
{
    // A relative folder is shown in full, resolved against the working directory.
    return QDir::toNativeSeparators(QDir(folder).absolutePath());
}

} // namespace

void setFolderChooser(FolderChooser chooser)
{
    installedChooser() = std::move(chooser);
}

ExportTablesWindow::ExportTablesWindow(const Settings& settings, QWidget* mainWindow)
    : QDialog(mainWindow), m_settings(settings)
{
    addHelpKey(this, QStringLiteral("export-tables"));
    buildWidgets();
    place();
}

void ExportTablesWindow::buildWidgets()
{
    setObjectName(QStringLiteral("ExportTablesWindow"));
    setWindowTitle(QStringLiteral("Export Tables"));

    m_folder = new QLineEdit(QDir::toNativeSeparators(rememberedFolder(kExportDialog)));
    m_folder->setObjectName(QStringLiteral("FolderBox"));
    m_folder->setMinimumWidth(m_folder->fontMetrics().averageCharWidth() * 50);
    auto* folderLabel = new QLabel(QStringLiteral("&Folder:"));
    folderLabel->setBuddy(m_folder);
    auto* browseButton = makeButton("BrowseButton", QStringLiteral("&Browse..."));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browseButton);

    m_localForm = new QCheckBox(QStringLiteral("&Local spreadsheet form (semicolons, decimal comma)"));
    m_localForm->setObjectName(QStringLiteral("LocalFormBox"));

    auto* exportButton = makeButton("ExportButton", QStringLiteral("&Export"));
    exportButton->setDefault(true);
    auto* cancelButton = makeButton("CancelButton", QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    // The window keeps the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(folderRow);
    layout->addWidget(m_localForm);
    layout->addLayout(buttons);

    connect(browseButton, &QPushButton::clicked, this, &ExportTablesWindow::browseClicked);
    connect(exportButton, &QPushButton::clicked, this, &ExportTablesWindow::exportClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ExportTablesWindow::reject);
}

// Centred over the main window, its top 1500 twips below the main window's.
void ExportTablesWindow::place()
{
    // The size must be settled before the window is centred, or it would be centred by a size it
    // does not keep.
    adjustSize();
    const QRect over = parentWidget() ? parentWidget()->frameGeometry() : screenRectOf(*this);
    placeCentredOver(*this, over, screenTwipsToPixels(kTopTwips, *this));
}

void ExportTablesWindow::browseClicked()
{
    const QString folder = chooseFolder(this, m_folder->text());
    // An empty answer is a cancelled dialog: the folder typed before stays.
    if (!folder.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(folder));
}

void ExportTablesWindow::exportClicked()
{
    const QString folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
    // Must come before the test below: QDir takes an empty path for the working directory, so the
    // tables would go there. A box with only spaces counts as empty too.
    if (folder.isEmpty()) {
        tellUser(QStringLiteral("Choose the folder to export the tables to."));
        return;
    }
    if (!QDir(folder).exists()) {
        tellUser(QStringLiteral("There is no folder \"%1\".").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    exportInto(folder);
}

bool ExportTablesWindow::replaceConfirmed(const QString& folder) const
{
    const QStringList existing = existingExportFiles(m_settings, folder);
    if (existing.isEmpty())
        return true;
    // Both texts go in with one call, which replaces the markers in a single pass. With two
    // chained calls, a folder named "a%2" would have the list of files put into its name.
    const QString text = QStringLiteral("These files are already in %1:\n\n%2\n\nReplace them?")
                             .arg(shownFolder(folder), existing.join(QLatin1Char('\n')));
    return MessageService::show(text, MessageService::YesNoQuestion, programTitle()) == MessageService::Yes;
}

void ExportTablesWindow::exportInto(const QString& folder)
{
    // Stays empty until exportTables names a file, so an error before that is reported for the
    // "tables" in general.
    QString file;
    int count = 0;
    try {
        if (!replaceConfirmed(folder))
            return;
        const CsvForm form = m_localForm->isChecked() ? localSpreadsheetForm() : CsvForm();
        // Made after the question about replacing, and gone at the end of the try block, before a
        // message is shown.
        Hourglass hourglass;
        count = exportTables(m_settings, folder, form, QDate::currentDate(), file);
    } catch (...) {
        const QString what = file.isEmpty() ? QStringLiteral("tables") : QDir::toNativeSeparators(file);
        ReportError(QStringLiteral("Error exporting ") + what, OdovaError::current(), 1);
        return;
    }
    // Only a folder that took the export is remembered, and as an absolute path, since a relative
    // one would depend on the working directory of the next run.
    rememberFolder(kExportDialog, QDir(folder).absolutePath());
    // The number goes in first: it cannot bring in a marker, while a folder's name could.
    tellUser(QStringLiteral("Exported %1 tables to %2").arg(count).arg(shownFolder(folder)));
    accept();
}

} // namespace odova::exchange
