// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ScreenshotVehicle.h"

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/Regional.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "graphs/GraphFixture.h"
#include "testsupport/TempDataDir.h"

#include <QDate>

namespace odova::test {

namespace {

// Shared by the first fill-up and the vehicle's entry in the settings, so that the records begin
// where the vehicle does.
constexpr int kStartReading = 24000;

// A fill-up every two weeks of 2025, the distances, efficiencies and prices
// varying as a real year's do.
QList<QStringList> fillups()
{
    QList<QStringList> rows;
    int reading = kStartReading;
    QDate date(2025, 1, 4);
    // 26 steps of 14 days run from 4 January to 20 December, all within 2025.
    for (int i = 0; i < 26; ++i, date = date.addDays(14)) {
        // Remainders instead of random numbers give the same records in each run. The distances
        // stay between 280 and 369: 280, 317, 354, then 280 + 111 % 90 = 301.
        const int distance = 280 + (i * 37) % 90;
        // The extra 1.5 covers the fill-ups from 24 May to 13 September.
        const double mpg = 27.5 + (i * 13 % 10) * 0.55 + (i >= 10 && i <= 18 ? 1.5 : 0.0);
        const double price = 3.099 + (i * 7 % 9) * 0.041;
        // Derived from the other three, so the row agrees with itself: 280 / 27.5 * 3.099 gives
        // "31.55" for the first.
        const double cost = distance / mpg * price;
        const QString note = i == 13 ? "Holiday trip" : i == 21 ? "Winter tyres on" : "";
        rows << QStringList{storedDateText(date),
                            QString::number(reading),
                            QString::number(reading + distance),
                            QString::number(cost, 'f', 2),
                            QString::number(price, 'f', 3),
                            note};
        // Each row starts at the reading where the one before it ended.
        reading += distance;
    }
    return rows;
}

void writeSettings(int highestReading)
{
    AppState state;
    const QStringList vehicle{"CAR", "Family Car", QString::number(kStartReading), "1/1/2025", "Mile"};
    for (int item = 0; item < vehicle.size(); ++item) {
        // The five values go into consecutive entries, once from BaseName and once from
        // LastBaseName, so the order of the list matters.
        state.settings.setEntry(entry::BaseName + item, vehicle[item]);
        state.settings.setEntry(entry::LastBaseName + item, vehicle[item]);
    }
    state.settings.setEntry(entry::HighestReading, QString::number(highestReading));
    state.settings.setEntry(entry::StartVehicle, "1");
    state.settings.setEntry(entry::StartCategory, "1");
    state.settings.setEntry(entry::HideAboutAtStart, "1");
    // The last fill-up ends at 32415. The alert at 32800 is 385 away and so within 500; the one at
    // 36000 is not.
    state.settings.setEntry(entry::WarningDistance, "500");
    state.settings.setEntry(entry::AccentColour, QString::number(0x800000)); // navy, as Windows numbers it
    SaveSettings(state);
}

} // namespace

int writeScreenshotVehicle(const TempDataDir& dir)
{
    // The fill-ups come first because the settings and the header of each file need their highest
    // reading.
    const QList<QStringList> fuel = fillups();
    const int highest = fuel.last()[2].toInt();
    writeSettings(highest);
    // 32800 repeats the nearer alert in CAR.V-9; change both together.
    const QStringList header{QString::number(highest), "32800", kNoDueDate};
    dir.write("CAR.V-1", vehicleFile(fuel, header));
    dir.write("CAR.V-2",
              vehicleFile({{"2/14/2025", "25210", "Oil and filter change", "Main Street Garage", "54.90"},
                           {"6/20/2025", "28050", "Tyre rotation", "Main Street Garage", "35.00"},
                           {"9/5/2025", "30420", "Oil and filter change", "Main Street Garage", "56.40"}},
                          header));
    dir.write("CAR.V-3",
              vehicleFile({{"4/2/2025", "26300", "Wiper motor", "Quick Fix Auto", "187.35"}}, header));
    dir.write("CAR.V-4", vehicleFile({{"1/15/2025", "Annual policy", "842.00"}}, header));
    dir.write("CAR.V-5", vehicleFile({{"3/1/2025", "Registration renewal", "128.50"}}, header));
    dir.write("CAR.V-7",
              vehicleFile({{"5/10/2025", "Wash and wax", "24.00"}, {"10/18/2025", "Wash", "12.00"}}, header));
    dir.write(
        "CAR.V-9",
        vehicleFile({{"", "32800", "Oil and filter change"}, {"", "36000", "Timing belt check"}}, header));
    return highest;
}

} // namespace odova::test
