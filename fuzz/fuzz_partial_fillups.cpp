// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/AppState.h"
#include "core/Numbers.h"
#include "core/Regional.h"
#include "main_window/MainWindow.h"
#include "tools/PfcRules.h"

#include <QApplication>
#include <cmath>

// The input as a vehicle's partial fill-ups file (base name + ".PFC"), read
// by the calculator's LoadPfcData and by the main window, which tells from
// it whether the "PFC..." button shows pending fill-ups.

using namespace odova;
using namespace odova::fuzz;

namespace {

const QString kFile = QStringLiteral("FZ.PFC");
constexpr int kItemsRead = PfcSheet::Rows * PfcSheet::Columns;
constexpr int kItemsLooked = 10 * PfcSheet::Columns;

// One main window for the whole run, on the offscreen platform.
struct Program {
    Program()
    {
        FuzzDataDir::instance();
        state.settings.setEntry(entry::BaseName, QStringLiteral("FZ"));
        window = std::make_unique<MainWindow>(state);
    }

    int argc = 1;
    char name[8] = "fuzzpfc";
    char* argv[2] = {name, nullptr};
    bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app{argc, argv};
    AppState state;
    std::unique_ptr<MainWindow> window;
};

// A cost or price is shown when its item is a number, rounded as shown.
void checkNumberCell(const QString& cell, const RecordItem& item, double decimalsStep)
{
    require(cell.isEmpty() != isNumber(item.text), "a number cell is shown when its item is a number");
    const double value = leadingNumber(item.text);
    if (cell.isEmpty() || !std::isfinite(value) || std::fabs(value) > 1e15)
        return;
    require(std::fabs(leadingNumber(cell) - value) <=
                decimalsStep / 2 * (1 + 1e-9) + std::fabs(value) * 1e-14,
            "a number cell shows its item");
}

// The kind of each item of the file: a date, then two numbers.
ItemKind kindOf(qsizetype item)
{
    return item % PfcSheet::Columns == 0 ? ItemKind::Date : ItemKind::Number;
}

// The items read before the first too long for its kind.
qsizetype itemsReadable(const QList<RecordItem>& items)
{
    for (qsizetype k = 0; k < items.size(); ++k)
        if (!fits(items[k], kindOf(k)))
            return k;
    return items.size();
}

// The sheet: eight rows of three items, the first read as a date in the
// short date form (or left empty), the others as numbers with two and three
// decimals; a file that ends before, or holds an item too long for its
// kind, is reported and gives the rows read before.
// Saved and loaded again the sheet stays, and saving that gives the same
// bytes.
void checkLoad(const QList<RecordItem>& items, QDate today)
{
    const PfcLoad load = LoadPfcData(kFile, today);
    const qsizetype readable = itemsReadable(items);
    const bool whole = readable >= kItemsRead;
    require(FuzzDataDir::instance().takeReports() == (whole ? 0 : 1) && load.complete == whole,
            "a short file is reported");
    for (int row = 1; row <= PfcSheet::Rows; ++row) {
        const qsizetype first = qsizetype(row - 1) * PfcSheet::Columns;
        if (first + PfcSheet::Columns > readable) {
            for (int column = 1; column <= PfcSheet::Columns; ++column)
                require(load.sheet.cell(row, column).isEmpty(), "a row not read is empty");
            continue;
        }
        const std::optional<QDate> date = validDate(items[first].text, today);
        require(load.sheet.cell(row, 1) == (date ? shownDateText(*date) : QString()),
                "a date cell is its item's date in the shown form");
        checkNumberCell(load.sheet.cell(row, 2), items[first + 1], 0.01);
        checkNumberCell(load.sheet.cell(row, 3), items[first + 2], 0.001);
    }
    if (!whole)
        return;

    SavePfcData(kFile, load.sheet, today);
    const QByteArray saved = readFile(kFile);
    const PfcLoad again = LoadPfcData(kFile, today);
    // A number beyond the double range shows as "inf", which is no number
    // to save: that box comes back empty.
    PfcSheet expected = load.sheet;
    for (int row = 1; row <= PfcSheet::Rows; ++row)
        for (int column = 2; column <= PfcSheet::Columns; ++column)
            if (std::isinf(leadingNumber(items[qsizetype(row - 1) * PfcSheet::Columns + column - 1].text)))
                expected.cell(row, column).clear();
    require(again.complete && again.sheet == expected, "a saved sheet loads as it was");
    SavePfcData(kFile, again.sheet, today);
    require(readFile(kFile) == saved && FuzzDataDir::instance().takeReports() == 0,
            "a saved sheet saves again unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Program program;
    const QByteArray bytes = bytesOf(data, size);
    const QList<RecordItem> items = itemsOf(bytes);

    // The main window looks at the ten records: the file holds data when
    // any of their items is more than blanks. An item too long for its kind
    // before that is reported, and tells no fill-ups. Without a file there
    // are none.
    placeFile(kFile, bytes);
    const qsizetype looked = std::min<qsizetype>(items.size(), kItemsLooked);
    qsizetype withText = 0;
    while (withText < looked && items[withText].text.trimmed().isEmpty())
        ++withText;
    const bool reported = itemsReadable(items) < std::min(withText + 1, looked);
    require(program.window->HasPartialFillups() == (withText < looked && !reported),
            "pending fill-ups are the items with text");
    require(FuzzDataDir::instance().takeReports() == (reported ? 1 : 0),
            "the main window reports an item too long, and nothing else");
    if (bytes.isEmpty()) {
        const PfcLoad load = LoadPfcData(kFile, QDate(2024, 2, 29));
        require(load.complete && load.sheet == PfcSheet() && FuzzDataDir::instance().takeReports() == 0,
                "without a file the sheet is empty");
        return 0;
    }
    checkLoad(items, QDate(2024, 2, 29));
    return 0;
}
