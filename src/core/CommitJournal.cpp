// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CommitJournal.h"

#include "core/FileExists.h"
#include "core/LeftoverSaveFiles.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace odova {

namespace {

const QString kTitle = QStringLiteral("Odova commit journal");
const QString kRename = QStringLiteral("rename");
const QString kRemove = QStringLiteral("remove");
constexpr int kMostEntries = 1000;

// One step of a commit: a rename of the temporary file over the target, or
// (no temporary file) the target's removal.
struct Step {
    QString temporary;
    QString target;
};

// The journal: a title record with the number of steps, then one record a
// step, the renames before the removals.
RecordWriter journalRecords(const std::vector<Step>& steps)
{
    RecordWriter writer;
    writer.text(kTitle);
    writer.number(double(steps.size()));
    writer.endRecord();
    for (const Step& step : steps) {
        writer.text(step.temporary.isEmpty() ? kRemove : kRename);
        if (!step.temporary.isEmpty())
            writer.text(step.temporary);
        writer.text(step.target);
        writer.endRecord();
    }
    return writer;
}

// A journal is carried out only when every step is one a commit makes: the
// program's own data files, or the files its links lead to, and their
// temporary copies. Anything else is damage (or a hand-made file), never
// renamed or removed.
bool isCommitStep(const Step& step, const QStringList& linkedFiles)
{
    const bool target = isDataFileName(step.target) || linkedFiles.contains(step.target);
    return target && (step.temporary.isEmpty() || temporaryCopyOf(step.temporary) == step.target);
}

OdovaError damagedJournal()
{
    return OdovaError(OdovaError::InvalidValue,
                      QStringLiteral("The journal of an interrupted import (") + kCommitJournalFile +
                          QStringLiteral(") is damaged, so the import may be only in part"));
}

std::vector<Step> readJournal()
{
    RecordReader reader = RecordReader::fromFile(kCommitJournalFile);
    if (reader.nextText() != kTitle)
        throw damagedJournal();
    const double count = leadingNumber(reader.nextText(ItemKind::Number));
    if (count < 1 || count > kMostEntries)
        throw damagedJournal();
    const QStringList linkedFiles = linkedDataFiles();
    std::vector<Step> steps(static_cast<std::size_t>(count));
    for (Step& step : steps) {
        const QString kind = reader.nextText();
        if (kind == kRename)
            step.temporary = reader.nextText();
        else if (kind != kRemove)
            throw damagedJournal();
        step.target = reader.nextText();
        if (!isCommitStep(step, linkedFiles))
            throw damagedJournal();
    }
    if (!reader.atEnd())
        throw damagedJournal();
    return steps;
}

// Runs one step; a failure is thrown again naming the step's file.
template <typename Action> void onTarget(const Step& step, Action action)
{
    try {
        action();
    } catch (...) {
        const OdovaError error = OdovaError::current();
        throw OdovaError(error.number(), error.text() + QStringLiteral(" (") + step.target + u')');
    }
}

void removeTarget(const Step& step)
{
    onTarget(step, [&] {
        if (FileExists(step.target) && !QFile::remove(step.target))
            throw OdovaError(OdovaError::PermissionDenied);
    });
}

// The renames and removals reach the disk with their folders: each folder
// a step changed is synced once.
void syncFolders(const std::vector<Step>& steps)
{
    QSet<QString> synced;
    for (const Step& step : steps) {
        const QString folder = QFileInfo(step.target).absolutePath();
        if (!synced.contains(folder)) {
            syncDirectoryOf(step.target);
            synced.insert(folder);
        }
    }
}

// Each step of a journal; a rename whose temporary file is gone was made
// already, a file to remove that is gone was removed: carrying out a
// journal again does nothing more.
void carryOut(const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        if (step.temporary.isEmpty())
            removeTarget(step);
        else if (QFileInfo::exists(step.temporary))
            onTarget(step, [&] { renameOver(step.temporary, step.target); });
    }
    syncFolders(steps);
}

void removeJournal()
{
    if (!QFile::remove(kCommitJournalFile))
        throw OdovaError(OdovaError::PermissionDenied,
                         OdovaError::standardText(OdovaError::PermissionDenied) + QStringLiteral(" (") +
                             kCommitJournalFile + u')');
    syncDirectoryOf(kCommitJournalFile);
}

} // namespace

void commitTogether(const std::vector<StagedSave*>& saves, const QStringList& removals)
{
    std::vector<Step> steps;
    for (const StagedSave* save : saves)
        steps.push_back({save->temporary(), save->path()});
    for (const QString& removal : removals)
        steps.push_back({QString(), removal});
    // A single step is whole by itself.
    const bool journaled = steps.size() > 1;
    if (journaled)
        journalRecords(steps).save(kCommitJournalFile);
    std::size_t at = 0;
    try {
        for (; at < saves.size(); ++at)
            onTarget(steps[at], [&] { saves[at]->commit(); });
        for (; at < steps.size(); ++at)
            removeTarget(steps[at]);
        syncFolders(steps);
    } catch (...) {
        // Begun, the commit is the journal's to finish at the next start:
        // the temporary files not yet renamed stay for it.
        if (journaled)
            for (std::size_t left = at; left < saves.size(); ++left)
                saves[left]->leaveForJournal();
        throw;
    }
    if (journaled)
        removeJournal();
}

void CompleteInterruptedCommit()
{
    if (!DataFileExists(kCommitJournalFile))
        return;
    std::vector<Step> steps;
    try {
        steps = readJournal();
    } catch (...) {
        const OdovaError error = OdovaError::current();
        QFile::remove(kCommitJournalFile);
        throw error;
    }
    // Renames come first: while every temporary file is still there, the
    // commit has changed nothing yet and is dropped instead.
    const bool renames =
        std::any_of(steps.begin(), steps.end(), [](const Step& step) { return !step.temporary.isEmpty(); });
    const bool untouched = std::all_of(steps.begin(), steps.end(), [](const Step& step) {
        return step.temporary.isEmpty() || QFileInfo::exists(step.temporary);
    });
    if (!renames || !untouched)
        carryOut(steps);
    removeJournal();
}

} // namespace odova
