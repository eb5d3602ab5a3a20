// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ScreenshotVehicle.h"

#include "graphs/GraphFixture.h"
#include "graphs/GraphWindow.h"
#include "graphs/GraphsProgram.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "testsupport/Controls.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace odova;
using test::child;
using test::click;

namespace {

// The size of the main and graph windows in the pictures: 16:10, as
// software centres show them.
const QSize kWindowSize(1000, 625);
const QString kSourceDir = QStringLiteral(ODOVA_SOURCE_DIR);
const QString kHomepage = QStringLiteral(ODOVA_HOMEPAGE);

// A window drawn whole: the expected size, and more than a few colours, none
// of them filling nearly all of it (as the ground of a window showing only
// its menu bar would).
void checkDrawn(const QImage& image, QSize size)
{
    QCOMPARE(image.size(), size);
    QHash<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++colours[image.pixel(x, y)];
    QVERIFY2(colours.size() >= 16, qPrintable(QString::number(colours.size())));
    int largest = 0;
    for (const int count : std::as_const(colours))
        largest = std::max(largest, count);
    QVERIFY(largest < image.width() * image.height() * 95 / 100);
}

QImage shot(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The screenshots of the AppStream file: each image's address and size, in
// their order.
struct ListedImage {
    QString url;
    QSize size;
    bool captioned = false;
};

QList<ListedImage> listedImages(QString* homepage)
{
    QFile file(kSourceDir + QStringLiteral("/data/" ODOVA_APP_ID ".metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<ListedImage> images;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"url" && xml.attributes().value("type") == u"homepage") {
            *homepage = xml.readElementText();
        } else if (xml.name() == u"screenshot") {
            images << ListedImage{};
        } else if (xml.name() == u"caption" && !images.isEmpty()) {
            images.last().captioned = !xml.readElementText().isEmpty();
        } else if (xml.name() == u"image" && !images.isEmpty()) {
            images.last().size =
                QSize(xml.attributes().value("width").toInt(), xml.attributes().value("height").toInt());
            images.last().url = xml.readElementText();
        }
    }
    return images;
}

} // namespace

// The pictures of the software centre's page, taken of the real windows on
// a year of one vehicle's records: the main window's Fuel table, the
// statistics of that year, and a graph. They are written to
// ODOVA_SCREENSHOT_DIR (scripts/screenshots writes data/screenshots, which
// the AppStream file lists under the homepage's address).
class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_out = qEnvironmentVariable("ODOVA_SCREENSHOT_DIR", m_scratch.path());
        QVERIFY(QDir().mkpath(m_out));
        m_highest = test::writeScreenshotVehicle(m_dir);
    }

    void mainWindow()
    {
        MainProgram program;
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", m_dir.path()}));
        program.window()->resize(kWindowSize);
        QCOMPARE(program.window()->windowTitle(), QString("Odova: Fuel For Family Car"));
        // The year's last fill-ups, the last one's date the current cell.
        CategoryGrid* grid = program.window()->grid();
        grid->setCurrentIndex(grid->model()->index(25, 0));
        grid->scrollTo(grid->model()->index(1, 0), QAbstractItemView::PositionAtTop);
        keep(QStringLiteral("main-window"), shot(*program.window()), kWindowSize);
    }

    void statistics()
    {
        MainProgram program;
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", m_dir.path()}));
        QImage image;
        m_modals.onOpen("Statistics", [this, &image](QDialog& window) {
            const QStringList range{"1/1/2025", "12/31/2025", "24000", QString::number(m_highest)};
            for (int box = 1; box <= 4; ++box)
                child<QLineEdit>(&window, QString("TextBox%1").arg(box))->setText(range[box - 1]);
            click(&window, "ReCalcButton");
            image = shot(window);
            window.hide();
        });
        program.window()->findChild<QAction*>("MStats")->trigger();
        QVERIFY(!image.isNull());
        keep(QStringLiteral("statistics"), image, image.size());
    }

    void graph()
    {
        m_modals.onOpen("ChooseGraph", [](QDialog& selection) {
            test::createGraph(selection, 3, "1/1/2025", "12/31/2025");
        });
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(m_dir.path())));
        program.window()->resize(kWindowSize);
        keep(QStringLiteral("graph"), shot(*program.window()), kWindowSize);
    }

    // The AppStream file lists the pictures in this order under the
    // homepage's address, each with its size and a caption, and the copies
    // kept in the repository have those sizes (a window whose layout
    // changed needs new pictures: scripts/screenshots).
    void listedInTheAppStreamFile()
    {
        QString homepage;
        const QList<ListedImage> listed = listedImages(&homepage);
        QCOMPARE(homepage, kHomepage);
        QCOMPARE(listed.size(), m_kept.size());
        for (int i = 0; i < listed.size(); ++i) {
            const QString name = m_kept[i].first;
            QCOMPARE(listed[i].url,
                     kHomepage + QStringLiteral("screenshots/") + name + QStringLiteral(".png"));
            QCOMPARE(listed[i].size, m_kept[i].second);
            QVERIFY2(listed[i].captioned, qPrintable(name));
            const QImage kept(kSourceDir + QStringLiteral("/data/screenshots/") + name +
                              QStringLiteral(".png"));
            QCOMPARE(kept.size(), m_kept[i].second);
        }
        const QStringList files =
            QDir(kSourceDir + QStringLiteral("/data/screenshots")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), m_kept.size());
    }

private:
    // Written before it is checked, so a failed picture can be looked at.
    void keep(const QString& name, const QImage& image, QSize size)
    {
        QVERIFY(image.save(m_out + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG", 0));
        checkDrawn(image, size);
        QCOMPARE(m_responder.texts(), QStringList());
        if (!QTest::currentTestFailed())
            m_kept << qMakePair(name, size);
    }

    QTemporaryDir m_scratch;
    QString m_out;
    test::TempDataDir m_dir;
    test::ScriptedResponder m_responder;
    test::ModalRecorder m_modals;
    int m_highest = 0;
    QList<QPair<QString, QSize>> m_kept;
};
ODOVA_TEST(TestScreenshots)
#include "tst_Screenshots.moc"
