// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/Settings.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "vehicles/VehicleAlerts.h"
#include "vehicles/VehicleList.h"

#include <QTest>

using namespace odova;

namespace {

const QDate kToday(2026, 6, 1);

// A data file: its header, then rows enough to pass the bytes a header is
// read from, whose dates and readings would fire every alert if counted.
QByteArray dataFile(const QByteArray& header)
{
    QByteArray file = header + "\r\n";
    for (int row = 1; row <= 80; ++row)
        file += "\"1/" + QByteArray::number(row % 28 + 1) + "/2000\"," + QByteArray::number(90000 + row) +
                ",\"oil and filter\",\"\",\"\",\"\"\r\n";
    return file;
}

struct Vehicle {
    const char* base;
    QByteArray fuelHeader;   // empty: no Fuel file
    QByteArray alertsHeader; // empty: no Alerts file
};

} // namespace

// The alert state of every listed vehicle, from the alert summaries in the
// headers of its Fuel and Alerts files, as the list's name cells show it.
class TestVehicleAlerts : public QObject {
    Q_OBJECT
private slots:
    void statesFromTheFileHeaders()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        const std::vector<Vehicle> vehicles{
            {"DUE", "\"10000\",\"\",\"\"", "\"\",\"\",\"5/1/2026\""},        // due by date
            {"SOON", "\"10000\",\"\",\"\"", "\"\",\"\",\"6/20/2026\""},      // within the warning days
            {"NEAR", "\"14800\",\"\",\"\"", "\"\",\"15000\",\"\""},          // within the warning distance
            {"OVER", "\"15000\",\"\",\"\"", "\"\",\"15000\",\"12/1/2026\""}, // due by reading
            {"CALM", "\"10000\",\"\",\"\"", "\"\",\"20000\",\"12/1/2026\""}, // neither
            {"BARE", "", ""},                                                // no files
            {"ODD", "\"10000\",\"\",\"\"",
             "\"\xC3\xA9\",\"15000\",\"5/1/2026\""}, // not ASCII: whole file read
        };
        VehicleList list;
        for (std::size_t i = 0; i < vehicles.size(); ++i) {
            const int row = int(i) + 1;
            list.setCell(row, VehicleList::Name, QString::fromLatin1(vehicles[i].base).toLower());
            list.setCell(row, VehicleList::Type, "Mile");
            list.setCell(row, VehicleList::FileName, vehicles[i].base);
            if (!vehicles[i].fuelHeader.isEmpty())
                dir.write(QString::fromLatin1(vehicles[i].base) + ".V-1", dataFile(vehicles[i].fuelHeader));
            if (!vehicles[i].alertsHeader.isEmpty())
                dir.write(QString::fromLatin1(vehicles[i].base) + ".V-9", dataFile(vehicles[i].alertsHeader));
        }
        AppState state;
        Settings& settings = state.settings;
        settings.setEntry(entry::WarningDays, "30");
        settings.setEntry(entry::WarningDistance, "500");
        settings.setEntry(entry::LastBaseName, "CALM");
        settings.setEntry(entry::BaseName, "CALM");
        settings.setEntry(entry::AlertState, "0");

        VehicleAlertStates states{};
        EvaluateListAlerts(state, list, states, kToday);
        const std::vector<int> expected{1, 2, 2, 1, 0, 0, 1};
        QCOMPARE(std::vector<int>(states.begin(), states.begin() + qsizetype(expected.size())), expected);
        QVERIFY(std::all_of(states.begin() + qsizetype(expected.size()), states.end(),
                            [](int s) { return s == 0; }));
        // The current vehicle's summary is its own again.
        QCOMPARE(settings.entry(entry::BaseName), QString("CALM"));
        QCOMPARE(settings.entry(entry::LowestDueReading), QString("20000"));
        QCOMPARE(settings.entry(entry::AlertState), QString("0"));
        QVERIFY(responder.messages().isEmpty());
    }
};
ODOVA_TEST(TestVehicleAlerts)
#include "tst_VehicleAlerts.moc"
