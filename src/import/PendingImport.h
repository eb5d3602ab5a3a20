// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AtomicSave.h"
#include "core/ColumnConfig.h"
#include "core/RecordReader.h"
#include "core/Settings.h"
#include "import/ImportRun.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>
#include <optional>

namespace odova {

class RecordWriter;

// What an import run changes, held back until the run has made all of it,
// so that a run that cannot write every file changes nothing. Each file is
// written whole to a temporary file beside its own as the steps make it
// (StagedSave), the settings and column widths for memory wait aside; a
// file made twice keeps its last contents, and a file to remove goes only
// at the end. Dropped unapplied, the temporary files are removed.
class PendingImport {
public:
    // These throw OdovaError when the file cannot be written, which fails
    // the run; reading a source that cannot be read does not.
    void save(ImportStep step, const QString& file, const RecordWriter& records);
    // The bytes of the source, unchanged.
    void copy(ImportStep step, const QString& source, const QString& file);
    void remove(ImportStep step, const QString& file);

    void setSettings(const Settings& settings) { m_settings = settings; }
    void setColumnWidths(const ColumnConfig& columns) { m_columns = columns; }

    // A file as the run leaves it: what the run has made of it, else the
    // file on disk. Throws OdovaError as RecordReader::fromFile does.
    RecordReader read(const QString& file) const;

    // True once a file could not be written: nothing may be applied.
    bool failed() const { return m_failed; }
    // The steps that have made a change, in their order.
    QList<ImportStep> changedSteps() const;

    // Puts every file in place and takes the settings and widths into the
    // state, all or nothing across a kill (commitTogether). Throws
    // OdovaError when a file cannot be renamed or removed.
    void apply(AppState& state);

private:
    struct Change {
        ImportStep step;
        std::optional<StagedSave> save; // none: the file is removed
        QByteArray bytes;
    };
    void stage(ImportStep step, const QString& file, const QByteArray& bytes);

    std::map<QString, Change> m_files;
    std::optional<Settings> m_settings;
    std::optional<ColumnConfig> m_columns;
    bool m_failed = false;
};

} // namespace odova
