// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/Numbers.h"
#include "graphs/GraphDefaults.h"
#include "graphs/GraphState.h"

#include <array>
#include <cmath>

// The input as the graphs program's defaults file "ODOVAGDF.DAT", read by
// LoadGraphDefaults; an empty input stands for no file.

using namespace odova;
using namespace odova::fuzz;

namespace {

constexpr int kRecordsRead = 7;
constexpr int kRecordsWritten = 20;

struct Range {
    int minimum;
    int maximum;
};

// What each of records 1 to 7 accepts, written out again here so that the
// reader's own table is checked, not reused.
constexpr std::array<Range, kRecordsRead> kRanges{
    {{0, 13}, {0, 2}, {50, 500}, {0, 3}, {0, 1}, {0, 1}, {0, 15}}};

using Values = std::array<int, kRecordsRead>;

Values valuesOf(const GraphState& state)
{
    const ChartPreferences& p = state.preferences;
    return {state.graphChoice, p.fontFamily, p.fontSize, p.grid, p.thickLines, p.origin, p.statistics};
}

// A state holding values that differ from the initial ones, each accepted.
// The states are kept from one input to the next (their graph table is
// costly to make).
GraphState& stateWith(GraphState& state, const Values& v)
{
    state.graphChoice = v[0];
    state.preferences = {v[1], v[2], v[3], v[4], v[5], v[6]};
    return state;
}

const Values kBefore{7, 1, 123, 2, 1, 1, 9};
const Values kOtherBefore{3, 2, 77, 1, 0, 0, 6};

bool accepted(const QString& text, const Range& range)
{
    const double value = leadingNumber(text);
    return value >= range.minimum && value <= range.maximum && value == std::floor(value);
}

} // namespace

// Records 1 to 7 are each taken when whole and in range, else the value
// before stays; a file of fewer than seven items, or with one too long for
// a number, is reported once and keeps what it read before. Saved, the file is twenty unquoted numbers
// that load back as the same values, and saving those gives the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir::instance();
    const QByteArray bytes = bytesOf(data, size);
    const QList<RecordItem> items = itemsOf(bytes);
    placeFile(kGraphDefaultsFile, bytes);

    static GraphState kept;
    GraphState& state = stateWith(kept, kBefore);
    LoadGraphDefaults(state);
    if (bytes.isEmpty()) {
        require(valuesOf(state) == kBefore && FuzzDataDir::instance().takeReports() == 0,
                "without a defaults file the values stay");
        return 0;
    }
    const qsizetype tooLong = firstTooLong(items, 0, kRecordsRead, ItemKind::Number);
    const qsizetype read = tooLong >= 0 ? tooLong : std::min<qsizetype>(items.size(), kRecordsRead);
    const bool whole = read == kRecordsRead;
    require(FuzzDataDir::instance().takeReports() == (whole ? 0 : 1), "a short defaults file is reported");
    const Values loaded = valuesOf(state);
    for (int k = 0; k < kRecordsRead; ++k) {
        const bool taken = k < read && accepted(items[k].text, kRanges[std::size_t(k)]);
        require(loaded[std::size_t(k)] ==
                    (taken ? int(leadingNumber(items[k].text)) : kBefore[std::size_t(k)]),
                "a record is taken when accepted, else the value stays");
    }

    SaveGraphDefaults(state);
    require(FuzzDataDir::instance().takeReports() == 0, "the defaults save");
    const QByteArray saved = readFile(kGraphDefaultsFile);
    const QList<RecordItem> savedItems = itemsOf(saved);
    require(savedItems.size() == kRecordsWritten && saved.count("\r\n") == kRecordsWritten &&
                !saved.contains('"'),
            "twenty records of one unquoted number");
    for (int k = kRecordsRead; k < kRecordsWritten; ++k)
        require(savedItems[k].text == QLatin1String("0"), "records 8 to 20 hold 0");
    static GraphState keptAgain;
    GraphState& again = stateWith(keptAgain, kOtherBefore);
    LoadGraphDefaults(again);
    require(FuzzDataDir::instance().takeReports() == 0 && valuesOf(again) == loaded,
            "saved defaults load back");
    SaveGraphDefaults(again);
    require(FuzzDataDir::instance().takeReports() == 0 && readFile(kGraphDefaultsFile) == saved,
            "saved defaults save again unchanged");
    return 0;
}
