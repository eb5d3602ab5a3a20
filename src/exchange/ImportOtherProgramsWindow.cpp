// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportOtherProgramsWindow.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/MainWindowLink.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/UnboundGridModel.h"
#include "exchange/ColumnMapChoices.h"
#include "exchange/CostTypeChoices.h"
#include "exchange/CsvHeader.h"
#include "exchange/ExchangeMemory.h"
#include "exchange/ImportApply.h"
#include "exchange/ImportWidgets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace odova::exchange {

namespace {

// Grid columns, numbered from 1 as the grids number them.
enum FileColumn { FileName = 1, Format, DateOrderColumn, DecimalMark, Table, Distance, Volume };
// The last enumerator doubles as the number of columns passed to setShape, so a new column must go
// before it or take its place there.
enum PreviewColumn { TableTitle = 1, RowsToAdd, Duplicates, Refused };

// In the order of DateOrder.
const QStringList kDateOrderNames{QStringLiteral("Y-M-D"), QStringLiteral("D-M-Y"), QStringLiteral("M-D-Y")};
// Index 0 is the point and 1 the comma; showSelectedLayout, layoutChanged and fileCell rely on
// these positions.
const QStringList kDecimalMarkNames{QStringLiteral("Point (.)"), QStringLiteral("Comma (,)")};
// In the order of DistanceUnit and VolumeUnit.
const QStringList kDistanceNames{QStringLiteral("The vehicle's"), QStringLiteral("Kilometres"),
                                 QStringLiteral("Miles")};
// The position in this list is cast to VolumeUnit and back, so the names can't be reordered alone.
const QStringList kVolumeNames{QStringLiteral("The vehicle's"), QStringLiteral("Litres"),
                               QStringLiteral("US gallons"), QStringLiteral("Imperial gallons")};

// Holds the chooser shared by all windows of this class. It is empty until setFileChooser is
// called, and chooseFiles then falls back to Qt's own dialog.
ImportOtherProgramsWindow::FileChooser& installedChooser()
{
    static ImportOtherProgramsWindow::FileChooser chooser;
    return chooser;
}

// The dialog starts in the folder files were last added from, which the
// exchange memory keeps.
QStringList chooseFiles(QWidget* parent)
{
    const QString start = rememberedFolder(kImportDialog);
    const QStringList paths =
        installedChooser()
            ? installedChooser()(parent, start)
            : QFileDialog::getOpenFileNames(parent, QStringLiteral("Add Files to Import"), start,
                                            QStringLiteral("CSV files (*.csv *.txt);;All files (*)"));
    // A cancelled dialog gives no paths and leaves the remembered folder as it was. Otherwise the
    // folder of the first path is kept, also when an installed chooser gave it.
    if (!paths.isEmpty())
        rememberFolder(kImportDialog, QFileInfo(paths.front()).absolutePath());
    return paths;
}

QString formatName(SourceFormat format)
{
    switch (format) {
    case SourceFormat::Csv:
        return QStringLiteral("CSV");
    case SourceFormat::Fuelio:
        return QStringLiteral("Fuelio backup");
    case SourceFormat::Drivvo:
        return QStringLiteral("Drivvo export");
    }
    // Reached only for a value that is none of the enumerators.
    return QString();
}

// Puts a count before the fitting form of its noun: 1 gives "1 row", while 0 and 12 give "0 rows"
// and "12 rows".
QString counted(qsizetype count, const QString& one, const QString& many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

// Throws when the file can't be opened, and addFilesPressed reports it. The path is added to the
// standard text so that the user can tell which of several chosen files failed.
QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that exists but does not open is reported as an access error, any other as not
        // found.
        const int number = file.exists() ? OdovaError::FileAccess : OdovaError::FileNotFound;
        throw OdovaError(number, OdovaError::standardText(number) + QStringLiteral(" (") + path +
                                     QStringLiteral(")"));
    }
    return file.readAll();
}

// A button that Return never presses unless it has been made the default.
QPushButton* addButton(QDialogButtonBox* box, const QString& caption, const QString& name)
{
    auto* button = box->addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and would take Return
    // whenever they had the focus.
    button->setAutoDefault(false);
    return button;
}

// A widget under its label, and another part of the window beside them.
QHBoxLayout* labelledBeside(const QString& caption, QWidget* widget, QWidget* beside)
{
    auto* column = new QVBoxLayout;
    column->addWidget(buddyLabel(caption, widget));
    column->addWidget(widget, 1);
    auto* row = new QHBoxLayout;
    // The labelled widget gets three fifths of the spare width and the part beside it two fifths.
    row->addLayout(column, 3);
    row->addWidget(beside, 2);
    return row;
}

} // namespace

