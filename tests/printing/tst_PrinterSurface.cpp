// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Settings.h"
#include "printing/PrinterFont.h"
#include "printing/PrinterSurface.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QTest>

using namespace odova;

namespace {

// Digits, slashes, lower-case letters and wide capitals together, so a font with other character
// widths should give a different total in textWidth().
const QString kWideText = "12/31/1999 Wednesday MMWW";

struct PdfPrinter {
    PdfPrinter() { printer.setOutputFormat(QPrinter::PdfFormat); }
    QPrinter printer{QPrinter::HighResolution};
};

} // namespace

// The printer font on a real printer surface: the families it takes, and
// in which installed font it prints them.
class TestPrinterSurface : public QObject {
    Q_OBJECT
private slots:
    void familiesTaken_data()
    {
        QTest::addColumn<QString>("family");
        // An empty printedIn does double duty: it marks the row as refused and selects the branch
        // that expects the font to stay as it was.
        QTest::addColumn<QString>("printedIn"); // empty: refused
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
        QTest::newRow("installed") << "DejaVu Serif"
                                   << "DejaVu Serif";
        // fontconfig offers only its generic fallbacks, of other widths.
        QTest::newRow("unknown") << "No Such Family"
                                 << "";
    }
    void familiesTaken()
    {
        QFETCH(QString, family);
        QFETCH(QString, printedIn);
        // With the named family installed, the surface need not turn to the substitute, and the
        // QFontInfo check below would not hold. The "installed" row has equal names and so is not
        // skipped here.
        if (family != printedIn && QFontDatabase::hasFamily(family))
            QSKIP("the family itself is installed here");
        if (!printedIn.isEmpty())
            QVERIFY2(QFontDatabase::hasFamily(printedIn), "scripts/install-deps installs it");
        PdfPrinter pdf;
        PrinterSurface surface(pdf.printer);
        // Read before the call, so that a refused name can be shown to leave the earlier font name
        // in place.
        const QString before = surface.fontName();
        QCOMPARE(surface.setFontName(family), !printedIn.isEmpty());
        // A substituted family keeps the name it was asked for: after "Arial", fontName() is still
        // "Arial" while QFontInfo reports "Liberation Sans".
        QCOMPARE(surface.fontName(), printedIn.isEmpty() ? before : family);
        if (printedIn.isEmpty())
            return;
        QCOMPARE(QFontInfo(surface.font()).family(), printedIn);
        // A second surface on the same printer takes the installed family by its own name; equal
        // widths show that asking for the substituted name changes nothing in the measuring.
        PrinterSurface direct(pdf.printer);
        QVERIFY(direct.setFontName(printedIn));
        QCOMPARE(surface.textWidth(kWideText), direct.textWidth(kWideText));
    }

    // The family the settings start with prints without a notice and keeps
    // its name in the settings.
    void defaultFamilyNeedsNoNotice()
    {
        if (QFontDatabase::hasFamily("Arial"))
            QSKIP("Arial itself is installed here");
        // Stands before applyPrinterFont(), so that a notice raised there would be in texts().
        test::ScriptedResponder responder;
        Settings settings;
        PdfPrinter pdf;
        PrinterSurface surface(pdf.printer);
        // The settings are new and no font is set in them, so the family applied is the one they
        // start with.
        applyPrinterFont(settings, surface, SizeFallbackWording::DefaultFontSize);
        QCOMPARE(responder.texts(), QStringList());
        QCOMPARE(settings.entry(65), QString("Arial"));
        QCOMPARE(surface.fontName(), QString("Arial"));
        QCOMPARE(QFontInfo(surface.font()).family(), QString("Liberation Sans"));
    }
};

ODOVA_TEST(TestPrinterSurface)
#include "tst_PrinterSurface.moc"
