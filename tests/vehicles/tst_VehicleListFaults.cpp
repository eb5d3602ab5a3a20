// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "VehicleListFixture.h"
#include "core/Regional.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/WriteFault.h"
#include "vehicles/VehicleList.h"

#include <QTest>

using namespace odova;

static const QDate kToday(2027, 1, 3);
using test::WriteFault;

namespace {

constexpr VehicleColumnWidths kWidths{25.5, 12, 12, 6, 8};

} // namespace

// The vehicle list file written on a full disk or in a read-only data
// directory, when the list is saved and when a missing list is made at its
// first load: whatever lay there stays byte for byte, nothing is left
// beside it, the failure is reported and neither call passes for done.
class TestVehicleListFaults : public QObject {
    Q_OBJECT
private slots:

    void failedWriteLeavesTheDirectory_data()
    {
        QTest::addColumn<bool>("listExists");
        QTest::addColumn<WriteFault>("fault");
        QTest::newRow("saved list, full disk") << true << WriteFault::FileSizeLimit;
        QTest::newRow("saved list, read-only directory") << true << WriteFault::ReadOnlyDirectory;
        QTest::newRow("first list, full disk") << false << WriteFault::FileSizeLimit;
        QTest::newRow("first list, read-only directory") << false << WriteFault::ReadOnlyDirectory;
    }
    void failedWriteLeavesTheDirectory()
    {
        QFETCH(bool, listExists);
        QFETCH(WriteFault, fault);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        if (listExists)
            dir.write(kVehicleListFile, test::vehicleListFile({{"Ford", "1/1/2024", "100", "Mile", "FORD"}}));
        const QMap<QString, QByteArray> before = test::directoryContents(dir.path());
        VehicleList list;
        list.setCell(1, VehicleList::Name, "Changed");
        VehicleColumnWidths widths = kWidths;
        {
            test::InjectedWriteFault injected(fault, dir.path());
            if (listExists)
                QVERIFY(!SaveVehicleList(list, widths, kToday));
            else
                QCOMPARE(LoadVehicleList(list, widths, kToday), VehicleListLoad::Failed);
        }
        QCOMPARE(test::directoryContents(dir.path()), before);
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY2(responder.texts()[0].startsWith(
                     test::faultReportStart("Error saving vehicle list to disk", fault)),
                 qPrintable(responder.texts()[0]));
        QCOMPARE(responder.messages()[0].caption, QString("Odova Error"));
    }
};
ODOVA_TEST(TestVehicleListFaults)
#include "tst_VehicleListFaults.moc"
