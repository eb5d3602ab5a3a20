// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace odova {

// A copy a sync service made of one of the program's data files when it was
// changed in two places at once.
struct ConflictCopy {
    QString copy;
    QString original;
    friend bool operator==(const ConflictCopy&, const ConflictCopy&) = default;
};

// The conflict copies among the names of a folder listing, in its order:
// Syncthing's "CAR.sync-conflict-20270105-143200-ABCDEFG.V-1", Dropbox's and
// Nextcloud's "CAR (conflicted copy 2027-01-05).V-1", "CAR (conflict ...).V-1"
// and ownCloud's "CAR_conflict-20270105-143200.V-1", of a category, fill-ups
// or fixed data file. Copies of other programs' files are not ours to name,
// and the program's own kept copies (isOwnConflictCopy) were named as they
// were made.
QList<ConflictCopy> findConflictCopies(const QStringList& names);

// The message naming the copies and the files they belong to.
QString conflictCopiesText(const QList<ConflictCopy>& copies);

// Shows one message naming the conflict copies in the current directory (the
// data directory) that are not in named yet, and adds them to it, so that each
// is named once a run. The copies are never loaded or deleted.
void ReportNewConflictCopies(QSet<QString>& named);

} // namespace odova
