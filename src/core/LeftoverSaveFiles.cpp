// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/LeftoverSaveFiles.h"

#include "core/CommitJournal.h"
#include "core/OdovaError.h"
#include "core/SafeBaseName.h"
#include "core/SettingsFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace odova {

namespace {

// The temporary name of a save is the target's name with a point and six
// random letters appended (ours and QSaveFile's alike). Nothing else is
// taken for one: a synced folder holds the sync service's own files beside
// ours, and a name with digits or marks is theirs.
constexpr qsizetype kSuffixLength = 6;

bool isSuffixCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

} // namespace

bool isDataFileName(QStringView name)
{
    for (const QString& fixed :
         {kSettingsFile, kColumnWidthFile, QStringLiteral("ODOVA-VL.DAT"), QStringLiteral("ODOVAGDF.DAT"),
          QStringLiteral("ODOVA-EX.DAT"), kDamagedSettingsFile, kCommitJournalFile})
        if (name == fixed)
            return true;
    constexpr qsizetype kEndingLength = 4; // ".V-1" or ".PFC"
    if (name.size() <= kEndingLength)
        return false;
    const QStringView ending = name.right(kEndingLength);
    const bool categoryEnding = ending.startsWith(u".V-") && ending[3] >= u'1' && ending[3] <= u'9';
    if (!categoryEnding && ending != u".PFC")
        return false;
    return isSafeBaseName(name.chopped(kEndingLength).toString());
}

QStringView temporaryCopyOf(const QString& name)
{
    const qsizetype stemLength = name.size() - kSuffixLength - 1;
    if (stemLength <= 0 || name[stemLength] != u'.')
        return {};
    const QStringView suffix = QStringView(name).mid(stemLength + 1);
    if (!std::all_of(suffix.begin(), suffix.end(), isSuffixCharacter))
        return {};
    return QStringView(name).left(stemLength);
}

QStringList linkedDataFiles()
{
    QStringList files;
    for (const QFileInfo& link : QDir::current().entryInfoList(QDir::Files))
        if (link.isSymLink() && isDataFileName(link.fileName()))
            files << link.canonicalFilePath();
    return files;
}

namespace {

// A save through a link of the data folder writes its copy beside the file
// the link leads to: the copies of that file there, and nothing else.
void addCopiesBeside(const QString& linkedFile, QSet<QString>& found)
{
    const QFileInfo target(linkedFile);
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden))
        if (temporaryCopyOf(name) == target.fileName())
            found.insert(folder.absoluteFilePath(name));
}

} // namespace

bool isLeftoverSaveFile(const QString& name)
{
    const QStringView stem = temporaryCopyOf(name);
    return !stem.isEmpty() && isDataFileName(stem);
}

void RemoveLeftoverSaveFiles()
{
    // Only plain files: a folder or a link of such a name is none of ours.
    const QDir here = QDir::current();
    QSet<QString> found;
    for (const QString& name : here.entryList(QDir::Files | QDir::NoSymLinks))
        if (isLeftoverSaveFile(name))
            found.insert(here.absoluteFilePath(name));
    for (const QString& linkedFile : linkedDataFiles())
        addCopiesBeside(linkedFile, found);

    QStringList paths = found.values();
    paths.sort();
    QString failed;
    for (const QString& path : paths) {
        if (!QFile::remove(path) && failed.isEmpty())
            failed = here.relativeFilePath(path);
    }
    if (!failed.isEmpty())
        throw OdovaError(OdovaError::FileAccess, OdovaError::standardText(OdovaError::FileAccess) +
                                                     QStringLiteral(" (") + failed + QStringLiteral(")"));
}

} // namespace odova
