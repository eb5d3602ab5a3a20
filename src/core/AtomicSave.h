// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QString>

namespace odova {

// The first half of a save: the bytes written in full to a temporary file
// beside the target (its name, a point and six letters, as the leftover
// clean-up knows it), synced and closed, so that a run may hold any number
// of them. commit() renames it over the target; dropped uncommitted, the
// temporary file is removed and the target stays as it was. Saves of several
// files are thus written first and renamed after. A target that is a link
// to a file is saved through: path() is the file linked to.
class StagedSave {
public:
    StagedSave(StagedSave&&) noexcept;
    StagedSave& operator=(StagedSave&&) noexcept;
    ~StagedSave();

    const QString& path() const { return m_path; }
    // The temporary file, until the save is committed.
    const QString& temporary() const { return m_temporary; }
    // Puts the new file in place. Throws OdovaError when the rename fails.
    void commit();
    // Keeps the temporary file when the save is dropped: a commit journal
    // names it, for the next start to rename (commitTogether).
    void leaveForJournal() { m_temporary.clear(); }

private:
    friend StagedSave stageAtomicSave(const QString& path, const QByteArray& bytes);
    StagedSave(const QString& path, const QString& temporary);

    QString m_path;
    QString m_temporary; // empty once committed
};

// Renames a file over another in one step (a staged save's commit).
// Throws OdovaError when it fails.
void renameOver(const QString& from, const QString& to);

// A rename reaches the disk only with its directory: syncs the directory
// holding the file. Throws OdovaError when it cannot.
void syncDirectoryOf(const QString& path);

// The writing half of saveAtomically(), for saves that must all succeed or
// all leave their targets alone. The new file takes the target's
// permissions. Throws OdovaError, leaving no file behind; a target that is
// no file, or a link to anything but a file, is refused before anything is
// written.
StagedSave stageAtomicSave(const QString& path, const QByteArray& bytes);

// Writes the bytes to a temporary file, flushes it to disk and renames it
// over the target, so a failed save leaves the previous file whole; then
// syncs the directory, so the rename is on disk too. Throws OdovaError when
// the file cannot be written or synced.
void saveAtomically(const QString& path, const QByteArray& bytes);

} // namespace odova
