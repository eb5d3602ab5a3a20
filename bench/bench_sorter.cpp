// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// Sorting a full Fuel table in reverse date order by date, ascending: the
// sort against the row-exchange walk it must match, both from the same
// loaded table and both building the date keys; and the Sort button of the
// sorter window (reload and sort) against loading the same file.
#include "../tests/tools/ReferenceSort.h"
#include "RatioReporter.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/RecordWriter.h"
#include "core/Regional.h"
#include "testsupport/FakeMainWindow.h"
#include "tools/SortTable.h"
#include "tools/Sorter.h"

#include <QDir>
#include <QTemporaryDir>

using namespace odova;

namespace {

// Times the program's date sort against a slower reference sort, and a press of the Sort button
// against a plain load. Each benchmark builds its own ReversedFuel, which writes a data file,
// loads it and keeps an untouched copy of the loaded table. The two sorts start each pass from
// that copy, restored with the clock stopped; the other two work from the file through the current
// directory, so the fixture must live as long as they run. The program's sort is also checked
// against the reference result once its loop is over.
constexpr int kRows = 2000;

// A data directory, current while alive, with a Fuel file of 2000 rows whose
// dates run backwards, loaded.
struct ReversedFuel {
    // The old directory is noted before the body changes it, so that the destructor can go back.
    ReversedFuel() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        state.settings.setEntry(entry::BaseName, "CAR");
        state.settings.setEntry(entry::VehicleType, "Mile");
        BuildColumnTitles(state.settings, state.titles);
        SetColumnLayout(state.columns);
        RecordWriter writer;
        // The file opens with a record of three empty items; the rows follow, with six items each.
        for (int header = 0; header < 3; ++header)
            writer.text(QString());
        writer.endRecord();
        const QDate last(2024, 12, 31);
        for (int row = 1; row <= kRows; ++row) {
            // Row 1 is dated 12/30/2024 and row 2000 7/11/2019. No date occurs twice, so the
            // ascending order has one solution, the exact reverse. The readings fall along with
            // the dates: row 1 starts at 629690, row 2000 at 10000.
            writer.text(storedDateText(last.addDays(-row)));
            for (const QString& text :
                 {QString::number(10000 + (kRows - row) * 310), QString::number(10310 + (kRows - row) * 310),
                  QString("38.45"), QString("3.199"), QString("Shell, Main St. - full tank")})
                writer.text(text);
            writer.endRecord();
        }
        // A relative name, so it lands in the temporary directory only because that was made
        // current above.
        writer.save("CAR.V-1");
        LoadCategory(state, 1);
        loaded = state.table;
    }
    // Runs before the members are destroyed, so the process has left the temporary directory by
    // the time it is removed.
    ~ReversedFuel() { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
    AppState state;
    CategoryTable loaded;
};

// The keys are built inside, so the reference's time includes them.
void referenceDateSort(CategoryTable& table, const Settings& settings, QDate today)
{
    const SortKeys keys = buildSortKeys(table, 1, settings, sort::Date, 1, sort::Ascending, today);
    test::referenceSort(table, keys, sort::Date, 1, sort::Ascending);
}

// Compares cell by cell the columns up to sort::MovedColumns, then the row counts.
bool sameTables(const CategoryTable& a, const CategoryTable& b)
{
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= sort::MovedColumns; ++column)
            if (!(a.cell(column, row) == b.cell(column, row)))
                return false;
    return a.rowCount() == b.rowCount();
}

void SortReferenceWalk(benchmark::State& bench)
{
    ReversedFuel fuel;
    const QDate today = QDate::currentDate();
    for (auto _ : bench) {
        bench.PauseTiming();
        // Without this copy, each pass after the first would sort a table already in order. The
        // clock is stopped so that the copying is not counted.
        fuel.state.table = fuel.loaded;
        bench.ResumeTiming();
        referenceDateSort(fuel.state.table, fuel.state.settings, today);
    }
}

void SortTableByDate(benchmark::State& bench)
{
    ReversedFuel fuel;
    const QDate today = QDate::currentDate();
    // Worked out once, before the loop, from the same loaded rows and the same day as the timed
    // sort.
    CategoryTable expected = fuel.loaded;
    referenceDateSort(expected, fuel.state.settings, today);
    for (auto _ : bench) {
        bench.PauseTiming();
        fuel.state.table = fuel.loaded;
        bench.ResumeTiming();
        SortTable(fuel.state, sort::Date, 1, sort::Ascending, today);
    }
    // Looks at the table left by the last pass, outside the timing.
    if (!sameTables(fuel.state.table, expected))
        bench.SkipWithError("the sorted table differs from the row-exchange walk's");
}

void SorterSortPress(benchmark::State& bench)
{
    ReversedFuel fuel;
    // Selects the category whose file the fixture wrote.
    fuel.state.currentCategory = 1;
    test::FakeMainWindow mainWindow(fuel.state);
    Sorter sorter(fuel.state);
    for (auto _ : bench)
        sorter.sortPressed();
}

void LoadFuelCategory(benchmark::State& bench)
{
    ReversedFuel fuel;
    for (auto _ : bench)
        LoadCategory(fuel.state, 1);
}

// The first ratio is walk over sort, where a larger figure is better, hence addRatioAtLeast; the
// second is the press over the load, where a smaller one is.
const bool registered = [] {
    benchmark::RegisterBenchmark("SortReferenceWalk", SortReferenceWalk)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SortTableByDate", SortTableByDate)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SorterSortPress", SorterSortPress)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadFuelCategory", LoadFuelCategory)->Unit(benchmark::kMillisecond);
    addRatioAtLeast("Sort: reference walk / sort", "SortReferenceWalk", "SortTableByDate", 1000,
                    "the program's sort of the same loaded table by date, its date keys built.");
    addRatio("Sort press", "SorterSortPress", "LoadFuelCategory", 3,
             "the program's load of the same Fuel file.");
    return true;
}();

} // namespace
