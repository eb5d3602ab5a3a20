// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/GraphDefaults.h"

#include "core/DataFolderAccess.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/SaveConflict.h"
#include "graphs/GraphState.h"

#include <array>
#include <cmath>

namespace odova {

namespace {

// Reads and writes the graph choice and the chart preferences as numbers told apart by position
// alone. Loading checks a number against the range for its position before it replaces the value
// in the state; saving writes the same positions in the same order. The status in
// state.defaultsFile links the two: loading takes it before reading, and saving compares it with
// the disk to decide whether it may write at once.
constexpr int kUnusedRecords = 13;

struct Accepted {
    int minimum;
    int maximum;
};

// Records 1 to 7 in file order, with the values each accepts.
constexpr std::array<Accepted, 7> kAccepted{
    {{0, GraphState::GraphCount - 1}, {0, 2}, {50, 500}, {0, 3}, {0, 1}, {0, 1}, {0, 15}}};

// The order is the file's record order. kAccepted and the list in SaveGraphDefaults must keep to
// it, or a number lands in the wrong setting. The pointers lead into the state itself, so it must
// outlive them.
std::array<int*, 7> recordValues(GraphState& state)
{
    ChartPreferences& p = state.preferences;
    return {&state.graphChoice, &p.fontFamily, &p.fontSize, &p.grid, &p.thickLines, &p.origin, &p.statistics};
}

} // namespace

void LoadGraphDefaults(GraphState& state)
{
    // Declared outside the try so that the catch can report it; 0 means that no record had been
    // reached.
    int record = 0;
    try {
        state.defaultsFile = statusBeforeRead(kGraphDefaultsFile);
        if (!DataFileExists(kGraphDefaultsFile))
            return;
        RecordReader reader = readHeldFile(kGraphDefaultsFile, state.defaultsFile);
        const std::array<int*, 7> values = recordValues(state);
        for (record = 1; record <= int(values.size()); ++record) {
            const double value = leadingNumber(reader.nextText(ItemKind::Number));
            const Accepted& accepted = kAccepted[record - 1];
            // Tested as a double, before the conversion to int cuts off a fraction: 120.5 lies
            // within 50 to 500 but differs from its floor, 120, so the current size stays.
            if (value >= accepted.minimum && value <= accepted.maximum && value == std::floor(value))
                *values[record - 1] = int(value);
        }
    } catch (...) {
        ReportError(QStringLiteral("Error loading graph default settings"), OdovaError::current(), 1, record);
    }
}

void SaveGraphDefaults(GraphState& state)
{
    // Started from a read-only main program: the folder is left as it is.
    if (isDataFolderReadOnly())
        return;
    try {
        RecordWriter writer;
        const ChartPreferences& p = state.preferences;
        for (const int value :
             {state.graphChoice, p.fontFamily, p.fontSize, p.grid, p.thickLines, p.origin, p.statistics}) {
            writer.number(value);
            writer.endRecord();
        }
        for (int unused = 0; unused < kUnusedRecords; ++unused) {
            writer.number(0);
            writer.endRecord();
        }
        if (!unchangedSince(state.defaultsFile, kGraphDefaultsFile) &&
            !resolveChangedFile(writer, kGraphDefaultsFile, [&state] { LoadGraphDefaults(state); }))
            return;
        // Replaces the loaded status, so a later save is compared with what was written here.
        state.defaultsFile = savedFingerprint(kGraphDefaultsFile, writer.save(kGraphDefaultsFile));
    } catch (...) {
        ReportError(QStringLiteral("Error saving graph defaults"), OdovaError::current(), 1);
    }
}

} // namespace odova
