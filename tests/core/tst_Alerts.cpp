// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/Regional.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QTest>

using namespace odova;

namespace {

// A fixed day passed to every call that needs one, so results never depend on the clock.
const QDate kToday(2026, 6, 15);

QString usDate(QDate date)
{
    // No leading zeros: seven days after kToday gives "6/22/2026", the form the settings entries
    // are given in.
    return date.toString("M/d/yyyy");
}

} // namespace

// Alert summary, alert state, and the colours of the Alerts button and cells.
class TestAlerts : public QObject {
    Q_OBJECT
private slots:

    void validDates_data()
    {
        // A cell counts as a date when it is a date cell or its text reads as one; the rows cover
        // both forms and the near misses.
        QTest::addColumn<CellValue>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << CellValue() << false;
        QTest::newRow("zero") << CellValue::fromText("0") << false;
        QTest::newRow("word") << CellValue::fromText("abc") << false;
        QTest::newRow("date text") << CellValue::fromText("1/5/2024") << true;
        // February has no 30th in any year, so the row fails whichever century the two digits are
        // taken for.
        QTest::newRow("no such day") << CellValue::fromText("2/30/99") << false;
        QTest::newRow("month name reads 0") << CellValue::fromText("Jan 5 1995") << false;
        // The value FindAlertLows writes when it finds no due date, so it must never pass as a
        // real one.
        QTest::newRow("sentinel") << CellValue::fromText("2900000") << false;
        // A plain number is refused as well, although the cell is neither empty nor text.
        QTest::newRow("number cell") << CellValue::fromNumber(45000) << false;
        QTest::newRow("date cell") << CellValue::fromDate(QDate(2024, 1, 5)) << true;
    }
    void validDates()
    {
        QFETCH(CellValue, value);
        QFETCH(bool, valid);
        QCOMPARE(IsValidDate(value, kToday), valid);
    }