void ImportOtherProgramsWindow::setFileChooser(FileChooser chooser)
{
    installedChooser() = std::move(chooser);
}

// Sets the window up in a fixed order: the widgets must exist before the preview fills them, and
// the stored rows must be read before planImport compares with them. From then on m_sources holds
// the listed files, and a change to it is followed by recomputePreview, which derives m_converted
// and m_plan anew. With no file listed yet, showSelectedLayout turns the file boxes off.
ImportOtherProgramsWindow::ImportOtherProgramsWindow(AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state)
{
    addHelpKey(this, QStringLiteral("import-other-programs"));
    setObjectName(QStringLiteral("ImportOtherProgramsWindow"));
    setWindowTitle(QStringLiteral("Import from Other Programs"));
    buildWidgets();
    readExistingRows();
    recomputePreview();
    showSelectedLayout();
    // As tall as its parts ask, within the screen; the lists of refused lines
    // and of a header's columns give way first.
    const int screenHeight = screen() ? screen()->availableGeometry().height() * 9 / 10 : sizeHint().height();
    // The height is what the parts ask for, up to nine tenths of the available screen, but not
    // below the minimum. With 1000 pixels available, a wish of 1100 gives 900, unless the minimum
    // is 950, which then wins.
    resize(fontMetrics().averageCharWidth() * 110,
           std::max(minimumSizeHint().height(), std::min(sizeHint().height(), screenHeight)));
}

void ImportOtherProgramsWindow::buildWidgets()
{
    // The grids hold no data of their own: the models ask fileCell and previewCell for each text,
    // so a change to m_sources or m_plan shows once the model is refreshed or given its shape.
    UnboundGridModel::Source files;
    files.cellText = [this](int row, int column) { return fileCell(row, column); };
    files.editable = [](int, int) { return false; };
    m_fileModel = new UnboundGridModel(std::move(files), this);
    m_fileGrid = importGrid(m_fileModel, QStringLiteral("FileGrid"),
                            {QStringLiteral("File"), QStringLiteral("Format"), QStringLiteral("Date Order"),
                             QStringLiteral("Decimal Mark"), QStringLiteral("Table"),
                             QStringLiteral("Distance"), QStringLiteral("Fuel")});
    // Selecting another file moves that file's settings into the boxes below the grid.
    connect(m_fileGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ImportOtherProgramsWindow::showSelectedLayout);
    // Eight files show without scrolling, and every table's preview.
    constexpr int kShownFiles = 8;
    showRowsWhole(m_fileGrid, kShownFiles);

    UnboundGridModel::Source preview;
    preview.cellText = [this](int row, int column) { return previewCell(row, column); };
    preview.editable = [](int, int) { return false; };
    m_previewModel = new UnboundGridModel(std::move(preview), this);
    QTableView* previewGrid =
        importGrid(m_previewModel, QStringLiteral("PreviewGrid"),
                   {QStringLiteral("Table"), QStringLiteral("Rows to Add"),
                    QStringLiteral("Duplicates Skipped"), QStringLiteral("Rows Refused")});
    // The preview has one row for each category from the start, so only its texts change later,
    // not its shape.
    m_previewModel->setShape(category::Count, Refused);
    showRowsWhole(previewGrid, category::Count);
    m_costTypes = new CostTypeChoices(m_state.settings, this);
    m_columnMap = new ColumnMapChoices(this);
    // New columns must first be stored in the selected source, so they go through columnsChosen.
    // The chosen cost types are read from m_costTypes by recomputePreview itself, which can
    // therefore be connected directly.
    connect(m_columnMap, &ColumnMapChoices::changed, this, &ImportOtherProgramsWindow::columnsChosen);
    connect(m_costTypes, &CostTypeChoices::changed, this, &ImportOtherProgramsWindow::recomputePreview);

    // Made without a parent; adding it to the window's layout gives it one.
    m_refusedBox = new QPlainTextEdit;
    m_refusedBox->setObjectName(QStringLiteral("RefusedLinesBox"));
    m_refusedBox->setReadOnly(true);
    m_refusedBox->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* buttons = new QDialogButtonBox;
    auto* add = addButton(buttons, QStringLiteral("&Add Files..."), QStringLiteral("AddFilesButton"));
    m_removeButton = addButton(buttons, QStringLiteral("&Remove File"), QStringLiteral("RemoveFileButton"));
    m_importButton = addButton(buttons, QStringLiteral("&Import"), QStringLiteral("ImportButton"));
    auto* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    // As addButton takes auto-default away from the other buttons, Return leads to Close and does
    // not start an import.
    close->setDefault(true);
    connect(add, &QPushButton::clicked, this, &ImportOtherProgramsWindow::addFilesPressed);
    connect(m_removeButton, &QPushButton::clicked, this, &ImportOtherProgramsWindow::removeFilePressed);
    connect(m_importButton, &QPushButton::clicked, this, &ImportOtherProgramsWindow::importPressed);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    add->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buddyLabel(QStringLiteral("&Files:"), m_fileGrid));
    layout->addWidget(m_fileGrid, 2);
    // buildLayoutBoxes creates the combo boxes that showSelectedLayout and the change handlers
    // use, so it must run before either is called.
    layout->addWidget(buildLayoutBoxes());
    layout->addLayout(labelledBeside(QStringLiteral("Pre&view:"), previewGrid, m_costTypes->widget()), 3);
    layout->addLayout(
        labelledBeside(QStringLiteral("Refused &lines and warnings:"), m_refusedBox, m_columnMap->widget()),
        2);
    layout->addWidget(buttons);
}

