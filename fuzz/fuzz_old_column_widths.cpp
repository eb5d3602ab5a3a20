// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFuzz.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/SettingsFiles.h"

// The input after its first byte as the column-width file of an earlier
// version ("ODOVA2CW.DAT", "ODOVA3CW.DAT" or "ODOVA_CW.DAT", by that byte),
// read and converted by the column widths step of an import.

using namespace odova;
using namespace odova::fuzz;

namespace {

const QByteArray kTodaysFile = "\"today's widths\"\r\n";
constexpr int kScreenBefore = 33;
constexpr int kPrintBefore = 444;
constexpr int kColumns = ColumnConfig::Columns;

void setAll(ColumnConfig& columns, int screen, int print)
{
    for (int category = 1; category <= ColumnConfig::Categories; ++category) {
        for (int column = 1; column <= kColumns; ++column) {
            columns.set(category, column, ColumnConfig::ScreenWidth, screen);
            columns.set(category, column, ColumnConfig::PrintWidth, print);
        }
    }
}

// The old category whose widths a category takes, 0 for none (its width
// stays), by the moves of each version written out once more.
int oldCategoryOf(int version, int category)
{
    if (category <= 2)
        return version == 3 && category == 2 ? 3 : category;
    if (version == 3)
        return category <= 8 ? category : 0;
    const int last = version == 2 ? 8 : 9;
    return category <= last ? category - 1 : 0;
}

int screenWidthOf(const RecordItem& item)
{
    const double width = leadingNumber(item.text);
    return width >= 1 && width <= 150 ? int(roundHalfEven(width)) : 10;
}

void checkConverted(const ColumnConfig& columns, int version, const QList<RecordItem>& items)
{
    for (int category = 1; category <= ColumnConfig::Categories; ++category) {
        const int old = oldCategoryOf(version, category);
        for (int column = 1; column <= kColumns; ++column) {
            const int expected =
                old ? screenWidthOf(items[(old - 1) * kColumns + column - 1]) : kScreenBefore;
            require(columns.value(category, column, ColumnConfig::ScreenWidth) == expected,
                    "a screen width comes from its old category");
            require(columns.value(category, column, ColumnConfig::PrintWidth) == kPrintBefore,
                    "the printed widths stay");
        }
    }
}

} // namespace

// A file of at least the version's widths (7 or 8 categories of 9) is
// converted into the program's widths and saved, and the file loads back as
// them; a shorter one, or one with a width too long for a number, is
// reported and leaves today's widths, in memory and on disk, as they were;
// without an old file (an empty input after the first byte) they stay too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir& dir = FuzzDataDir::instance();
    const OldFileInput input = oldFileInput(bytesOf(data, size));
    removeFilesBut({});
    placeFile(oldColumnWidthFile(input.version), input.file);
    writeFile(kColumnWidthFile, kTodaysFile);
    const QList<RecordItem> items = itemsOf(input.file);

    static AppState state;
    setAll(state.columns, kScreenBefore, kPrintBefore);
    runImportStep(state, {input.version, false}, [](const ImportContext& context) {
        importColumnWidths(context);
        return true;
    });
    const qsizetype widths = (input.version == 2 ? 7 : 8) * kColumns;
    const bool tooLong = firstTooLong(items, 0, widths, ItemKind::Number) >= 0;
    const bool whole = items.size() >= widths && !tooLong;
    if (!whole && input.file.isEmpty()) {
        require(dir.takeReports() == 0 && readFile(kColumnWidthFile) == kTodaysFile,
                "without an old file today's widths stay");
        return 0;
    }
    if (!whole) {
        const QString error = tooLong ? OdovaError::standardText(OdovaError::ItemTooLong)
                                      : OdovaError::standardText(OdovaError::PastEndOfFile);
        require(dir.takeReports() == 1 &&
                    dir.lastReport().startsWith(
                        QStringLiteral("Error importing V%1 column widths:  ").arg(input.version) + error),
                "a short old file is reported");
        ColumnConfig before;
        setAll(before, kScreenBefore, kPrintBefore);
        for (int category = 1; category <= ColumnConfig::Categories; ++category)
            for (int column = 1; column <= kColumns; ++column)
                for (const int attribute : {ColumnConfig::ScreenWidth, ColumnConfig::PrintWidth})
                    require(state.columns.value(category, column, attribute) ==
                                before.value(category, column, attribute),
                            "a short old file leaves today's widths");
        require(readFile(kColumnWidthFile) == kTodaysFile, "a short old file leaves today's file");
        return 0;
    }
    require(dir.takeReports() == 0, "a whole old file imports without a report");
    checkConverted(state.columns, input.version, items);
    static AppState loaded;
    LoadColumnWidths(loaded);
    require(dir.takeReports() == 0, "the imported widths load");
    for (int category = 1; category <= ColumnConfig::Categories; ++category)
        for (int column = 1; column <= kColumns; ++column)
            for (const int attribute : {ColumnConfig::ScreenWidth, ColumnConfig::PrintWidth})
                require(loaded.columns.value(category, column, attribute) ==
                            state.columns.value(category, column, attribute),
                        "an imported width reads back");
    return 0;
}
