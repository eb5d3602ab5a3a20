// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Categories.h"
#include "core/ui/ProgramIdentity.h"
#include "graphs/GraphState.h"
#include "graphs/GraphWindow.h"
#include "main_window/MainWindowFixture.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/TestRegistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace odova;

namespace {

const QString kAppId = QStringLiteral(ODOVA_APP_ID);

QImage drawn(const QIcon& icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icon the desktop gets from the window: the program's, drawn as the
// program draws it.
void checkWindowIcon(QWidget& window)
{
    window.show();
    QVERIFY(window.windowHandle());
    const QIcon icon = window.windowHandle()->icon();
    QVERIFY2(!icon.isNull(), qPrintable(window.objectName()));
    QCOMPARE(drawn(icon, 32), drawn(programIcon(), 32));
}

// The windows of a program opened from its menus, each checked while open.
void checkOpenedFromMenu(QWidget& window, const QString& item, const QString& opened)
{
    test::ModalRecorder modals;
    bool checked = false;
    modals.onOpen(opened, [&checked](QDialog& dialog) {
        checkWindowIcon(dialog);
        dialog.hide();
        checked = !QTest::currentTestFailed();
    });
    window.findChild<QAction*>(item)->trigger();
    QVERIFY2(checked, qPrintable(opened));
}

// An icon theme of one icon, this program's, in a scratch folder.
struct InstalledTheme {
    QTemporaryDir dir;
    QStringList previousPaths = QIcon::themeSearchPaths();
    QString previousTheme = QIcon::themeName();

    InstalledTheme()
    {
        const QString theme = dir.filePath(QStringLiteral("icons/hicolor"));
        QDir().mkpath(theme + QStringLiteral("/scalable/apps"));
        QFile index(theme + QStringLiteral("/index.theme"));
        index.open(QIODevice::WriteOnly);
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n"
                    "[scalable/apps]\nSize=64\nMinSize=1\nMaxSize=512\nType=Scalable\n");
        index.close();
        QFile::copy(QStringLiteral(":/icons/") + kAppId + QStringLiteral(".svg"),
                    theme + QStringLiteral("/scalable/apps/") + kAppId + QStringLiteral(".svg"));
        QIcon::setThemeSearchPaths({dir.filePath(QStringLiteral("icons"))});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    ~InstalledTheme()
    {
        QIcon::setThemeSearchPaths(previousPaths);
        QIcon::setThemeName(previousTheme);
    }
};

} // namespace

// Every window of both programs shows the program's icon, so task bars and
// window switchers show it under any desktop.
class TestWindowIcon : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { identifyProgram(); }

    // The icon built into the program draws at the sizes desktops ask for
    // (which needs Qt's SVG icon engine), and is not blank.
    void builtInIconDraws_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 32, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }
    void builtInIconDraws()
    {
        QFETCH(int, size);
        const QImage image = drawn(QIcon(QStringLiteral(":/icons/") + kAppId + QStringLiteral(".svg")), size);
        QCOMPARE(image.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
        QVERIFY2(opaque > size * size / 4, qPrintable(QString::number(opaque)));
    }

    void programIsNamedForItsDesktopEntry()
    {
        QCOMPARE(QApplication::desktopFileName(), kAppId);
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Odova"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("6.0"));
    }

    // Installed, the icon comes from the desktop's theme under the desktop
    // entry's name; else the built-in one stands in.
    void themedIconWhenInstalled()
    {
        {
            InstalledTheme theme;
            QCOMPARE(programIcon().name(), kAppId);
            QCOMPARE(drawn(programIcon(), 48),
                     drawn(QIcon(QStringLiteral(":/icons/") + kAppId + ".svg"), 48));
        }
        const QStringList previous = QIcon::themeSearchPaths();
        QTemporaryDir empty;
        QIcon::setThemeSearchPaths({empty.path()});
        const QIcon builtIn = programIcon();
        QIcon::setThemeSearchPaths(previous);
        QVERIFY(builtIn.name().isEmpty());
        QVERIFY(!drawn(builtIn, 48).isNull());
    }

    void mainProgramWindows()
    {
        test::MainWindowFixture fixture(category::Fuel);
        checkWindowIcon(*fixture.window);
        checkOpenedFromMenu(*fixture.window, QStringLiteral("MStats"), QStringLiteral("Statistics"));
        checkOpenedFromMenu(*fixture.window, QStringLiteral("MAbout"), QStringLiteral("About"));
        checkOpenedFromMenu(*fixture.window, QStringLiteral("MOpen"), QStringLiteral("ChooseVehicle"));
    }

    void graphsProgramWindows()
    {
        test::ScriptedResponder responder;
        GraphState state;
        GraphWindow window(state);
        checkWindowIcon(window);
        checkOpenedFromMenu(window, QStringLiteral("MGraphs"), QStringLiteral("ChooseGraph"));
        checkOpenedFromMenu(window, QStringLiteral("MAbout"), QStringLiteral("About"));
    }
};
ODOVA_TEST(TestWindowIcon)
#include "tst_WindowIcon.moc"