// The date order, decimal mark and table of the CSV selected in the list,
// and the units of the file selected.
QWidget* ImportOtherProgramsWindow::buildLayoutBoxes()
{
    // Categories count from 1 and box entries from 0, so a category is at its number less 1;
    // showSelectedLayout and layoutChanged convert between the two.
    QStringList tables;
    for (int category = 1; category <= category::Count; ++category)
        tables << categoryTitle(m_state.settings, category);
    m_dateOrderBox = choiceBox(QStringLiteral("DateOrderBox"), kDateOrderNames);
    m_decimalMarkBox = choiceBox(QStringLiteral("DecimalMarkBox"), kDecimalMarkNames);
    m_tableBox = choiceBox(QStringLiteral("TableBox"), tables);
    // activated comes only from a choice by the user, not from setCurrentIndex. showSelectedLayout
    // can thus fill the boxes without layoutChanged or unitsChanged writing half-updated values
    // back to the source.
    for (QComboBox* box : {m_dateOrderBox, m_decimalMarkBox, m_tableBox})
        connect(box, &QComboBox::activated, this, &ImportOtherProgramsWindow::layoutChanged);
    m_distanceBox = choiceBox(QStringLiteral("DistanceUnitBox"), kDistanceNames);
    m_volumeBox = choiceBox(QStringLiteral("VolumeUnitBox"), kVolumeNames);
    for (QComboBox* box : {m_distanceBox, m_volumeBox})
        connect(box, &QComboBox::activated, this, &ImportOtherProgramsWindow::unitsChanged);

    auto* boxes = new QWidget;
    auto* row = new QHBoxLayout(boxes);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buddyLabel(QStringLiteral("&Date order:"), m_dateOrderBox));
    row->addWidget(m_dateOrderBox);
    row->addWidget(buddyLabel(QStringLiteral("Decimal &mark:"), m_decimalMarkBox));
    row->addWidget(m_decimalMarkBox);
    row->addWidget(buddyLabel(QStringLiteral("&Table:"), m_tableBox));
    row->addWidget(m_tableBox);
    row->addWidget(buddyLabel(QStringLiteral("Di&stance in:"), m_distanceBox));
    row->addWidget(m_distanceBox);
    row->addWidget(buddyLabel(QStringLiteral("F&uel in:"), m_volumeBox));
    row->addWidget(m_volumeBox);
    row->addStretch();
    return boxes;
}

// Adds the chosen files in turn. One that throws ends the loop and is reported, while those added
// before it stay in the list.
void ImportOtherProgramsWindow::addFilesPressed()
{
    const QStringList paths = chooseFiles(this);
    if (paths.isEmpty())
        return;
    try {
        Hourglass hourglass;
        for (const QString& path : paths)
            addFile(path);
    } catch (...) {
        ReportError(QStringLiteral("Error adding files"), OdovaError::current(), 1);
    }
    // Done after the try block, so that the grid also shows the files added before a failure.
    // Selecting the last row brings up the settings of the newest file.
    m_fileModel->setShape(int(m_sources.size()), Volume);
    m_fileGrid->selectRow(int(m_sources.size()) - 1);
    recomputePreview();
    showSelectedLayout();
}

