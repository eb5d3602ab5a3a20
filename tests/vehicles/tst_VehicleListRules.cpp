// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ErrorReport.h"
#include "core/MessageService.h"
#include "core/Regional.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"
#include "vehicles/VehicleList.h"
#include "vehicles/VehicleListRules.h"

#include <QTest>

using namespace odova;

// Needed for the column of expected actions in the key filter's data table.
Q_DECLARE_METATYPE(odova::VehicleKey::Action)

namespace {

// Compared with the question shown character by character, double spaces and spelling included, so
// a change of the program's wording has to be made here as well.
const QString kChangeQuestion =
    "Note: Changing the filename for a vehicle which has previously had data entered "
    "for it, will dissassociate the vehicle from that data.  Continue?";

// `name` is the other vehicle that uses the file name. If it has no name, the brackets in the text
// stay empty.
QString duplicateQuestion(const QString& fileName, const QString& name)
{
    return "Note: The filename \"" + fileName + "\" is currently being used by another vehicle (" + name +
           ").  Using the same filename will cause both vehicles to use the same data.  Continue?";
}

// Rows 1 and 5 share nothing yet; row 4 has a file name but no vehicle name.
VehicleList sampleList()
{
    VehicleList list;
    // Row 3 is a vehicle without a file name, the reverse of row 4. The tests use the two for the
    // cases in which no earlier file name can be restored.
    const QList<QStringList> rows{
        {"Ford", "", "", "Mile", "FORD"},
        {"Honda", "", "", "Hour", "HONDA"},
        {"Audi", "", "", "", ""},
        {"", "", "", "", "LONE"},
    };
    // The table counts from 0 and the list's rows and columns from 1, hence the additions.
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < VehicleList::Columns; ++column)
            list.setCell(row + 1, column + 1, rows[row][column]);
    return list;
}

} // namespace

// The vehicle list's rules apart from its window: the key filter, the type
// cycle, cell texts and the checks of committed cells.
class TestVehicleListRules : public QObject {
    Q_OBJECT
private slots:

    void keyFilter_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("passed");
        QTest::addColumn<VehicleKey::Action>("action");
        const auto none = VehicleKey::None;
        const auto open = VehicleKey::OpenEditor;
        const auto cycle = VehicleKey::AdvanceType;

        // Control keys pass unchanged even in columns that refuse most characters. Otherwise a
        // reading or file name could not be corrected or committed.
        QTest::newRow("backspace passes in the reading") << 8 << 3 << true << 8 << none;
        QTest::newRow("enter passes in the type") << 13 << 4 << false << 13 << none;
        QTest::newRow("delete passes in the file name") << 127 << 5 << true << 127 << none;
        // The quote is replaced in all five columns, before their own rules apply: a comma typed
        // in the reading or the file name is refused, but the one made from a quote passes.
        for (int column = 1; column <= 5; ++column)
            QTest::addRow("quote becomes comma, column %d", column)
                << int('"') << column << false << int(',') << none;
        // Outside the editor a space is used up, so 0 is passed, and the action opens the editor.
        // The new text does not begin with a blank.
        QTest::newRow("space opens the name") << int(' ') << 1 << false << 0 << open;
        QTest::newRow("space opens the file name") << int(' ') << 5 << false << 0 << open;
        QTest::newRow("space in a name being edited") << int(' ') << 1 << true << int(' ') << none;
        QTest::newRow("space in a date being edited") << int(' ') << 2 << true << int(' ') << none;
        // While a cell is edited the space is an ordinary character. It passes in names and dates
        // and is dropped in readings and file names, which cannot contain one.
        QTest::newRow("space in a reading being edited") << int(' ') << 3 << true << 0 << none;
        QTest::newRow("space in a file name being edited") << int(' ') << 5 << true << 0 << none;
        QTest::newRow("space cycles the type") << int(' ') << 4 << false << 0 << cycle;
        QTest::newRow("name takes any character") << 0xE9 << 1 << true << 0xE9 << none;

