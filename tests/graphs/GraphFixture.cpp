// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "GraphFixture.h"

#include "testsupport/ModalRecorder.h"
#include "testsupport/PdfText.h"
#include "testsupport/TempDataDir.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace odova::test {

// Builds the input of the graph tests and drives the program's windows for them. Settings and
// vehicle records are made as quoted text ending in CR LF, and writeBlueVanFiles() puts them into
// a data directory. The functions that take a ModalRecorder only register an answer, so they are
// called before the dialog opens, while createGraph() acts at once on a window already there.
// MemoryTables feeds the computations from memory instead, without files.
QByteArray graphSettingsFile(const QMap<int, QString>& entries)
{
    QByteArray bytes;
    for (int number = 1; number <= 150; ++number)
        bytes += '"' + entries.value(number).toUtf8() + "\"\r\n";
    return bytes;
}

// The header has as many items as its list, while a row is padded or cut to StoredColumns:
// {"2/1/1999", "Premium", "100"} gets empty items after its third.
QByteArray vehicleFile(const QList<QStringList>& rows, const QStringList& header)
{
    const auto record = [](const QStringList& items, int count) {
        QStringList quoted;
        for (int item = 0; item < count; ++item)
            quoted << '"' + items.value(item) + '"';
        return quoted.join(',').toUtf8() + "\r\n";
    };
    QByteArray bytes = record(header, int(header.size()));
    for (const QStringList& row : rows)
        bytes += record(row, CategoryTable::StoredColumns);
    return bytes;
}

QByteArray blueVanSettings(const QMap<int, QString>& entries)
{
    QMap<int, QString> all{{16, "VAN"}, {17, "Blue Van"}, {19, "1/1/1999"}, {20, "Mile"}, {68, "8388608"}};
    for (auto it = entries.begin(); it != entries.end(); ++it)
        all[it.key()] = it.value();
    return graphSettingsFile(all);
}

void writeBlueVanFiles(const TempDataDir& dir)
{
    dir.write("ODOVA-DF.DAT", blueVanSettings());
    // The third item of a fuel row is the second of the next, 1300, 1600 and 1850, so the readings
    // run on across both years.
    dir.write("VAN.V-1", vehicleFile({{"1/10/1999", "1000", "1300", "30", "3"},
                                      {"6/10/1999", "1300", "1600", "40", "4"},
                                      {"1/10/2000", "1600", "1850", "25", "2.5"},
                                      {"6/10/2000", "1850", "2300", "45", "3"}}));
    dir.write("VAN.V-4", vehicleFile({{"2/1/1999", "Premium", "100"}, {"2/1/2000", "Premium", "120"}}));
    dir.write("VAN.V-7", vehicleFile({{"3/1/1999", "Wash", "10"}, {"3/1/2000", "Wash", "12"}}));
}

QStringList graphsArguments(const QString& dataDir)
{
    return {"odovag60", "1", "--data-dir", dataDir};
}

void createGraph(QDialog& selection, int graph, const QString& start, const QString& end)
{
    selection.findChild<QLineEdit*>("SDBox")->setText(start);
    selection.findChild<QLineEdit*>("EDBox")->setText(end);
    selection.findChild<QRadioButton*>(QStringLiteral("G%1").arg(graph))->click();
    selection.findChild<QPushButton*>("CreateGraphButton")->click();
}

// The path is copied into the answer, but proposed is kept as a pointer and must still be valid
// when the dialog opens.
void choosePdfFile(ModalRecorder& modals, const QString& path, QString* proposed)
{
    modals.onOpen("PrinterDialog",
                  [path, proposed](QDialog& dialog) { answerWithPdfFile(dialog, path, proposed); });
}

void printFromSetup(ModalRecorder& modals, bool colour, QString* printerShown)
{
    modals.onOpen("PrintSetup", [colour, printerShown](QDialog& setup) {
        // Clicked before the caption is read, so that the text kept is the one the button shows
        // after the click.
        setup.findChild<QPushButton*>("PrinterSUButton")->click();
        if (printerShown)
            *printerShown = setup.findChild<QPushButton*>("PrinterSUButton")->text();
        setup.findChild<QRadioButton*>(colour ? "ColorButton1" : "ColorButton0")->click();
        setup.findChild<QPushButton*>("PrintButton")->click();
    });
}

// Replaces the whole category; rows[0][0] lands in column 1, row 1. An empty list leaves a table
// without rows, for which hasFile still answers true.
void MemoryTables::set(int category, const QList<QStringList>& rows)
{
    CategoryTable& table = tables[category];
    table.clear();
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            table.setCell(column + 1, row + 1, CellValue::fromText(rows[row][column]));
    table.setRowCount(int(rows.size()));
}

// The functions read this object at each call, so it must outlive the source, and failLoads may be
// switched after the source is made. A category without a table loads as the shared empty one, not
// as a failure.
GraphSource MemoryTables::source()
{
    static const CategoryTable empty;
    GraphSource source;
    source.hasFile = [this](int category) { return tables.count(category) > 0; };
    source.load = [this](int category) -> const CategoryTable* {
        if (failLoads)
            return nullptr;
        const auto found = tables.find(category);
        return found == tables.end() ? &empty : &found->second;
    };
    return source;
}

} // namespace odova::test
