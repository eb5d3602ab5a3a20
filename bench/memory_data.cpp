// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// Fills a data directory with a full vehicle for the memory comparison: the
// vehicle CAR with 2000 rows in each of its nine categories, and settings
// that start the main program with its Fuel table.
#include "FuelFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir target(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    const odova::bench::FuelFixture fixture;
    QStringList copies{QStringLiteral("ODOVA-DF.DAT")};
    for (int category = 1; category <= 9; ++category)
        copies << QStringLiteral("CAR.V-%1").arg(category);
    for (const QString& name : copies) {
        const QString source = name == QLatin1String("ODOVA-DF.DAT") ? name : QStringLiteral("CAR.V-1");
        if (!QFile::copy(source, target.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target.filePath(name)));
            return 1;
        }
    }
    return 0;
}
