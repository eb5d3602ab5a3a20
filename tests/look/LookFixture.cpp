// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "LookFixture.h"

#include "core/Categories.h"
#include "setup/Setup.h"
#include "statistics/Statistics.h"
#include "vehicles/ChooseVehicle.h"
#include "vehicles/VehicleListFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace odova::test {

namespace {

// Builds the program's windows over known data so that tests can judge their look. The constructor
// writes settings and a vehicle file and enters alerts and fuel rows through the main window's own
// controls; open then brings up one window by name, shown and painted. A PaletteScope around these
// steps runs them under another palette such as darkPalette, and keepGrab stores an image of the
// result when a folder is set.
constexpr char kNavy[] = "8388608";

QString daysFromToday(int days)
{
    // Dates count from today, so the first alert is due on whatever day the tests run.
    return QDate::currentDate().addDays(days).toString(QStringLiteral("M/d/yyyy"));
}

void click(QWidget& window, const QString& name)
{
    auto* button = window.findChild<QAbstractButton*>(name);
    // qFatal ends the program, so a missing control stops the run here and the pointer below is
    // never null.
    if (!button)
        qFatal("no control %s", qPrintable(name));
    button->click();
}

// Shown, laid out and painted, as after the window opens.
QWidget& shown(QWidget& window)
{
    window.show();
    // Handles the pending layout and paint events, so that sizes and colours are settled before
    // the caller looks at them.
    QCoreApplication::processEvents();
    return window;
}

} // namespace

LookFixture::LookFixture()
    : main(category::Alerts, {{entry::AccentColour, QString::fromLatin1(kNavy)},
                              {entry::StartDate, QStringLiteral("1/1/2020")}})
{
    // The titles as the program's start gives them, for the Setup window.
    for (int category = 1; category <= category::LastExpense; ++category)
        main.state.settings.setEntry(entry::FirstCategoryTitle + category - 1,
                                     categoryTitle(main.state.settings, category));
    main.dir.write("ODOVA-VL.DAT", vehicleListFile({{"My Car", "1/1/2020", "12000", "Mile", "CAR"},
                                                    {"Blue Van", "1/1/2021", "500", "Mile", "VAN"}}));
    main.type(1, 1, daysFromToday(0));
    main.type(1, 3, QStringLiteral("tyres"));
    main.type(2, 1, daysFromToday(30));
    main.type(2, 3, QStringLiteral("oil"));
    click(*main.window, QStringLiteral("BButton0")); // Save
    // The alert rows are saved by the click above before the window leaves their category.
    main.window->SelectCategory(category::Fuel);
    main.type(1, 1, daysFromToday(-40));
    main.type(1, 2, QStringLiteral("12000"));
    main.type(1, 3, QStringLiteral("12310"));
    main.type(1, 4, QStringLiteral("18.50"));
    main.type(1, 5, QStringLiteral("1.199"));
    // Column 2 is typed for the first row only. Column 3 goes from 12310 to 12620, a step of 310,
    // the same as from 12000 to 12310 in the first row.
    main.type(2, 1, daysFromToday(-10));
    main.type(2, 3, QStringLiteral("12620"));
    main.type(2, 4, QStringLiteral("20.00"));
    main.type(2, 5, QStringLiteral("1.250"));
    click(*main.window, QStringLiteral("BButton0"));
}

// Defined here because the header only forward-declares QDialog, and unique_ptr needs the full
// type to delete it. Members go in reverse order, so the dialog is destroyed before the main
// window it was given.
LookFixture::~LookFixture() = default;

QStringList LookFixture::windows()
{
    return {QStringLiteral("main window Fuel"),   QStringLiteral("main window Alerts"),
            QStringLiteral("vehicle list"),       QStringLiteral("setup"),
            QStringLiteral("statistics summary"), QStringLiteral("statistics annual"),
            QStringLiteral("statistics fuel")};
}

// Each dialog opened replaces the one held before, so a reference to an earlier dialog is dead
// after the next such call; the main window stays the same object. A name that matches none of the
// tests opens the statistics.
QWidget& LookFixture::open(const QString& which)
{
    if (which.startsWith(QLatin1String("main window"))) {
        main.window->SelectCategory(which.endsWith(QLatin1String("Alerts")) ? category::Alerts
                                                                            : category::Fuel);
        return shown(*main.window);
    }
    if (which == QLatin1String("vehicle list")) {
        dialog = std::make_unique<ChooseVehicle>(main.state, main.window.get());
        click(*dialog, QStringLiteral("ALight")); // the name cells take the alert colours
        return shown(*dialog);
    }
    if (which == QLatin1String("setup")) {
        dialog = std::make_unique<Setup>(main.state, main.window.get());
        return shown(*dialog);
    }
    dialog = std::make_unique<Statistics>(main.state, main.window.get());
    shown(*dialog);
    click(*dialog, QStringLiteral("ReCalcButton"));
    const int view = which.endsWith(QLatin1String("summary"))  ? 1
                     : which.endsWith(QLatin1String("annual")) ? 2
                                                               : 3;
    // The views are the buttons MainOB1 to MainOB3; "statistics annual" clicks MainOB2. The
    // figures are recalculated first, and the last call to shown lets the chosen view paint.
    click(*dialog, QStringLiteral("MainOB%1").arg(view));
    return shown(*dialog);
}

QPalette darkPalette()
{
    // The two colours are button and window; Qt derives the other roles from them, and the lines
    // below replace those that matter here.
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    const QColor light(230, 230, 230);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, light);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    // setColor without a group sets all groups, so the disabled colours must come after the light
    // ones or they would be overwritten.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

// The old palette is read in the initializer, before the body replaces it. Nested scopes must end
// in reverse order to bring back the first one.
PaletteScope::PaletteScope(const QPalette& palette) : before(QApplication::palette())
{
    QApplication::setPalette(palette);
}

PaletteScope::~PaletteScope()
{
    QApplication::setPalette(before);
}

void keepGrab(const QImage& grab, const QString& name)
{
    const QString folder = qEnvironmentVariable("ODOVA_LOOK_GRABS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // The name is copied because replace changes its string in place; "main window Fuel" is saved
    // as main-window-Fuel.png.
    grab.save(QDir(folder).filePath(QString(name).replace(QLatin1Char(' '), QLatin1Char('-')) +
                                    QStringLiteral(".png")));
}

} // namespace odova::test
