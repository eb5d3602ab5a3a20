// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/SaveConflict.h"

#include "core/DataFolderAccess.h"
#include "core/FileExists.h"
#include "core/LeftoverSaveFiles.h"
#include "core/MessageService.h"
#include "core/RecordWriter.h"

#include <QRegularExpression>

namespace odova {

namespace {

// Settles what to do when a data file has changed on disk since it was loaded. A free name for a
// conflict copy is found first, because the questions show it; the answer is then carried out
// here, except overwriting, which is left to the caller. The naming and the recognition of
// conflict copies are kept side by side because they must agree.
const QString kCaption = QStringLiteral("File Changed on Disk");

// Any result other than Yes counts as No.
bool askYes(const QString& text, int style)
{
    return MessageService::show(text, style, kCaption) == MessageService::Yes;
}

} // namespace

// The count appears from 2 on: number 1 ends in "HHmm).txt", number 2 in "HHmm 2).txt". The time
// has no colon, which Windows does not allow in file names.
QString conflictCopyName(const QString& fileName, const QDateTime& when, int number)
{
    const QString count = number > 1 ? QStringLiteral(" ") + QString::number(number) : QString();
    return fileName + QStringLiteral(" (conflict ") + when.toString(QStringLiteral("yyyy-MM-dd HHmm")) +
           count + QStringLiteral(").txt");
}

// The pattern mirrors conflictCopyName, so a change to one needs the same change in the other. The
// part before the mark must itself be a data file name.
bool isOwnConflictCopy(const QString& name)
{
    static const QRegularExpression own(
        QStringLiteral(R"(^(.+) \(conflict \d{4}-\d{2}-\d{2} \d{4}(?: \d+)?\)\.txt$)"));
    const QRegularExpressionMatch match = own.match(name);
    return match.hasMatch() && isDataFileName(match.captured(1));
}

// Yes, then No, is Cancel: the second question does not lead on to the one about keeping both.
SaveConflictChoice askSaveConflict(const QString& fileName, const QString& copyName)
{
    if (askYes(fileName + QStringLiteral(" has changed on disk since Odova loaded it, by another program or "
                                         "by Odova on another computer that shares the folder.\n\n"
                                         "Do you want to reload it?  Choose No to keep your changes."),
               MessageService::YesNoExclamation)) {
        return askYes(QStringLiteral("Reloading gives up the changes made in Odova since ") + fileName +
                          QStringLiteral(" was loaded.\n\nDo you want to give them up?"),
                      MessageService::YesNoExclamation)
                   ? SaveConflictChoice::Reload
                   : SaveConflictChoice::Cancel;
    }
    return askYes(QStringLiteral("Do you want to keep both?  Your changes are saved as \"") + copyName +
                      QStringLiteral("\" beside it, and ") + fileName +
                      QStringLiteral(" stays as it is on disk.\n\nChoose No to overwrite ") + fileName +
                      QStringLiteral(" with your changes."),
                  MessageService::YesNoQuestion)
               ? SaveConflictChoice::KeepBoth
               : SaveConflictChoice::Overwrite;
}

// True tells the caller to overwrite, with nothing written yet; false means no overwriting, also
// after Cancel.
bool resolveChangedFile(const RecordWriter& writer, const QString& fileName,
                        const std::function<void()>& reload)
{
    // A folder open read-only asks nothing: no answer could be carried out.
    checkDataFolderWritable();
    // An earlier copy of the same minute is kept too.
    const QDateTime now = QDateTime::currentDateTime();
    QString copyName = conflictCopyName(fileName, now);
    for (int number = 2; FileExists(copyName); ++number)
        copyName = conflictCopyName(fileName, now, number);
    switch (askSaveConflict(fileName, copyName)) {
    case SaveConflictChoice::Overwrite:
        return true;
    case SaveConflictChoice::KeepBoth:
        // The copy is saved before the reload gives up the changes. If saving throws, the reload
        // is not reached.
        writer.save(copyName);
        reload();
        return false;
    case SaveConflictChoice::Reload:
        reload();
        return false;
    case SaveConflictChoice::Cancel:
        return false;
    }
    return false;
}

} // namespace odova
