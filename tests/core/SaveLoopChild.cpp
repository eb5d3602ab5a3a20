// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "SaveLoopVersions.h"

#include <QDir>
#include <cstdio>

// Saves one data file over and over, each save another version, until it is
// killed: "save_loop_child DIR NAME". Prints a line once the first save is
// done, so the file exists whole before the first kill.
int main(int argc, char** argv)
{
    if (argc != 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    const QString name = QString::fromLocal8Bit(argv[2]);
    const std::vector<odova::RecordWriter> versions = odova::test::saveLoopVersions();
    for (std::size_t i = 0;; ++i) {
        versions[i % versions.size()].save(name);
        if (i == 0) {
            std::puts("saved");
            std::fflush(stdout);
        }
    }
}
