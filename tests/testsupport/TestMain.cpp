// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/TestRegistry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

// Runs every registered test class. "-class Name" limits the run to the
// classes named; all other arguments go to QtTest.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    app.setQuitOnLastWindowClosed(false);

    QStringList wanted;
    QStringList passOn{QString::fromLocal8Bit(argv[0])};
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-class") && i + 1 < args.size())
            wanted << args[++i];
        else
            passOn << args[i];
    }

    int failures = 0;
    for (const auto& entry : odova::test::testRegistry()) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(entry.name)))
            continue;
        auto object = entry.make();
        failures += QTest::qExec(object.get(), passOn);
    }
    return failures == 0 ? 0 : 1;
}
