// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ErrorReport.h"
#include "core/ui/MessageBoxPresenter.h"
#include "testsupport/TestRegistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

using namespace odova;

// The real message box: wide enough to show its caption whole, however
// short its text.
class TestMessageBoxPresenter : public QObject {
    Q_OBJECT
private slots:
    void captionIsNeverCut_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("program title") << programTitle();
        QTest::newRow("long caption") << "Odova - Windows Numerical Format Incompatibility";
    }
    void captionIsNeverCut()
    {
        QFETCH(QString, caption);
        QMessageBox box(QMessageBox::NoIcon, caption, "Invalid date entry", QMessageBox::Ok);
        // The message text is shorter than the long caption, so a box sized by its text alone
        // could cut the title. Widening comes before show, and the width is read only once the
        // window is exposed.
        widenForCaption(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Measured in the title bar's font, since the font of the box itself may give another
        // width. The box must leave 100 pixels beyond the caption.
        const int captionWidth =
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption);
        QVERIFY2(box.width() >= captionWidth + 100, qPrintable(QString::number(box.width())));
    }
};
ODOVA_TEST(TestMessageBoxPresenter)
#include "tst_MessageBoxPresenter.moc"
