// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "DrawnCaptions.h"
#include "LookFixture.h"
#include "core/ui/WindowPlacement.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

// The scale the run was started with: QT_SCALE_FACTOR, read before the
// application was made.
double startedScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// The logical DPI the run was started with: QT_FONT_DPI where scaling is
// off, else 96 at any scale.
double startedDpi()
{
    bool ok = false;
    const double dpi = qEnvironmentVariable("QT_FONT_DPI").toDouble(&ok);
    return ok && qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == QLatin1String("0") ? dpi : 96.0;
}

} // namespace

// Every window opened from the main window shows each caption and label
// whole, at the scale and logical DPI of the run (CTest runs it at scale 1
// and 2, and at 192 DPI unscaled).
class TestCaptionsFit : public QObject {
    Q_OBJECT
private slots:
    void noCaptionIsClipped_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : test::LookFixture::windows())
            QTest::newRow(qPrintable(window)) << window;
    }
    void noCaptionIsClipped()
    {
        QFETCH(QString, window);
        test::LookFixture fixture;
        QWidget& shown = fixture.open(window);
        QCOMPARE(shown.devicePixelRatioF(), startedScale());
        QCOMPARE(logicalDpiOf(shown), startedDpi());
        test::keepGrab(shown.grab().toImage(),
                       QStringLiteral("%1-scale%2-dpi%3").arg(window).arg(startedScale()).arg(startedDpi()));
        const QList<test::DrawnCaption> captions = test::visibleCaptions(shown);
        QVERIFY(captions.size() > 5);
        QStringList clipped;
        for (const test::DrawnCaption& caption : captions)
            if (const QString how = caption.clipping(); !how.isEmpty())
                clipped << caption.describe() + QStringLiteral(": ") + how;
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        QVERIFY2(fixture.main.responder.messages().isEmpty(),
                 qPrintable(fixture.main.responder.texts().join('\n')));
    }
};

ODOVA_TEST(TestCaptionsFit)
#include "tst_CaptionsFit.moc"
