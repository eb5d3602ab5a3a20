// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace odova {

// Where the data files live: "--data-dir DIR" on the command line, else the
// environment variable ODOVA_DATA_DIR, else the user's standard application
// data folder.
QString chooseDataDirectory(const QStringList& arguments, const QProcessEnvironment& environment);

// True when the path is the root of a file system.
bool isRootDirectory(const QString& path);

// Creates the directory when missing and makes it the current directory, so
// every data file name is relative to it. False when either step fails.
bool enterDataDirectory(const QString& path);

} // namespace odova
