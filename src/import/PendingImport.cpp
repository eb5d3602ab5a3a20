// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "import/PendingImport.h"

#include "core/AppState.h"
#include "core/CommitJournal.h"
#include "core/DataFolderAccess.h"
#include "core/OdovaError.h"
#include "core/RecordWriter.h"
#include "core/TextCodec.h"

#include <QFile>
#include <algorithm>

namespace odova {

namespace {

// Collects the files an import run makes or removes until they can be put in place together. Each
// file name has at most one change, and a later one replaces it; reading goes through these
// changes first, so a step sees what earlier steps made. A failure while staging marks the whole
// run as failed, which finishImport checks before it calls apply.
QByteArray readWholeFile(const QString& source)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw OdovaError(in.exists() ? OdovaError::FileAccess : OdovaError::FileNotFound);
    const QByteArray bytes = in.readAll();
    // readAll returns what it got even when reading breaks off, so without this test a shortened
    // copy would be staged.
    if (in.error() != QFileDevice::NoError)
        throw OdovaError(OdovaError::DeviceIO);
    return bytes;
}

} // namespace

void PendingImport::stage(ImportStep step, const QString& file, const QByteArray& bytes)
{
    m_files.erase(file); // an earlier version of the file is dropped first
    try {
        checkDataFolderWritable();
        m_files.insert({file, Change{step, stageAtomicSave(file, bytes), bytes}});
    } catch (...) {
        m_failed = true;
        throw;
    }
}

void PendingImport::save(ImportStep step, const QString& file, const RecordWriter& records)
{
    stage(step, file, encodeFileText(records.contents()));
}

void PendingImport::copy(ImportStep step, const QString& source, const QString& file)
{
    // The source is read before stage is entered: if that fails, the run is not marked as failed
    // and an earlier change to the file stays.
    stage(step, file, readWholeFile(source));
}

void PendingImport::remove(ImportStep step, const QString& file)
{
    m_files.erase(file);
    m_files.insert({file, Change{step, std::nullopt, QByteArray()}});
}

RecordReader PendingImport::read(const QString& file) const
{
    const auto made = m_files.find(file);
    if (made == m_files.end())
        return RecordReader::fromFile(file);
    // A change without a save is a removal: the file counts as missing although it may still lie
    // on disk.
    if (!made->second.save)
        throw OdovaError(OdovaError::FileNotFound);
    return RecordReader(decodeFileText(made->second.bytes));
}

QList<ImportStep> PendingImport::changedSteps() const
{
    QList<ImportStep> steps;
    for (const auto& [file, change] : m_files)
        if (!steps.contains(change.step))
            steps << change.step;
    std::sort(steps.begin(), steps.end());
    return steps;
}

void PendingImport::apply(AppState& state)
{
    std::vector<StagedSave*> saves;
    QStringList removals;
    for (auto& [file, change] : m_files) {
        if (change.save)
            saves.push_back(&*change.save);
        else
            removals << file;
    }
    // Must come before the clearing, as saves points into m_files, and before the settings and
    // widths change, so that an exception here leaves those in memory as they were.
    commitTogether(saves, removals);
    m_files.clear();
    if (m_settings)
        state.settings = *m_settings;
    if (m_columns)
        state.columns = *m_columns;
}

} // namespace odova