// Reads a file and guesses what it is; a file already listed is not added again.
void ImportOtherProgramsWindow::addFile(const QString& path)
{
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    // Compares absolute paths, so the same file chosen again through a relative path is still
    // recognised.
    if (m_paths.contains(fullPath))
        return;
    ImportSource source;
    source.fileName = QFileInfo(path).fileName();
    source.bytes = readWhole(path);
    source.format = detectSourceFormat(source.bytes);
    if (source.format == SourceFormat::Csv) {
        // Only a CSV needs its layout and table guessed here; the table guess is a first one, made
        // without chosen columns.
        source.layout = guessCsvLayout(source.bytes);
        source.category = guessCsvCategory(source.bytes, source.fileName, m_state.settings);
    }
    source.columns = chosenColumns(source);
    // Chosen columns can tell more than the header's names, so the table is guessed again with
    // them.
    if (!source.columns.empty())
        source.category = guessCsvCategory(source.bytes, source.fileName, m_state.settings, source.columns);
    source.units = guessSourceUnits(source);
    // m_sources and m_paths run in parallel, with the same index for the same file. Both are
    // extended last, so a throw while reading or guessing leaves neither changed.
    m_sources.push_back(std::move(source));
    m_paths << fullPath;
}

// A CSV whose header tells no date has its columns chosen by the user: as
// for the same header before, else none read yet.
std::vector<ColumnChoice> ImportOtherProgramsWindow::chosenColumns(const ImportSource& source) const
{
    if (source.format != SourceFormat::Csv)
        return {};
    const QStringList names = firstCsvRecords(source.bytes, source.layout, 1).value(0);
    // An empty list back means that the header is enough by itself; showSelectedLayout then shows
    // no column choices for the file.
    if (names.isEmpty() || CsvHeader(names).knowsDates())
        return {};
    const auto remembered = ExchangeMemory::load().columns(csvHeaderKey(names));
    // A remembered choice is used only when it has one entry for each column of this header.
    if (remembered && remembered->size() == std::size_t(names.size()))
        return *remembered;
    // One default entry for each column: the list is not empty, which is what makes
    // showSelectedLayout offer the columns to the user.
    return std::vector<ColumnChoice>(std::size_t(names.size()));
}

void ImportOtherProgramsWindow::columnsChosen()
{
    const int selected = selectedFile();
    if (selected < 0)
        return;
    ImportSource& source = m_sources[std::size_t(selected)];
    source.columns = m_columnMap->choices();
    // Stored under the header's key, so that chosenColumns finds these choices the next time a
    // file with the same header is added.
    rememberColumns(csvHeaderKey(firstCsvRecords(source.bytes, source.layout, 1).value(0)), source.columns);
    recomputePreview();
}

void ImportOtherProgramsWindow::removeFilePressed()
{
    const int selected = selectedFile();
    if (selected < 0)
        return;
    m_sources.erase(m_sources.begin() + selected);
    // Removed from both lists at the same index, or later paths would belong to the wrong sources.
    m_paths.removeAt(selected);
    m_fileModel->setShape(int(m_sources.size()), Volume);
    // Selects the file that moved up into the gap, or the new last one: removing index 2 of three
    // files selects index 1. With no file left the row is -1, which selects nothing.
    m_fileGrid->selectRow(std::min(selected, int(m_sources.size()) - 1));
    recomputePreview();
    // Called outright and not left to the selection signal, since the same row number may now
    // stand for another file.
    showSelectedLayout();
}

int ImportOtherProgramsWindow::selectedFile() const
{
    return selectedRow(m_fileGrid);
}

