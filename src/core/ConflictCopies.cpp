// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ConflictCopies.h"

#include "core/LeftoverSaveFiles.h"
#include "core/MessageService.h"
#include "core/SaveConflict.h"

#include <QDir>
#include <QRegularExpression>

namespace odova {

namespace {

// Each pattern gives the original's name as the texts before and after the
// service's marker; the parenthesised form may stand after the whole name
// ("CAR.V-1 (conflict ...).txt"), so its stem alone is tried too.
QString originalOf(const QString& name)
{
    // The two groups join to the original's name: "CAR.sync-conflict-20270105-143200-ABCDEFG.V-1"
    // gives "CAR" and ".V-1". Without an extension the second group is empty.
    static const QRegularExpression syncthing(
        QStringLiteral(R"(^(.+)\.sync-conflict-\d{8}-\d{6}-[A-Za-z0-9]+(\..+)?$)"));
    static const QRegularExpression ownCloud(QStringLiteral(R"(^(.+)_conflict-\d{8}-\d{6}(\..+)?$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    // The bracket may open with an owner ending in "'s ", and the word boundary keeps words such
    // as "conflicts" from matching. The first group is lazy, so it ends at the first bracket that
    // fits.
    static const QRegularExpression bracketed(
        QStringLiteral(R"(^(.+?) \((?:[^()]*'s )?(?:conflicted copy|conflict)\b[^()]*\)(.*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList candidates;
    for (const QRegularExpression* pattern : {&syncthing, &ownCloud}) {
        const QRegularExpressionMatch match = pattern->match(name);
        if (match.hasMatch())
            candidates << match.captured(1) + match.captured(2);
    }
    const QRegularExpressionMatch match = bracketed.match(name);
    // "CAR.V-1 (conflict 2027-01-05).txt" gives "CAR.V-1.txt" first and then "CAR.V-1", which is
    // the data file's name.
    if (match.hasMatch())
        candidates << match.captured(1) + match.captured(2) << match.captured(1);
    // A marker alone is not enough: a name whose candidates are no data file names gives an empty
    // string, which findConflictCopies takes as no conflict copy.
    for (const QString& candidate : candidates)
        if (isDataFileName(candidate))
            return candidate;
    return {};
}

} // namespace

// Only the names decide, so a copy is listed even when its original is no longer in the folder.
QList<ConflictCopy> findConflictCopies(const QStringList& names)
{
    QList<ConflictCopy> copies;
    for (const QString& name : names) {
        if (isOwnConflictCopy(name))
            continue;
        const QString original = originalOf(name);
        if (!original.isEmpty())
            copies.append({name, original});
    }
    return copies;
}

QString conflictCopiesText(const QList<ConflictCopy>& copies)
{
    QString text = QStringLiteral("The data folder holds copies that a sync service made when a file was "
                                  "changed in two places at once:\n");
    for (const ConflictCopy& copy : copies)
        text += QStringLiteral("\n") + copy.copy + QStringLiteral("  (a copy of ") + copy.original +
                QStringLiteral(")");
    return text + QStringLiteral("\n\nOdova does not load or delete them.  Compare each with its file, "
                                 "enter in Odova what you want to keep, then move or delete the copy.");
}

void ReportNewConflictCopies(QSet<QString>& named)
{
    QList<ConflictCopy> fresh;
    // Hidden files are not in this listing, and sorting by name fixes the order in which the
    // message lists the copies.
    for (const ConflictCopy& copy : findConflictCopies(QDir::current().entryList(QDir::Files, QDir::Name)))
        if (!named.contains(copy.copy))
            fresh.append(copy);
    if (fresh.isEmpty())
        return;
    // The names are entered before the message is shown, so a call made while it is still up would
    // not name the same copies again.
    for (const ConflictCopy& copy : fresh)
        named.insert(copy.copy);
    MessageService::show(conflictCopiesText(fresh), MessageService::Exclamation,
                         QStringLiteral("Conflict Copies"));
}

} // namespace odova
