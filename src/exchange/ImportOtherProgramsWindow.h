// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportPlan.h"
#include "exchange/ImportSources.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace odova {
struct AppState;
class UnboundGridModel;
} // namespace odova

namespace odova::exchange {

class ColumnMapChoices;
class CostTypeChoices;

// "Import from Other Programs": the files to import with their detected
// format (and, for a CSV, the date order, decimal mark and table, as guessed
// and confirmed), a preview per table of what an import would do, and the
// import itself, which writes all the tables or none.
class ImportOtherProgramsWindow : public QDialog {
    Q_OBJECT
public:
    // Asks for the files to add, starting in a folder; tests put their own
    // in place of the dialog.
    using FileChooser = std::function<QStringList(QWidget* parent, const QString& start)>;
    // An empty chooser restores the file dialog.
    static void setFileChooser(FileChooser chooser);

    ImportOtherProgramsWindow(AppState& state, QWidget* parent = nullptr);

    // True once an import has written the tables.
    bool imported() const { return m_imported; }
    const ImportPlan& plan() const { return m_plan; }

public slots:
    void addFilesPressed();   // AddFilesButton
    void removeFilePressed(); // RemoveFileButton
    void importPressed();     // ImportButton

private:
    void buildWidgets();
    QWidget* buildLayoutBoxes();
    void addFile(const QString& path);
    int selectedFile() const;
    void showSelectedLayout();
    void layoutChanged();
    void unitsChanged();
    std::vector<ColumnChoice> chosenColumns(const ImportSource& source) const;
    void columnsChosen();
    void readExistingRows();
    void recomputePreview();
    QString fileCell(int row, int column) const;
    QString previewCell(int row, int column) const;
    QString refusedLinesText() const;

    AppState& m_state;
    std::vector<ImportSource> m_sources;
    QStringList m_paths; // the files added, in full, so none is added twice
    ExistingRows m_existing;
    PfcSheet m_partials; // the vehicle's partial fill-ups sheet
    ConvertedImport m_converted;
    ImportPlan m_plan;
    bool m_imported = false;

    UnboundGridModel* m_fileModel = nullptr;
    UnboundGridModel* m_previewModel = nullptr;
    QTableView* m_fileGrid = nullptr;
    QComboBox* m_dateOrderBox = nullptr;
    QComboBox* m_decimalMarkBox = nullptr;
    QComboBox* m_tableBox = nullptr;
    QComboBox* m_distanceBox = nullptr;
    QComboBox* m_volumeBox = nullptr;
    CostTypeChoices* m_costTypes = nullptr;
    ColumnMapChoices* m_columnMap = nullptr;
    QPlainTextEdit* m_refusedBox = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_importButton = nullptr;
};

} // namespace odova::exchange
