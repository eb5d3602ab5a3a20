// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AtomicSave.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace odova {

// The journal of a commit of several files, in the data directory.
inline const QString kCommitJournalFile = QStringLiteral("ODOVA-JN.DAT");

// Puts several staged saves in place, then removes files, all or nothing
// even when the program is killed on the way: the renames and removals are
// first saved as a journal, which the next start carries out
// (CompleteInterruptedCommit), and the journal goes once all are done.
// Targets are data files of the data directory or the files its links lead
// to. Throws OdovaError when the journal cannot be saved (nothing has
// changed then) or a rename or removal fails, naming the file.
void commitTogether(const std::vector<StagedSave*>& saves, const QStringList& removals = {});

// At start, before the leftover clean-up: a journal left by a commit that
// was killed is carried out to the end; one killed before its first rename
// is dropped, and its temporary files are then leftovers. Throws OdovaError
// when the journal is damaged (it is removed) or cannot be carried out (it
// stays for the next start, and so do the temporary files it names).
void CompleteInterruptedCommit();

} // namespace odova
