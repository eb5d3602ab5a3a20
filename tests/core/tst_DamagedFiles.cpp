#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/SettingsFiles.h"
#include "testsupport/FolderSnapshot.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "vehicles/VehicleList.h"

#include <QTest>
#include <functional>

using namespace odova;

namespace {

using Load = std::function<void(AppState&)>;

// The loads of the program's files, by the file they read.
const QMap<QString, Load>& loads()
{
    static const QMap<QString, Load> all{
        {QStringLiteral("CAR.V-1"), [](AppState& state) { LoadAlertSummary(state); }},
        {QStringLiteral("CAR.V-9"), [](AppState& state) { LoadAlertSummary(state); }},
        {QStringLiteral("CAR.V-2"), [](AppState& state) { LoadCategory(state, 2); }},
        {kSettingsFile, LoadSettings},
        {kColumnWidthFile, LoadColumnWidths},
        {QStringLiteral("ODOVA-VL.DAT"),
         [](AppState&) {
             VehicleList list;
             VehicleColumnWidths widths{};
             LoadVehicleList(list, widths);
         }},
    };
    return all;
}

QByteArray quoted(const QByteArray& item)
{
    return '"' + item + '"';
}

QByteArray records(int count, const QByteArray& record)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += record + "\r\n";
    return bytes;
}

// Settings entries that stand for what a run holds before the load.
const QMap<int, QString> kHeld{{entry::HighestReading, "12000"},
                               {entry::LowestDueReading, "15000"},
                               {entry::EarliestDueDate, "7/1/2026"},
                               {100, "held"}};

} // namespace

// A damaged file is an error of that file, told at its load: nothing of it
// reaches the settings or another file, and the load leaves the data folder
// byte for byte as it was, but for a copy of damaged settings, which the
// exit writes over.
class TestDamagedFiles : public QObject {
    Q_OBJECT
private slots:
    void damagedFileIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("copy"); // a copy of the damaged file kept beside it

        const QByteArray huge(1 << 20, '9');
        const QByteArray longText((1 << 16) + 1, 'x');
        const QString tooLong = "An item of the file is longer than Odova writes: the file is damaged";
        const QByteArray row = ",\"\",\"\",\"\",\"\",\"\"";
        QTest::newRow("fuel header, one long line")
            << "CAR.V-1" << huge << "Error loading alert data:  " + tooLong << "";
        QTest::newRow("fuel header, a reading too long")
            << "CAR.V-1" << quoted(QByteArray(33, '1')) + ",\"\",\"\"\r\n"
            << "Error loading alert data:  " + tooLong << "";
        QTest::newRow("alerts header, a due date too long")
            << "CAR.V-9"
            << "\"\",\"9999999\"," + quoted(QByteArray(41, '1')) + "\r\n"
            << "Error loading alert data:  " + tooLong << "";
        QTest::newRow("table row, a cell too long") << "CAR.V-2"
                                                    << "\"\",\"\",\"\"\r\n" + quoted(longText) + row + "\r\n"
                                                    << "Error loading data:  " + tooLong << "";
        QTest::newRow("settings, an entry too long")
            << kSettingsFile << quoted(longText) + "\r\n" + records(149, "\"\"")
            << "Error loading default settings:  " + tooLong << "ODOVA-DF.DAT.damaged";
        QTest::newRow("column widths, a width too long")
            << kColumnWidthFile << QByteArray(33, '1') + "\r\n" + records(18, "10,10,10,10,10,10,10,10,10")
            << "Error loading column widths:  " + tooLong << "";
        QTest::newRow("vehicle list, a width too long")
            << "ODOVA-VL.DAT" << QByteArray(33, '1') + ",,,,\r\n" + records(200, ",,,,")
            << "Error loading vehicle list:  " + tooLong << "";
        QTest::newRow("vehicle list, a name too long")
            << "ODOVA-VL.DAT"
            << ",,,,\r\n" + quoted(longText) + ",,,,\r\n" + records(199, ",,,,")
            << "Error loading vehicle list:  " + tooLong << "";
    }
    void damagedFileIsReportedAndChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, report);
        QFETCH(QString, copy);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        dir.write(file, bytes);
        AppState state;
        state.settings.setEntry(entry::BaseName, "CAR");
        for (auto held = kHeld.begin(); held != kHeld.end(); ++held)
            state.settings.setEntry(held.key(), held.value());
        QMap<QString, QByteArray> expected = test::folderSnapshot(dir.path());
        if (!copy.isEmpty())
            expected.insert(copy, bytes);

        loads().value(file)(state);
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY2(responder.texts()[0].startsWith(report), qPrintable(responder.texts()[0].left(200)));
        QCOMPARE(test::folderSnapshot(dir.path()), expected);
        for (auto held = kHeld.begin(); held != kHeld.end(); ++held)
            QCOMPARE(state.settings.entry(held.key()), held.value());

        // The exit saves the settings as they are held; a damaged file other
        // than the settings stays as it was.
        SaveSettings(state);
        QCOMPARE(responder.messages().size(), 1);
        Settings saved;
        int number = 0;
        ReadSettingsFile(saved, number);
        for (auto held = kHeld.begin(); held != kHeld.end(); ++held)
            QCOMPARE(saved.entry(held.key()), held.value());
        if (file != kSettingsFile)
            QCOMPARE(test::folderSnapshot(dir.path()).value(file), bytes);
    }
};
ODOVA_TEST(TestDamagedFiles)
#include "tst_DamagedFiles.moc"