        // The keys sit on both sides of each accepted range: '9' passes and ':' does not, '@' and
        // '[' enclose the capitals, '`' and '{' the small letters.
        const QList<QPair<char, bool>> dateKeys{{'!', false}, {',', true}, {'-', true}, {'.', true},
                                                {'/', true},  {'0', true}, {'9', true}, {':', false},
                                                {'@', false}, {'A', true}, {'Z', true}, {'[', false},
                                                {'`', false}, {'a', true}, {'z', true}, {'{', false}};
        for (const auto& [key, passes] : dateKeys)
            QTest::addRow("date '%c'", key) << int(key) << 2 << true << (passes ? int(key) : 0) << none;
        // Month names of any language: "5. März 2026", "5 févr. 2026".
        QTest::newRow("date letter above z") << 0xE4 << 2 << true << 0xE4 << none;
        // 0xD7 is the multiplication sign. Above 'z' a character must be a letter to pass, so a
        // wider range of codes would not do.
        QTest::newRow("date sign above z") << 0xD7 << 2 << true << 0 << none;

        // A QByteArray is walked without the closing zero byte, which a loop over the bare literal
        // would also test.
        for (const char key : QByteArray("0123456789."))
            QTest::addRow("reading '%c'", key) << int(key) << 3 << false << int(key) << none;
        // Signs, the comma and the exponent letter are refused, so typing gives only digits and
        // points. Negative or malformed readings can still reach the validation, which has its own
        // cases below.
        for (const char key : QByteArray("-+,eE a"))
            QTest::addRow("reading refuses '%c'", key) << int(key) << 3 << true << 0 << none;

        // The type cannot be typed. A character key is used up and moves the cell to its next
        // type.
        QTest::newRow("type letter") << int('x') << 4 << false << 0 << cycle;
        QTest::newRow("type digit") << int('1') << 4 << false << 0 << cycle;