// The boxes show the selected file's units and layout; only a CSV has a
// layout.
void ImportOtherProgramsWindow::showSelectedLayout()
{
    const int selected = selectedFile();
    m_removeButton->setEnabled(selected >= 0);
    m_distanceBox->setEnabled(selected >= 0);
    m_volumeBox->setEnabled(selected >= 0);
    const bool csv = selected >= 0 && m_sources[std::size_t(selected)].format == SourceFormat::Csv;
    for (QComboBox* box : {m_dateOrderBox, m_decimalMarkBox, m_tableBox})
        box->setEnabled(csv);
    // Leaves before m_sources is indexed, as there is no file to show. The column choices are
    // cleared so that those of a removed file do not stay.
    if (selected < 0) {
        m_columnMap->showColumns({}, {}, {});
        return;
    }
    const ImportSource& source = m_sources[std::size_t(selected)];
    if (source.columns.empty()) {
        m_columnMap->showColumns({}, {}, {});
    } else {
        // Two records are read: the header's names and the first row, which serves as an example
        // beside them. value() gives an empty list when the file has no second record.
        const QList<QStringList> first = firstCsvRecords(source.bytes, source.layout, 2);
        m_columnMap->showColumns(first.value(0), first.value(1), source.columns);
    }
    // A file without units of its own shows the default SourceUnits.
    m_distanceBox->setCurrentIndex(int(source.units.value_or(SourceUnits()).distance));
    m_volumeBox->setCurrentIndex(int(source.units.value_or(SourceUnits()).volume));
    // For other formats the three layout boxes keep what they last showed, but are disabled.
    if (!csv)
        return;
    m_dateOrderBox->setCurrentIndex(int(source.layout.dateOrder));
    m_decimalMarkBox->setCurrentIndex(source.layout.decimalMark == u',' ? 1 : 0);
    m_tableBox->setCurrentIndex(source.category - 1);
}

// Copies the three boxes into the selected source together. That is harmless for the two the user
// did not touch, since showSelectedLayout filled them from the same source.
void ImportOtherProgramsWindow::layoutChanged()
{
    const int selected = selectedFile();
    if (selected < 0)
        return;
    ImportSource& source = m_sources[std::size_t(selected)];
    source.layout.dateOrder = DateOrder(m_dateOrderBox->currentIndex());
    source.layout.decimalMark = m_decimalMarkBox->currentIndex() == 1 ? u',' : u'.';
    source.category = m_tableBox->currentIndex() + 1;
    // The model numbers its rows from 1, while `selected` counts from 0.
    m_fileModel->refreshRow(selected + 1);
    recomputePreview();
}

void ImportOtherProgramsWindow::unitsChanged()
{
    const int selected = selectedFile();
    if (selected < 0)
        return;
    // Sets both units even when one box was changed, so units that were unset hold a value from
    // now on.
    m_sources[std::size_t(selected)].units =
        SourceUnits{DistanceUnit(m_distanceBox->currentIndex()), VolumeUnit(m_volumeBox->currentIndex())};
    m_fileModel->refreshRow(selected + 1);
    recomputePreview();
}

// Takes the stored rows and partial fill-ups that the preview is compared with. It runs once at
// the start and again after an import, not at each change of a setting.
void ImportOtherProgramsWindow::readExistingRows()
{
    try {
        m_existing = existingRowsOf(m_state.settings);
    } catch (...) {
        // m_existing is called later, during planning, so it must hold a function even after a
        // failure; this one gives no rows for any category.
        m_existing = [](int) { return std::vector<StoredRow>(); };
        ReportError(QStringLiteral("Error reading the vehicle's tables"), OdovaError::current(), 1);
    }
    m_partials = existingPartials(m_state.settings, QDate::currentDate());
}

// Converts and plans all the listed files anew, whichever setting changed. Nothing is written
// here: the plan kept in m_plan is what the preview shows and what importPressed later applies.
void ImportOtherProgramsWindow::recomputePreview()
{
    try {
        Hourglass hourglass;
        m_converted = convertSources(m_sources, m_state.settings, m_costTypes->chosen());
        m_plan = planImport(m_converted, m_existing, QDate::currentDate(), m_partials);
    } catch (...) {
        // Both results are reset together, so that the preview does not go on showing a plan for
        // settings that are no longer in force.
        m_converted = ConvertedImport();
        m_plan = ImportPlan();
        ReportError(QStringLiteral("Error previewing the import"), OdovaError::current(), 1);
    }
    m_previewModel->refresh();
    // The types of cost come out of the conversion, so they can be listed only after it. The
    // choices made there go into the next one through chosen().
    m_costTypes->showTypes(m_converted.costTypes);
    m_refusedBox->setPlainText(refusedLinesText());
    m_importButton->setEnabled(!m_plan.empty());
}

