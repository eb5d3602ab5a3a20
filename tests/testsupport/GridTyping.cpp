// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/GridTyping.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

namespace odova::test {

namespace {

// The open editor, else the grid itself.
QWidget* keyTarget(QAbstractItemView* grid)
{
    for (QLineEdit* line : grid->findChildren<QLineEdit*>())
        if (line->isVisible())
            return line;
    return grid;
}

} // namespace

void typeIntoGrid(QAbstractItemView* grid, int row, int column, const QString& text, bool commit)
{
    grid->setCurrentIndex(grid->model()->index(row - 1, column - 1));
    for (const QChar c : text)
        QTest::keyClicks(keyTarget(grid), QString(c));
    QWidget* target = keyTarget(grid);
    if (!commit || target == grid)
        return;
    QTest::keyClick(target, Qt::Key_Return);
    // The grid commits an edit ended with Enter from its event loop.
    QTRY_VERIFY(keyTarget(grid) == grid);
}

} // namespace odova::test