        // Small letters are turned into capitals as they are typed.
        QTest::newRow("file name a") << int('a') << 5 << true << int('A') << none;
        QTest::newRow("file name z") << int('z') << 5 << false << int('Z') << none;
        for (const char key : QByteArray("#$%&'()09@AZ!-{}~^_`"))
            QTest::addRow("file name '%c'", key) << int(key) << 5 << true << int(key) << none;
        // The point is refused as well as path separators and wildcards, so a typed file name has
        // no extension or folder.
        for (const char key : QByteArray(".*?/:\\+|[]<>=;,"))
            QTest::addRow("file name refuses '%c'", key) << int(key) << 5 << true << 0 << none;
        // The same letter passes in the vehicle's name. File names take only unaccented letters.
        QTest::newRow("file name refuses e acute") << 0xE9 << 5 << true << 0 << none;
    }
    void keyFilter()
    {
        QFETCH(int, code);
        QFETCH(int, column);
        QFETCH(bool, editing);
        QFETCH(int, passed);
        QFETCH(VehicleKey::Action, action);
        // The extra brackets keep the comma inside the braces from being taken by the preprocessor
        // as one between macro arguments.
        QCOMPARE(filterVehicleKey(code, column, editing), (VehicleKey{passed, action}));
    }

    void typeCycle_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("next");
        // The cycle is the unit in use, then "Hour", then empty, then the unit again.
        QTest::newRow("miles: Mile") << false << "Mile"
                                     << "Hour";
        QTest::newRow("miles: Hour") << false << "Hour"
                                     << "";
        QTest::newRow("miles: empty") << false << ""
                                      << "Mile";
        // The unit of the other system is not part of the cycle and goes to empty, as does "mile"
        // in small letters, because the comparison heeds case.
        QTest::newRow("miles: Km") << false << "Km"
                                   << "";
        QTest::newRow("miles: other") << false << "mile"
                                      << "";
        QTest::newRow("metric: Km") << true << "Km"
                                    << "Hour";
        QTest::newRow("metric: Hour") << true << "Hour"
                                      << "";
        QTest::newRow("metric: empty") << true << ""
                                       << "Km";
        QTest::newRow("metric: Mile") << true << "Mile"
                                      << "";
    }
    void typeCycle()
    {
        QFETCH(bool, metric);
        QFETCH(QString, type);
        QFETCH(QString, next);
        QCOMPARE(nextType(type, metric), next);
    }

    void cellText_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("shown");
        // What the list holds once the text has been asked for, since the call can change the list
        // it is given.
        QTest::addColumn<QString>("heldAfter");
        // Dates and readings are formatted for display only, and the list keeps the text as it was
        // entered.
        QTest::newRow("date") << 2 << "1/5/95" << false << "1/5/1995"
                              << "1/5/95";
        QTest::newRow("date year first") << 2 << "1995-01-05" << false << "1/5/1995"
                                         << "1995-01-05";
        // A date that does not exist is shown as an empty cell, but its text is not lost from the
        // list.
        QTest::newRow("no such day") << 2 << "2/30/1995" << false << ""
                                     << "2/30/1995";
        QTest::newRow("date zero") << 2 << "0" << false << ""
                                   << "0";
        // Readings are shown with one decimal: 12345 becomes "12345.0" and 12.36 is rounded to
        // "12.4".
        QTest::newRow("reading whole") << 3 << "12345" << false << "12345.0"
                                       << "12345";
        QTest::newRow("reading rounded") << 3 << "12.36" << false << "12.4"
                                         << "12.36";
        QTest::newRow("reading not numeric") << 3 << "12 km" << false << ""
                                             << "12 km";
        // The type is the exception: the unit in use is also written back to the list, so "Mile"
        // is held as "Km" after the cell was shown in metric.
        QTest::newRow("Mile shown as Km") << 4 << "Mile" << true << "Km"
                                          << "Km";
        QTest::newRow("Km shown as Mile") << 4 << "Km" << false << "Mile"
                                          << "Mile";
        QTest::newRow("Hour metric") << 4 << "Hour" << true << "Hour"
                                     << "Hour";
        // An unknown type is shown as empty and, unlike a known distance unit, left in the list as
        // it is.
        QTest::newRow("unknown type") << 4 << "Boat" << false << ""
                                      << "Boat";
        QTest::newRow("name") << 1 << "My \"car\"" << false << "My \"car\""
                              << "My \"car\"";
        QTest::newRow("file name") << 5 << "FORD" << true << "FORD"
                                   << "FORD";
    }
    void cellText()
    {
        QFETCH(int, column);
        QFETCH(QString, stored);
        QFETCH(bool, metric);
        QFETCH(QString, shown);
        QFETCH(QString, heldAfter);
        VehicleList list;
        list.setCell(7, column, stored);
        QCOMPARE(vehicleCellText(list, 7, column, metric, QDate(2027, 1, 3)), shown);
        // Must come after the call above, which is what may have changed the cell.
        QCOMPARE(list.cell(7, column), heldAfter);
    }

    void cellValidation_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty date") << 2 << "" << false << ""
                                    << "";
        QTest::newRow("any name") << 1 << "12/99 ?" << false << "12/99 ?"
                                  << "";
        // Names and types are accepted as they are. Only dates, readings and file names have
        // checks to fail.
        QTest::newRow("any type") << 4 << "Boat" << false << "Boat"
                                  << "";
        // An accepted date comes back as month/day/year with four digits, whichever of the known
        // forms was typed.
        QTest::newRow("date reformatted") << 2 << "1-5-95" << false << "1/5/1995"
                                          << "";
        QTest::newRow("month name") << 2 << "Jan 5 1995" << false << "1/5/1995"
                                    << "";
        // A refused entry is emptied, not put back to what the cell held before.
        QTest::newRow("invalid date") << 2 << "13/45/2000" << false << ""
                                      << "Invalid date entry";
        QTest::newRow("letters as date") << 2 << "soon" << false << ""
                                         << "Invalid date entry";
        QTest::newRow("reading") << 3 << "12.5" << false << "12.5"
                                 << "";
        // Zero is allowed and only values below it are refused. An accepted reading keeps the text
        // typed, without the decimal added for display.
        QTest::newRow("zero reading") << 3 << "0" << true << "0"
                                      << "";
        QTest::newRow("invalid number") << 3 << "12.5.1" << false << ""
                                        << "Invalid number format";
        // The wording of the refusal follows the unit in use, Km here and mileages in the next
        // case.
        QTest::newRow("negative metric") << 3 << "-3" << true << ""
                                         << "Negative Km or hours not allow (nor possible).";
        QTest::newRow("negative miles") << 3 << "-0.5" << false << ""
                                        << "Negative mileages or hours not allow (nor possible).";
        const QString reserved = "Invalid file name (used by operating system for other purposes).";
        // Case does not matter for the reserved names: "con" and "Clock$" are refused like their
        // forms in capitals.
        QTest::newRow("con") << 5 << "con" << false << "" << reserved;
        QTest::newRow("CLOCK$") << 5 << "Clock$" << false << "" << reserved;
        QTest::newRow("LPT3") << 5 << "LPT3" << false << "" << reserved;
        // The check is a list of certain names, not a pattern for all ports: LPT3 is on it and
        // COM5 is not.
        QTest::newRow("COM5 is free") << 5 << "COM5" << false << "COM5"
                                      << "";
        // The whole name has to match, so a longer one that begins with a reserved name is free.
        QTest::newRow("CONS is free") << 5 << "CONS" << false << "CONS"
                                      << "";
    }
    void cellValidation()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, metric);
        QFETCH(QString, accepted);
        QFETCH(QString, message);
        test::ScriptedResponder responder;
        const VehicleList list = sampleList();
        // "." is the marker of a cell without an earlier file name, which is true of row 3, so no
        // question about a changed name can get in the way.
        QString marker = ".";
        ValidateVehicleCell(list, 3, column, text, marker, metric, QDate(2027, 1, 3));
        QCOMPARE(text, accepted);
        // An expected message that is empty means that no message at all may appear.
        QCOMPARE(responder.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(responder.messages()[0].style, int(MessageService::OkOnly));
            QCOMPARE(responder.messages()[0].caption, programTitle());
        }
    }

    void fileNameMarker_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // The file name is expected only for a file name cell whose row has a vehicle name too. In
        // the other cases the marker is ".", a text the key filter does not let anyone type as a
        // file name.
        QTest::addColumn<QString>("marker");
        QTest::newRow("named vehicle") << 1 << 5 << "FORD";
        QTest::newRow("other column") << 1 << 1 << ".";
        QTest::newRow("no file name") << 3 << 5 << ".";
        QTest::newRow("no vehicle name") << 4 << 5 << ".";
        QTest::newRow("empty row") << 200 << 5 << ".";
    }
    void fileNameMarker()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, marker);
        QCOMPARE(FileNameMarker(sampleList(), row, column), marker);
    }

    // The questions of a changed or shared file name, answered in turn.
    void fileNameQuestions_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("markerAfter");
        QTest::addColumn<QStringList>("questions");
        const int yes = MessageService::Yes;
        const int no = MessageService::No;
        const QString ford = duplicateQuestion("FORD", "Ford");
        // With no earlier name to return to, a No empties the cell.
        QTest::newRow("new name, shared, No") << 3 << "FORD" << QList<int>{no} << ""
                                              << "" << QStringList{ford};
        QTest::newRow("new name, shared, Yes") << 3 << "FORD" << QList<int>{yes} << "FORD"
                                               << "" << QStringList{ford};
        // Row 4 held "LONE", but without a vehicle name its marker is ".", so a No empties this
        // cell too and does not bring "LONE" back.
        QTest::newRow("nameless row, shared, No") << 4 << "FORD" << QList<int>{no} << ""
                                                  << "" << QStringList{ford};
        // A No restores the name from the marker, which is then used up and left empty.
        QTest::newRow("changed, No") << 2 << "CIVIC" << QList<int>{no} << "HONDA"
                                     << "" << QStringList{kChangeQuestion};
        // After a Yes the marker still holds the old name.
        QTest::newRow("changed, Yes") << 2 << "CIVIC" << QList<int>{yes} << "CIVIC"
                                      << "HONDA" << QStringList{kChangeQuestion};
        // The change is asked about first and the sharing second. A No to the second also undoes
        // the change agreed to in the first, so the cell returns to "HONDA".
        QTest::newRow("changed and shared, Yes then No") << 2 << "FORD" << QList<int>{yes, no} << "HONDA"
                                                         << "" << QStringList{kChangeQuestion, ford};
        QTest::newRow("unchanged") << 2 << "HONDA" << QList<int>{} << "HONDA"
                                   << "HONDA" << QStringList{};
        // The list still holds "FORD" in row 1 itself, so the search for duplicates has to pass
        // over the row being edited.
        QTest::newRow("own name is no duplicate") << 1 << "FORD" << QList<int>{} << "FORD"
                                                  << "FORD" << QStringList{};
        // A row without a vehicle name still counts as a user of its file name, and the question
        // then has empty brackets.
        QTest::newRow("shared with the nameless row") << 3 << "LONE" << QList<int>{yes} << "LONE"
                                                      << "" << QStringList{duplicateQuestion("LONE", "")};
    }
    void fileNameQuestions()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QList<int>, answers);
        QFETCH(QString, accepted);
        QFETCH(QString, markerAfter);
        QFETCH(QStringList, questions);
        test::ScriptedResponder responder;
        for (const int answer : answers)
            responder.queue(answer);
        const VehicleList list = sampleList();
        // Taken from the list, which still has the old name. The new one exists only in `text`
        // until the validation has accepted it.
        QString marker = FileNameMarker(list, row, VehicleList::FileName);
        ValidateVehicleCell(list, row, VehicleList::FileName, text, marker, false, QDate(2027, 1, 3));
        QCOMPARE(text, accepted);
        QCOMPARE(marker, markerAfter);
        QCOMPARE(responder.texts(), questions);
        // Each message must be a Yes/No question under the program's title. When none is expected
        // the loop has nothing to check, and the comparison above covers that case.
        for (const auto& message : responder.messages()) {
            QCOMPARE(message.style, int(MessageService::YesNoQuestion));
            QCOMPARE(message.caption, programTitle());
        }
    }

    // Every other vehicle with the name in the cell is asked about; after a
    // No the rows that follow are compared with the restored name, and a
    // second No keeps that name rather than emptying the cell.
    void duplicatesFollowTheNameInTheCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QStringList>("questions");
        const int yes = MessageService::Yes;
        const int no = MessageService::No;
        const QString ford = duplicateQuestion("FORD", "Ford");
        const QString fordII = duplicateQuestion("FORD", "Ford II");
        // The questions follow the order of the rows: "Ford" in row 1 comes before "Ford II" in
        // row 150.
        QTest::newRow("Yes to both") << 3 << QList<int>{yes, yes} << "FORD" << QStringList{ford, fordII};
        // The No empties the cell, so row 150 no longer shares its name and is not asked about.
        QTest::newRow("No to the first, no name before") << 3 << QList<int>{no} << "" << QStringList{ford};
        // The change to "FORD" is accepted, then the No for row 1 brings back "HONDA". Row 150
        // with "FORD" no longer matches and is passed over, while row 160 with "HONDA" now does
        // and is asked about.
        QTest::newRow("No, then the restored name is shared too")
            << 2 << QList<int>{yes, no, no} << "HONDA"
            << QStringList{kChangeQuestion, ford, duplicateQuestion("HONDA", "Honda II")};
    }
    void duplicatesFollowTheNameInTheCell()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, answers);
        QFETCH(QString, accepted);
        QFETCH(QStringList, questions);
        test::ScriptedResponder responder;
        for (const int answer : answers)
            responder.queue(answer);
        VehicleList list = sampleList();
        // The second users of both names lie far below the sample rows, so they are reached only
        // after the question about row 1 has been answered.
        list.setCell(150, VehicleList::Name, "Ford II");
        list.setCell(150, VehicleList::FileName, "FORD");
        list.setCell(160, VehicleList::Name, "Honda II");
        list.setCell(160, VehicleList::FileName, "HONDA");
        QString text = "FORD";
        QString marker = FileNameMarker(list, row, VehicleList::FileName);
        ValidateVehicleCell(list, row, VehicleList::FileName, text, marker, false, QDate(2027, 1, 3));
        QCOMPARE(responder.texts(), questions);
        QCOMPARE(text, accepted);
    }

    void headers()
    {
        // Only the third header depends on the unit. The brackets around the list keep its commas
        // from splitting the macro's arguments.
        QCOMPARE(vehicleColumnHeaders(false),
                 (QStringList{"Name", "Start Date", "Start Mi|Hr", "Type", "File Name"}));
        QCOMPARE(vehicleColumnHeaders(true)[2], QString("Start Km|Hr"));
    }
};

ODOVA_TEST(TestVehicleListRules)
#include "tst_VehicleListRules.moc"