void ImportOtherProgramsWindow::importPressed()
{
    if (m_plan.empty())
        return;
    // Checked before anything is written: a plan over a table's limit is turned down as a whole,
    // with the reason shown to the user.
    if (const QString refusal = overLimitText(m_plan, m_state.settings); !refusal.isEmpty()) {
        tellUser(refusal);
        return;
    }
    ImportResult result;
    try {
        Hourglass hourglass;
        result = applyImport(m_plan, m_state.settings, QDate::currentDate());
    } catch (...) {
        ReportError(QStringLiteral("Error importing data"), OdovaError::current(), 1);
        // Leaves before m_imported is set, so a failed import is not counted as done and no
        // success message follows.
        return;
    }
    m_imported = true;
    m_state.mainWindow->updateAlertsButton();
    QString text =
        QStringLiteral("Imported ") + counted(result.rows, QStringLiteral("row"), QStringLiteral("rows")) +
        QStringLiteral(" into ") + counted(result.tables, QStringLiteral("table"), QStringLiteral("tables"));
    // Partial fill-ups are named only when there are some, as in "Imported 12 rows into 2 tables
    // and 1 partial fill-up into the partial fill-ups calculator".
    if (result.partials > 0)
        text +=
            QStringLiteral(" and ") +
            counted(result.partials, QStringLiteral("partial fill-up"), QStringLiteral("partial fill-ups")) +
            QStringLiteral(" into the partial fill-ups calculator");
    tellUser(text);
    // The rows just written are now duplicates: the preview shows nothing left to add.
    readExistingRows();
    // Must follow readExistingRows, as the plan is compared with the rows read there.
    recomputePreview();
}

QString ImportOtherProgramsWindow::fileCell(int row, int column) const
{
    // Grid rows count from 1 and m_sources from 0.
    const ImportSource& source = m_sources[std::size_t(row - 1)];
    const bool csv = source.format == SourceFormat::Csv;
    switch (column) {
    case FileName:
        return source.fileName;
    case Format:
        return formatName(source.format);
    case DateOrderColumn:
        // Date order, decimal mark and table stay blank for the other formats, just as their boxes
        // are disabled.
        return csv ? kDateOrderNames[int(source.layout.dateOrder)] : QString();
    case DecimalMark:
        return csv ? kDecimalMarkNames[source.layout.decimalMark == u',' ? 1 : 0] : QString();
    case Table:
        return csv ? categoryTitle(m_state.settings, source.category) : QString();
    case Distance:
        return kDistanceNames[int(source.units.value_or(SourceUnits()).distance)];
    case Volume:
        return kVolumeNames[int(source.units.value_or(SourceUnits()).volume)];
    }
    return QString();
}

QString ImportOtherProgramsWindow::previewCell(int row, int column) const
{
    // The row number is the category itself, so it is not reduced by 1 here as it is in fileCell.
    const TablePlan& table = m_plan.tables[std::size_t(row)];
    switch (column) {
    case TableTitle:
        return categoryTitle(m_state.settings, row);
    case RowsToAdd:
        return QString::number(table.rowsToAdd.size()) +
               (table.overLimit ? QStringLiteral(" (too many)") : QString());
    case Duplicates:
        // Partial fill-ups have no row of their own in the preview; those skipped are counted with
        // Fuel. With 3 fuel rows and 2 partials skipped, the Fuel row shows 5.
        return QString::number(table.duplicatesSkipped +
                               (row == category::Fuel ? m_plan.partialsSkipped : 0));
    case Refused:
        return QString::number(table.refused.size());
    }
    return QString();
}

// Every line that gave no row, and every loss a row comes with, by file and
// line; a warning says so after its line number.
QString ImportOtherProgramsWindow::refusedLinesText() const
{
    // Points into m_plan instead of copying its notes. The plan must not change while the list is
    // in use, and it is gone when the text is returned.
    struct Shown {
        const LineNote* note;
        bool warning;
    };
    std::vector<Shown> lines;
    for (const TablePlan& table : m_plan.tables) {
        for (const LineNote& note : table.refused)
            lines.push_back({&note, false});
    }
    // Added after the refusals, which decides their order below for notes on the same line.
    for (const LineNote& note : m_plan.warnings)
        lines.push_back({&note, true});
    // A stable sort keeps the order of adding for notes with equal file and line, so a line's
    // refusals stand before its warnings.
    std::stable_sort(lines.begin(), lines.end(), [](const Shown& a, const Shown& b) {
        return a.note->file != b.note->file ? a.note->file < b.note->file : a.note->line < b.note->line;
    });
    QStringList texts;
    for (const Shown& shown : lines)
        texts << shown.note->file + QStringLiteral(", line ") + QString::number(shown.note->line) +
                     (shown.warning ? QStringLiteral(" (warning): ") : QStringLiteral(": ")) +
                     shown.note->reason;
    return texts.join(u'\n');
}

} // namespace odova::exchange