    // A date typed without a year falls in the year of the day given.
    void validDateWithoutYearTakesTodaysYear_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("date"); // invalid: no date
        QTest::newRow("leap year") << QDate(2024, 6, 15) << QDate(2024, 2, 29);
        QTest::newRow("no leap day") << QDate(2026, 6, 15) << QDate();
    }
    void validDateWithoutYearTakesTodaysYear()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, date);
        // value_or turns a missing result into an invalid QDate, so one comparison serves both
        // rows: 2/29 exists in 2024 but not in 2026.
        QCOMPARE(validDate(CellValue::fromText("2/29"), today).value_or(QDate()), date);
        // The same day with a dash, through the overload that takes plain text.
        QCOMPARE(IsValidDate(QStringLiteral("2-29"), today), date.isValid());
    }

    void alertState_data()
    {
        // The first three columns are the alert summary, the fourth picks the allowance, and the
        // last is the state expected: 0 none, 1 due, 2 early warning.
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("lowestDue");
        QTest::addColumn<QString>("earliestDue");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("state");
        // alertState sets seven warning days, so this is the last day that still warns; the next
        // row, at eight days, must not.
        const QString days7 = usDate(kToday.addDays(7));
        QTest::newRow("date exactly the warning days ahead") << ""
                                                             << "" << days7 << "Mile"
                                                             << "2";
        QTest::newRow("date one day beyond") << ""
                                             << "" << usDate(kToday.addDays(8)) << "Mile"
                                             << "0";
        QTest::newRow("date today is due") << ""
                                           << "" << usDate(kToday) << "Mile"
                                           << "1";
        QTest::newRow("date past is due") << ""
                                          << "" << usDate(kToday.addDays(-30)) << "Mile"
                                          << "1";
        // Both values are the ones that stand for nothing due. Read as an ordinary date or reading
        // they must not raise an alert.
        QTest::newRow("no-date sentinel") << ""
                                          << "9999999"
                                          << "2900000"
                                          << "Mile"
                                          << "0";
        // The distance allowance is 100, and 1000 - 900 is exactly 100, so the limit itself still
        // warns. At 899 the gap is 101 and the warning is gone.
        QTest::newRow("reading exactly the allowance below") << "900"
                                                             << "1000"
                                                             << ""
                                                             << "Mile"
                                                             << "2";
        QTest::newRow("reading just outside") << "899"
                                              << "1000"
                                              << ""
                                              << "Mile"
                                              << "0";
        // Equality is enough to be due; the reading need not go past the due value.
        QTest::newRow("reading reached is due") << "1000"
                                                << "1000"
                                                << ""
                                                << "Mile"
                                                << "1";
        // Were the empty text taken as 0, a reading of 5000 would count as long overdue; it has to
        // mean that no reading is due.
        QTest::newRow("empty due reading") << "5000"
                                           << ""
                                           << ""
                                           << "Mile"
                                           << "0";
        // Here 5 hours remain, inside the allowance of 10.
        QTest::newRow("hours use the hour allowance") << "995"
                                                      << "1000"
                                                      << ""
                                                      << "Hour"
                                                      << "2";
        // With 15 hours remaining this is outside the 10 hours but well inside the 100 of the
        // distance allowance, so it fails if the vehicle type is ignored.
        QTest::newRow("hours outside the hour allowance") << "985"
                                                          << "1000"
                                                          << ""
                                                          << "Hour"
                                                          << "0";
        // The reading alone would give a warning, being 50 short of 1000, while the date is due
        // today. The more urgent state must be kept.
        QTest::newRow("due wins over warning") << "950"
                                               << "1000" << usDate(kToday) << "Mile"
                                               << "1";
    }
    void alertState()
    {
        QFETCH(QString, highest);
        QFETCH(QString, lowestDue);
        QFETCH(QString, earliestDue);
        QFETCH(QString, type);
        QFETCH(QString, state);
        AppState app;
        // The summary is set directly, so this checks SetAlerts alone and not the searches that
        // normally fill these entries.
        app.settings.setEntry(entry::HighestReading, highest);
        app.settings.setEntry(entry::LowestDueReading, lowestDue);
        app.settings.setEntry(entry::EarliestDueDate, earliestDue);
        app.settings.setEntry(entry::VehicleType, type);
        // Both allowances are set in every row, with values far enough apart to show which one was
        // used.
        app.settings.setEntry(entry::WarningDays, "7");
        app.settings.setEntry(entry::WarningDistance, "100");
        app.settings.setEntry(entry::WarningHours, "10");
        // SetAlerts gives its result twice, as the state entry and as the returned colours, and
        // both are checked.
        const ColourPair look = SetAlerts(app, false, kToday);
        QCOMPARE(app.settings.entry(entry::AlertState), state);
        // Due is white on red, a warning black on the early warning colour, and no alert black on
        // grey, since the flag passed above is false.
        const ColourPair expected = state == "1"   ? ColourPair{Qt::white, QColor(255, 0, 0)}
                                    : state == "2" ? ColourPair{Qt::black, EarlyWarningColour()}
                                                   : ColourPair{Qt::black, QColor(192, 192, 192)};
        QCOMPARE(look, expected);
    }

    void buttonLookWithoutAlert()
    {
        AppState app;
        // The colour is one number with red in the lowest byte, then green, then blue. 128 * 65536
        // + 64 therefore has red 64, green 0 and blue 128, which is the QColor expected below.
        app.settings.setEntry(entry::AccentColour, QString::number(128 * 65536 + 64));
        // With no summary set there is no alert, and the flag alone decides between white on the
        // accent colour and black on grey.
        QCOMPARE(SetAlerts(app, true, kToday), (ColourPair{Qt::white, QColor(64, 0, 128)}));
        QCOMPARE(SetAlerts(app, false, kToday), (ColourPair{Qt::black, QColor(192, 192, 192)}));
    }

    void earlyWarningColourStandsApart()
    {
        const QColor colour = EarlyWarningColour();
        // The colours it must not be confused with: the due red, the grey of the button at rest
        // and the white of a cell without an alert.
        for (const QColor& other : {QColor(255, 0, 0), QColor(192, 192, 192), QColor(Qt::white)})
            QVERIFY(colour != other);
        // qGray weighs the three channels into 0 to 255, so the bound asks for the lighter half of
        // the scale.
        QVERIFY(qGray(colour.rgb()) > 128); // black text stays readable
    }

    void highestReading()
    {
        // Holds the messages raised during the test so that their texts can be compared.
        test::ScriptedResponder responder;
        AppState app;
        // The search reads the table only while category 1 is the current one; the last part of
        // the test breaks that on purpose.
        app.currentCategory = 1;
        // setCell takes the column first and then the row: this is column 2, row 1. Columns 2 and
        // 3 are the start and end readings.
        app.table.setCell(2, 1, CellValue::fromText("12000"));
        app.table.setCell(3, 1, CellValue::fromText("12310.5"));
        // Rows 2 and 3 are blank here, and a gap of two does not end the search. Rows 5 to 7 make
        // a gap of three, which does, so the 99999 in row 8 is never reached.
        app.table.setCell(3, 4, CellValue::fromNumber(13000)); // after two blank rows: still read
        app.table.setCell(2, 8, CellValue::fromText("99999")); // after three blank rows: ignored
        FindHighestReading(app);
        QCOMPARE(app.settings.entry(entry::HighestReading), QString("13000"));
        // Without row 4 the search ends even earlier, and the higher of the two readings in row 1
        // wins. It also shows that the entry is worked out anew and can go down.
        app.table.setCell(3, 4, CellValue());
        FindHighestReading(app);
        QCOMPARE(app.settings.entry(entry::HighestReading), QString("12310.5"));

        // With another category in the table the search reports an error and leaves the entry
        // alone, so 12310.5 from the previous call is still there.
        app.currentCategory = 9;
        FindHighestReading(app);
        QCOMPARE(responder.texts(),
                 QStringList{"Odova program error:  Category 1 not loaded prior to checking for "
                             "highest mile|hour"});
        QCOMPARE(responder.messages()[0].caption, QString("Odova Vehicle Management"));
        QCOMPARE(app.settings.entry(entry::HighestReading), QString("12310.5"));
    }

    void alertLows()
    {
        test::ScriptedResponder responder;
        AppState app;
        app.currentCategory = 9;
        // Nothing in these rows is usable: a word and a zero as dates, a negative number and a
        // word as readings.
        app.table.setCell(1, 1, CellValue::fromText("soon"));
        app.table.setCell(2, 1, CellValue::fromText("0"));
        app.table.setCell(2, 2, CellValue::fromText("-50"));
        app.table.setCell(3, 2, CellValue::fromText("tyres"));
        FindAlertLows(app, kToday);
        QCOMPARE(app.settings.entry(entry::EarliestDueDate), QString("2900000"));
        QCOMPARE(app.settings.entry(entry::LowestDueReading), QString("9999999"));

        // One date is text and the other a date cell; they are compared as dates, and the earlier
        // comes back in month/day/year form.
        app.table.setCell(1, 3, CellValue::fromText("7/4/2026"));
        app.table.setCell(1, 4, CellValue::fromDate(QDate(2026, 7, 1)));
        app.table.setCell(2, 4, CellValue::fromText("15000"));
        app.table.setCell(2, 5, CellValue::fromNumber(14000.5));
        // Lower than both other readings, so it would win if its leading digits were accepted.
        app.table.setCell(2, 6, CellValue::fromText("12000 miles")); // not numeric as a whole
        FindAlertLows(app, kToday);
        QCOMPARE(app.settings.entry(entry::EarliestDueDate), QString("7/1/2026"));
        QCOMPARE(app.settings.entry(entry::LowestDueReading), QString("14000.5"));

        // The wrong category gives only the message, which is the first and only one of this test:
        // the two searches above raised none.
        app.currentCategory = 1;
        FindAlertLows(app, kToday);
        QCOMPARE(responder.texts(),
                 QStringList{"Odova program error:  Category 9 not loaded prior to checking for "
                             "alert low mile|hour and low date"});
    }

    // A due date padded beyond what a header holds is written in the
    // files' form, so the header it goes into still reads back.
    void paddedDueDateFitsTheHeader()
    {
        AppState app;
        app.currentCategory = 9;
        // One space before and 60 after make 69 characters around an 8-character date. It is the
        // earlier of the two dates, so it is the one written to the summary.
        app.table.setCell(1, 1, CellValue::fromText(" 7/1/2026" + QString(60, u' ')));
        app.table.setCell(1, 2, CellValue::fromText(" 8/1/2026 "));
        FindAlertLows(app, kToday);
        QCOMPARE(app.settings.entry(entry::EarliestDueDate), QString("7/1/2026"));
        // Now the earlier date has one space on each side, 10 characters in all. That is short
        // enough for a header, so the text is kept with its spaces.
        app.table.setCell(1, 2, CellValue::fromText(" 6/1/2026 "));
        FindAlertLows(app, kToday);
        QCOMPARE(app.settings.entry(entry::EarliestDueDate), QString(" 6/1/2026 ")); // as entered
    }

    // In a table full to row 2000 the summary is taken from rows 1 to
    // 1998, the rows a save writes: rows 1999 and 2000 never reach a file.
    void fullTableSummaryFromTheRowsWritten()
    {
        AppState app;
        // A description in each row leaves no blank gap to end the search, so only the row limit
        // can stop it.
        for (int row = 1; row <= 2000; ++row)
            app.table.setCell(3, row, CellValue::fromText("check"));
        // The readings fall and the dates move earlier from row 1998 to 2000. If row 1999 or 2000
        // were read, 600 or 500 would replace 700, and 6/1 or 5/1 would replace 7/1.
        app.table.setCell(2, 1998, CellValue::fromText("700"));
        app.table.setCell(2, 1999, CellValue::fromText("600"));
        app.table.setCell(2, 2000, CellValue::fromText("500"));
        app.table.setCell(1, 1998, CellValue::fromText("7/1/2026"));
        app.table.setCell(1, 1999, CellValue::fromText("6/1/2026"));
        app.table.setCell(1, 2000, CellValue::fromText("5/1/2026"));
        app.currentCategory = 9;
        FindAlertLows(app, kToday);
        QCOMPARE(app.settings.entry(entry::LowestDueReading), QString("700"));
        QCOMPARE(app.settings.entry(entry::EarliestDueDate), QString("7/1/2026"));

        // The same table is now read as category 1, where column 3 is a reading. The word "check"
        // left in its other rows is not a number and must be passed over.
        app.currentCategory = 1;
        // This time the values rise towards the end, so reading too far would give 900 or 1000.
        // Within row 1998 the 800 in column 3 beats the 700 still in column 2.
        app.table.setCell(3, 1998, CellValue::fromText("800"));
        app.table.setCell(3, 1999, CellValue::fromText("900"));
        app.table.setCell(2, 2000, CellValue::fromNumber(1000));
        FindHighestReading(app);
        QCOMPARE(app.settings.entry(entry::HighestReading), QString("800"));
    }

    void cellColours_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<CellValue>("value");
        QTest::addColumn<int>("state"); // -1: grid colours kept
        // Columns 1 and 2 hold the due date and the due reading. State 0 still gives a cell
        // colours of its own, unlike -1, where the function returns nothing.
        QTest::newRow("date far ahead") << 1 << CellValue::fromText(usDate(kToday.addDays(30))) << 0;
        QTest::newRow("date within warning days") << 1 << CellValue::fromText(usDate(kToday.addDays(7))) << 2;
        QTest::newRow("date today") << 1 << CellValue::fromDate(kToday) << 1;
        // Text that is no date is coloured like a cell without an alert; it does not fall back to
        // the grid colours.
        QTest::newRow("not a date") << 1 << CellValue::fromText("whenever") << 0;
        // Measured against a highest reading of 1000 and an allowance of 100: 2000 is 1000 away,
        // 1100 exactly 100 away and so a warning, and 1000 is reached.
        QTest::newRow("reading far") << 2 << CellValue::fromText("2000") << 0;
        QTest::newRow("reading within allowance") << 2 << CellValue::fromText("1100") << 2;
        QTest::newRow("reading reached") << 2 << CellValue::fromText("1000") << 1;
        // A zero lies below the highest reading, yet it means that no reading is due, so it must
        // not show as reached.
        QTest::newRow("reading zero") << 2 << CellValue::fromText("0") << 0;
        QTest::newRow("description") << 3 << CellValue::fromText("oil") << -1;
    }
    void cellColours()
    {
        QFETCH(int, column);
        QFETCH(CellValue, value);
        QFETCH(int, state);
        AppState app;
        app.currentCategory = 9;
        // No vehicle type is set, and the distance allowance is the one that applies.
        app.settings.setEntry(entry::HighestReading, "1000");
        app.settings.setEntry(entry::WarningDays, "7");
        app.settings.setEntry(entry::WarningDistance, "100");
        // setCell takes column then row, while AlertCellColours below takes row then column.
        // Swapping either pair would look at an empty cell in most cases.
        app.table.setCell(column, 3, value);
        const auto colours = AlertCellColours(app, 3, column, kToday);
        // Returns before the result is dereferenced, as there is no value in it for this state.
        if (state < 0) {
            QVERIFY(!colours);
            return;
        }
        QVERIFY(colours);
        // Differs from the button only in state 0: a cell is black on white, the button black on
        // grey.
        const ColourPair expected = state == 1   ? ColourPair{Qt::white, QColor(255, 0, 0)}
                                    : state == 2 ? ColourPair{Qt::black, EarlyWarningColour()}
                                                 : ColourPair{Qt::black, Qt::white};
        QCOMPARE(*colours, expected);
    }

    void cellColoursOnlyForShownAlerts()
    {
        AppState app;
        // Due today, so the cell would be coloured if nothing prevented it. Each check below is
        // then decided by the category or by the highlighting switch alone.
        app.table.setCell(1, 1, CellValue::fromDate(kToday));
        app.currentCategory = 1;
        QVERIFY(!AlertCellColours(app, 1, 1, kToday));
        app.currentCategory = 9;
        app.alertHighlighting = false;
        QVERIFY(!AlertCellColours(app, 1, 1, kToday));
    }

    void cellColourErrorCancelSwitchesOff()
    {
        test::ScriptedResponder responder;
        // The answer has to be queued before the call that asks the question.
        responder.queue(2); // Cancel
        AppState app;
        app.currentCategory = 9;
        // Row 2001 lies past the last table row, 2000, which makes the colouring fail and ask.
        QVERIFY(!AlertCellColours(app, 2001, 1, kToday));
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(responder.texts()[0].startsWith("Error setting maintenance warning table highlights:  "));
        QCOMPARE(responder.messages()[0].style, 33);
        // Cancel turns highlighting off for good, so a fault that recurs for each painted cell
        // does not ask again each time.
        QVERIFY(!app.alertHighlighting);
        // The same failing cell once more: highlighting is off, so the function returns before the
        // fault and the message count stays at one.
        QVERIFY(!AlertCellColours(app, 2001, 1, kToday));
        QCOMPARE(responder.messages().size(), 1);
    }

    void summaryFromFileHeaders()
    {
        // Must outlive the loads below, which read the files written into it.
        test::TempDataDir dir;
        AppState app;
        app.settings.setEntry(entry::BaseName, "VAN");
        // Values that are in no file, to show that missing files empty the summary and do not
        // leave the previous vehicle's figures standing.
        app.settings.setEntry(entry::HighestReading, "stale");
        app.settings.setEntry(entry::LowestDueReading, "stale");
        LoadAlertSummary(app);
        QVERIFY(app.settings.entry(entry::HighestReading).isEmpty());
        QVERIFY(app.settings.entry(entry::LowestDueReading).isEmpty());
        QVERIFY(app.settings.entry(entry::EarliestDueDate).isEmpty());

        // The highest reading is the first header item of the Fuel file; the due reading and due
        // date are the second and third of the Alerts file. The other items hold different values,
        // so a mix-up of file or position would show.
        dir.write("VAN.V-1", "\"12310\",\"1\",\"2\"\r\n");
        dir.write("VAN.V-9",
                  "\"5\",\"15000\",\"7/1/2026\"\r\n\"7/1/2026\",\"15000\",\"oil\",\"\",\"\",\"\"\r\n");
        LoadAlertSummary(app);
        QCOMPARE(app.settings.entry(entry::HighestReading), QString("12310"));
        QCOMPARE(app.settings.entry(entry::LowestDueReading), QString("15000"));
        QCOMPARE(app.settings.entry(entry::EarliestDueDate), QString("7/1/2026"));
    }

    // A header that cannot be read is reported with the step it failed at
    // (1 and 3 the look at the Fuel and Alerts files, 2 and 4 their reads),
    // and leaves the summary as it was.
    void summaryFailures_data()
    {
        QTest::addColumn<QString>("folder");      // a folder where a file is looked for
        QTest::addColumn<QByteArray>("fuel");     // the Fuel file, when no folder
        QTest::addColumn<QString>("reportStart"); // the report up to its error number
        QTest::addColumn<QString>("numbers");     // error number and step
        const QByteArray alerts = "\"\",\"15000\",\"7/1/2026\"\r\n";
        QTest::newRow("Fuel is a folder") << "VAN.V-1" << QByteArray() << "Error loading alert data:  VAN.V-1"
                                          << "#54-1-";
        // The Fuel file is sound here, so steps 1 and 2 succeed and the failure comes at step 3.
        QTest::newRow("Alerts is a folder")
            << "VAN.V-9" << QByteArray("\"12310\",\"\",\"\"\r\n") << "Error loading alert data:  VAN.V-9"
            << "#54-3-";
        // Two items where the header has three, so the read runs into the end of the file while
        // looking for the third.
        QTest::newRow("Fuel header cut short") << QString() << QByteArray("\"12310\",\"\"")
                                               << "Error loading alert data:  Input past end of file"
                                               << "#62-2-";
        // All three items are present, but the first has 40 digits, more than a header item may
        // hold. Only the start of the message is compared.
        QTest::newRow("Fuel header item too long")
            << QString() << "\"" + QByteArray(40, '1') + "\",\"\",\"\"\r\n"
            << "Error loading alert data:"
            << "#59-2-";
    }
    void summaryFailures()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, fuel);
        QFETCH(QString, reportStart);
        QFETCH(QString, numbers);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        AppState app;
        app.settings.setEntry(entry::BaseName, "VAN");
        app.settings.setEntry(entry::HighestReading, "before");
        // Empty only in the row where a folder takes the Fuel file's name.
        if (!fuel.isEmpty())
            dir.write("VAN.V-1", fuel);
        // A sound Alerts file everywhere else, so that the Fuel file is the only possible cause of
        // the failure.
        if (folder != "VAN.V-9")
            dir.write("VAN.V-9", "\"\",\"15000\",\"7/1/2026\"\r\n");
        // Comes after the writes, which skipped this name: mkdir fails if a file of that name
        // exists.
        if (!folder.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir(folder));
        QVERIFY(!LoadAlertSummary(app));
        // Exactly one report, even though a failed step could have let the later ones run and fail
        // too.
        QCOMPARE(responder.texts().size(), 1);
        const QString report = responder.texts()[0];
        QVERIFY2(report.startsWith(reportStart), qPrintable(report));
        // The error number and the step are checked together: "#54-3-" is error 54 at step 3.
        QVERIFY2(report.contains("(Error " + numbers), qPrintable(report));
        // In the row where Alerts is a folder, 12310 had already been read from the Fuel header.
        // It must still not show up here, so the entries may be set only once both headers have
        // been read.
        QCOMPARE(app.settings.entry(entry::HighestReading), QString("before"));
    }
};
// The moc file has to be included below because the Q_OBJECT class is defined in this source file.
ODOVA_TEST(TestAlerts)
#include "tst_Alerts.moc"
