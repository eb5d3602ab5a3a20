// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/MessageService.h"
#include "core/Regional.h"
#include "core/SettingsFiles.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/WriteFault.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace odova;
using test::WriteFault;

namespace {

// One kind of file the main program writes: the save, the message its error
// report starts with, and a change that gives the next save new contents.
struct FileKind {
    QString message;
    std::function<void(AppState&)> save;
    std::function<void(AppState&, int)> change;
};

std::unique_ptr<AppState> vehicleState()
{
    auto state = std::make_unique<AppState>();
    state->settings.setEntry(entry::BaseName, QStringLiteral("CAR"));
    state->currentCategory = 1;
    return state;
}

const FileKind& fileKind(const QString& name)
{
    static const QMap<QString, FileKind> kinds{
        {QStringLiteral("vehicle data file"),
         {QStringLiteral("Error saving data to disk"), SaveCategory,
          [](AppState& state, int version) {
              for (int row = 1; row <= 40; ++row)
                  state.table.setCell(1, row, CellValue::fromText(QStringLiteral("fill-up %1").arg(version)));
              state.table.setRowCount(40);
              state.unsavedChanges = true;
          }}},
        {QStringLiteral("settings file"),
         {QStringLiteral("Error saving default settings to disk"), SaveSettings,
          [](AppState& state, int version) {
              state.settings.setEntry(1, QStringLiteral("Fuel %1").arg(version));
          }}},
        {QStringLiteral("column-width file"),
         {QStringLiteral("Error saving column widths to disk"), SaveColumnWidths,
          [](AppState& state, int version) {
              state.columns.set(1, 1, ColumnConfig::ScreenWidth, 10 + version);
          }}},
    };
    return kinds.find(name).value();
}

// The data folder a fault case runs in: for a full file system one of its
// own, none where that cannot be made.
std::unique_ptr<test::TempDataDir> faultDataDir(WriteFault fault)
{
    if (fault != WriteFault::FullFileSystem)
        return std::make_unique<test::TempDataDir>();
    if (!test::TempDataDir::smallFileSystemAvailable())
        return nullptr;
    return std::make_unique<test::TempDataDir>(test::TempDataDir::SmallFileSystem{});
}

} // namespace

// A save that meets a full disk (a file-size limit, or a file system that
// is full: root only) or a read-only data directory leaves the previous
// file byte for byte and nothing beside it, shows the failure in the error
// report, and does not pass for a save that succeeded.
class TestWriteFaults : public QObject {
    Q_OBJECT
private slots:

    void failedSaveKeepsThePreviousFile_data() { faultRows(); }
    void keptCopyThatFailsChangesNothing_data() { faultRows(); }

    // Keeping both over a file another program changed meets the fault as
    // the copy is written: the report says so, the file stays as the other
    // program saved it, nothing is left beside it, and the edits are still
    // held, to be asked about again at the next save.
    void keptCopyThatFailsChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(WriteFault, fault);
        const FileKind& file = fileKind(kind);
        const auto dirOwner = faultDataDir(fault);
        if (!dirOwner)
            QSKIP("a file system of its own needs root");
        const test::TempDataDir& dir = *dirOwner;
        test::ScriptedResponder responder;
        const std::unique_ptr<AppState> ours = vehicleState();
        file.change(*ours, 1);
        file.save(*ours);
        const std::unique_ptr<AppState> other = vehicleState();
        file.change(*other, 2);
        file.save(*other);
        QVERIFY(responder.messages().isEmpty());
        const QMap<QString, QByteArray> before = test::directoryContents(dir.path());

        file.change(*ours, 3);
        responder.queue(MessageService::No);
        responder.queue(MessageService::Yes); // keep both
        {
            test::InjectedWriteFault injected(fault, dir.path());
            file.save(*ours);
        }
        QCOMPARE(test::directoryContents(dir.path()), before);
        QCOMPARE(responder.messages().size(), 3);
        QVERIFY2(responder.texts()[2].startsWith(test::faultReportStart(file.message, fault)),
                 qPrintable(responder.texts()[2]));
        QVERIFY(ours->unsavedChanges || kind != "vehicle data file");

        responder.clear();
        responder.queue(MessageService::No);
        responder.queue(MessageService::No); // overwrite
        file.save(*ours);
        QCOMPARE(responder.messages().size(), 2);
        QVERIFY(test::directoryContents(dir.path()) != before);
    }

private:
    static void faultRows()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<WriteFault>("fault");
        for (const char* kind : {"vehicle data file", "settings file", "column-width file"}) {
            QTest::addRow("%s, full disk", kind) << QString(kind) << WriteFault::FileSizeLimit;
            QTest::addRow("%s, read-only directory", kind) << QString(kind) << WriteFault::ReadOnlyDirectory;
            QTest::addRow("%s, full file system", kind) << QString(kind) << WriteFault::FullFileSystem;
        }
    }

private slots:
    void failedSaveKeepsThePreviousFile()
    {
        QFETCH(QString, kind);
        QFETCH(WriteFault, fault);
        const FileKind& file = fileKind(kind);
        const auto dirOwner = faultDataDir(fault);
        if (!dirOwner)
            QSKIP("a file system of its own needs root");
        const test::TempDataDir& dir = *dirOwner;
        test::ScriptedResponder responder;
        const std::unique_ptr<AppState> state = vehicleState();
        file.change(*state, 1);
        file.save(*state);
        QVERIFY(responder.messages().isEmpty());
        const QMap<QString, QByteArray> before = test::directoryContents(dir.path());
        QCOMPARE(before.size(), 1);

        file.change(*state, 2);
        {
            test::InjectedWriteFault injected(fault, dir.path());
            file.save(*state);
        }
        QCOMPARE(test::directoryContents(dir.path()), before);
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY2(responder.texts()[0].startsWith(test::faultReportStart(file.message, fault)),
                 qPrintable(responder.texts()[0]));
        QCOMPARE(responder.messages()[0].caption, QString("Odova Error"));
        QVERIFY(state->unsavedChanges || kind != "vehicle data file");

        responder.clear();
        file.save(*state); // the disk is back: the same save now succeeds
        QVERIFY(responder.messages().isEmpty());
        QVERIFY(test::directoryContents(dir.path()) != before);
    }
};
ODOVA_TEST(TestWriteFaults)
#include "tst_WriteFaults.moc"
