// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DataFolderLock.h"

#include <QDir>
#include <cstdio>
#include <unistd.h>

// Holds a data folder's lock until it is killed: "lock_holder_child DIR".
// Prints a line once the lock is held.
int main(int argc, char** argv)
{
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    odova::DataFolderLock lock;
    if (lock.take() != odova::DataFolderLock::Taken)
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
