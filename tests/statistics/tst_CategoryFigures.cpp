// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "VehicleFiles.h"
#include "core/DataFiles.h"
#include "statistics/AnnualFigures.h"
#include "statistics/CountedEntries.h"
#include "statistics/SummaryFigures.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

// A fixed date keeps the results independent of the day on which the tests run.
const QDate today(2024, 6, 1);
const CategoryTicks allTicked{true, true, true, true, true, true, true, true};

// The counted entries of each category's file, read as a run reads them.
CategoryEntries readAll(test::VehicleFiles& files, const StatsRange& range)
{
    CategoryEntries entries;
    for (int category = 1; category <= 8; ++category) {
        // Every category is loaded into the same state.table, so its entries have to be taken out
        // before the next load replaces them.
        LoadCategory(files.state, category);
        // Categories count from 1 and the array from 0: category 5 is at index 4.
        entries.at(std::size_t(category - 1)) = countedEntries(files.state.table, category, range, today);
    }
    return entries;
}

// Searches the year row for the slot holding the year. Slots count from 1, so 0 can mean that no
// slot has it.
int slotOfYear(const AnnualFigures& figures, int year)
{
    for (int slot = 1; slot <= AnnualFigures::Slots; ++slot)
        if (figures.value(slot, AnnualFigures::YearRow, AnnualFigures::Cost) == year)
            return slot;
    return 0;
}

} // namespace

// The per-category summary figures and the annual history, from small data files.
class TestCategoryFigures : public QObject {
    Q_OBJECT
private slots:
    void costsComeFromEachCategorysCostColumn()
    {
        test::VehicleFiles files;
        // The cost sits in a different item for each category: the fourth for category 1, the
        // fifth for category 2 and the third for category 5.
        files.write(1, {{"1/2/2024", "100", "400", "30.00", "1.5"}});
        files.write(2, {{"1/3/2024", "400", "oil", "Joe", "45.50"}, {"1/4/2024", "", "", "", "x"}});
        // Only the first row counts. The second has no date, and the third lies after both the end
        // of the range and the fixed today.
        files.write(5, {{"2/1/2024", "plates", "99.95"}, {"", "no date", "5"}, {"7/1/2024", "late", "7"}});
        const CategoryEntries entries = readAll(files, {QDate(2024, 1, 1), QDate(2024, 6, 30)});
        SummaryFigures figures;
        for (int category = 1; category <= 8; ++category)
            figures.setCategoryTotals(category, entries.at(std::size_t(category - 1)));
        const QList<QPair<int, double>> expected{{1, 30.00}, {2, 45.50}, {3, 0}, {5, 99.95}, {8, 0}};
        // Category 2 has two entries though its total is 45.50: the cost "x" adds nothing to the
        // sum, but its row is still counted. Categories without a file give zeros.
        const QList<int> counts{1, 2, 0, 0, 1, 0, 0, 0};
        for (int category = 1; category <= 8; ++category)
            QCOMPARE(figures.figure(SummaryFigures::Entries, category), counts.at(category - 1));
        for (const auto& [category, cost] : expected)
            QCOMPARE(figures.figure(SummaryFigures::Total, category), cost);
    }

    void ratesAndTotals()
    {
        SummaryFigures figures;
        figures.setFigure(SummaryFigures::Entries, 1, 4);
        figures.setFigure(SummaryFigures::Total, 1, 120);
        figures.setFigure(SummaryFigures::Entries, 4, 1);
        figures.setFigure(SummaryFigures::Total, 4, 600);
        // With 12 months and a distance of 1000, category 1 gets 120 / 12 = 10 per month, 10 * 12
        // = 120 per year and 10 / 4.333 per week. Category 4 gets 600 / 1000 = 0.6 per distance.
        figures.computeRates(12, 1000);
        // Column 9 holds the sums over the ticked categories: 4 + 1 = 5 entries, 120 + 600 = 720
        // in cost, and 720 / 1000 = 0.72 per distance. It runs after computeRates, when the rates
        // of the single categories are there to be added.
        figures.computeTotals(allTicked, 1000);
        QCOMPARE(figures.figure(SummaryFigures::PerMonth, 1), 10.0);
        QCOMPARE(figures.figure(SummaryFigures::PerYear, 1), 120.0);
        QCOMPARE(figures.figure(SummaryFigures::PerWeek, 1), 10 / 4.333);
        QCOMPARE(figures.figure(SummaryFigures::PerDistance, 4), 0.6);
        QCOMPARE(figures.figure(SummaryFigures::Entries, 9), 5.0);
        QCOMPARE(figures.figure(SummaryFigures::Total, 9), 720.0);
        QCOMPARE(figures.figure(SummaryFigures::PerDistance, 9), 0.72);

        CategoryTicks withoutFuel = allTicked;
        // Ticks are indexed from 0, so this clears category 1. What is left in column 9 is
        // category 4 alone: one entry and 600 per year.
        withoutFuel[0] = false;
        figures.computeTotals(withoutFuel, 1000);
        QCOMPARE(figures.figure(SummaryFigures::Entries, 9), 1.0);
        QCOMPARE(figures.figure(SummaryFigures::PerYear, 9), 600.0);
        QCOMPARE(figures.figure(SummaryFigures::Total, 1), 120.0); // its own figures stay
        // Zero months and zero distance must give rates of 0, not the infinity that a plain
        // division would produce.
        figures.computeRates(0, 0);
        QCOMPARE(figures.figure(SummaryFigures::PerMonth, 1), 0.0);
        QCOMPARE(figures.figure(SummaryFigures::PerDistance, 1), 0.0);
    }

    void yearsRunBackFromTheEndYear()
    {
        test::VehicleFiles files;
        // The first row is dated before the range starts on 3/15/1993, so 1993 keeps one entry of
        // 20 and not two adding up to 30. The last row falls on the end date itself and counts.
        files.write(3, {{"3/1/1993", "", "", "", "10"},
                        {"3/20/1993", "", "", "", "20"},
                        {"6/1/1994", "", "", "", "n/a"},
                        {"2/10/1995", "", "", "", "40"}});
        const StatsRange range{QDate(1993, 3, 15), QDate(1995, 2, 10)};
        AnnualFigures figures;
        ComputeAnnualHistory(figures, AnnualMode::Full, allTicked, range, readAll(files, range));
        // Slot 1 is the end year and each further slot is one year earlier, back to the start
        // year. Slot 4 is past the range and has year 0.
        for (const auto& [slot, year] : QList<QPair<int, int>>{{1, 1995}, {2, 1994}, {3, 1993}, {4, 0}})
            QCOMPARE(figures.value(slot, AnnualFigures::YearRow, AnnualFigures::Quantity), year);
        // Each category's row number is one above its own number, because the year row comes
        // first.
        const int repairs = 4; // row of category 3
        QCOMPARE(figures.value(3, repairs, AnnualFigures::Cost), 20.0);
        QCOMPARE(figures.value(3, repairs, AnnualFigures::Quantity), 1.0);
        // A cost that is no number still counts as an entry.
        QCOMPARE(figures.value(2, repairs, AnnualFigures::Cost), 0.0);
        QCOMPARE(figures.value(2, repairs, AnnualFigures::Quantity), 1.0);
        QCOMPARE(figures.value(1, AnnualFigures::TotalRow, AnnualFigures::Cost), 40.0);
        QVERIFY(!figures.inUse(4));

        // The same object is filled again with a shorter range, so anything left from the first
        // run would show. Slot 1 is in use for 2001 although there are no entries, and the 20.0 in
        // slot 3 must be gone.
        ComputeAnnualHistory(figures, AnnualMode::Full, allTicked, {QDate(2001, 2, 1), QDate(2001, 11, 30)},
                             {});
        QVERIFY(figures.inUse(1));
        QVERIFY(!figures.inUse(2));
        QCOMPARE(figures.value(3, repairs, AnnualFigures::Cost), 0.0);
    }

    // Each entry has its own date's year, whatever order the rows are in and
    // however near the turn of a year the dates lie.
    void entriesInAnyOrderKeepTheirYears()
    {
        test::VehicleFiles files;
        // The dates are out of order and include the first and last days of 1994 and their
        // neighbours, so a year worked out from the previous row or from a rounded day count would
        // come out wrong.
        files.write(5, {{"12/31/1994", "", "1"},
                        {"1/1/1994", "", "2"},
                        {"6/1/1994", "", "3"},
                        {"1/1/1995", "", "4"},
                        {"12/31/1993", "", "5"},
                        {"12/31/1994", "", "6"}});
        const StatsRange range{QDate(1990, 1, 1), QDate(1999, 12, 31)};
        // Index 4 is category 5, and the entries are expected in the order of the file's rows.
        const CountedEntries entries = readAll(files, range).at(4);
        QList<int> years;
        for (const CountedEntry& entry : entries)
            years << entry.year;
        QCOMPARE(years, (QList<int>{1994, 1994, 1994, 1995, 1993, 1994}));
    }

    void onlyTheFiftyMostRecentYearsFit()
    {
        CategoryEntries entries;
        // Each entry is its row, year and cost. Counting back from 2024 in slot 1, slot 50 is 2024
        // - 49 = 1975, so the entries of 1974 and 1950 have no slot.
        entries[7] = {{1, 1950, 5}, {2, 1974, 6}, {3, 1975, 7}, {4, 2024, 8}};
        AnnualFigures figures;
        ComputeAnnualHistory(figures, AnnualMode::Full, allTicked, {QDate(1950, 1, 1), QDate(2024, 12, 31)},
                             entries);
        QCOMPARE(figures.value(50, AnnualFigures::YearRow, AnnualFigures::Cost), 1975.0);
        // Row 9 belongs to category 8, whose entries are at index 7.
        QCOMPARE(figures.value(50, 9, AnnualFigures::Cost), 7.0);
        double total = 0;
        for (int slot = 1; slot <= AnnualFigures::Slots; ++slot)
            total += figures.value(slot, AnnualFigures::TotalRow, AnnualFigures::Quantity);
        // Only the entries of 1975 and 2024 are left; the older two must not be added to the
        // oldest slot.
        QCOMPARE(total, 2.0);
    }

    void totalsFollowTheTicks()
    {
        CategoryEntries entries;
        entries[0] = {{1, 2024, 30}};
        entries[4] = {{1, 2024, 100}, {2, 2024, 1}};
        AnnualFigures figures;
        const StatsRange range{QDate(2024, 1, 1), QDate(2024, 12, 31)};
        ComputeAnnualHistory(figures, AnnualMode::Full, allTicked, range, entries);
        // 30 from category 1 and 100 + 1 from category 5.
        QCOMPARE(figures.value(1, AnnualFigures::TotalRow, AnnualFigures::Cost), 131.0);
        CategoryTicks ticked = allTicked;
        ticked[4] = false;
        // No range or entries are passed: the totals are summed again from the category figures
        // already in the object, so a full computation has to come first.
        ComputeAnnualHistory(figures, AnnualMode::TotalsOnly, ticked);
        QCOMPARE(figures.value(1, AnnualFigures::TotalRow, AnnualFigures::Cost), 30.0);
        QCOMPARE(figures.value(1, AnnualFigures::TotalRow, AnnualFigures::Quantity), 1.0);
        // Row 6 is category 5. Clearing its tick takes it out of the total row but leaves its own
        // two entries.
        QCOMPARE(figures.value(1, 6, AnnualFigures::Quantity), 2.0); // its own figures stay
    }

    // Within 50 years, every counted cost lands in one year of the history.
    void annualCostsAddUpToTheSummary()
    {
        test::VehicleFiles files;
        QList<QStringList> fuel;
        QList<QStringList> misc;
        for (int i = 0; i < 120; ++i) {
            // Days stop at 28, so the date is valid in every month. The years run from 1980 to
            // 2019, three entries in each: i = 30 gives 7/3/2010.
            const QString date = QString("%1/%2/%3").arg(i % 12 + 1).arg(i % 28 + 1).arg(1980 + i % 40);
            fuel << QStringList{date, "", "", QString::number(i * 1.25), "1.1"};
            // Every seventh cost is a word, which puts entries with no amount into both the
            // history and the summary.
            misc << QStringList{date, "item", i % 7 == 0 ? "free" : QString::number(i)};
        }
        files.write(1, fuel);
        files.write(8, misc);
        // The range cuts into the data at both ends and spans 33 years, which fit in the 50 slots,
        // so no counted entry may be lost.
        const StatsRange range{QDate(1985, 6, 15), QDate(2017, 3, 1)};
        const CategoryEntries entries = readAll(files, range);
        AnnualFigures annual;
        ComputeAnnualHistory(annual, AnnualMode::Full, allTicked, range, entries);
        SummaryFigures summary;
        for (const int category : {1, 8}) {
            summary.setCategoryTotals(category, entries.at(std::size_t(category - 1)));
            double cost = 0;
            double count = 0;
            for (int slot = 1; slot <= AnnualFigures::Slots; ++slot) {
                cost += annual.value(slot, category + 1, AnnualFigures::Cost);
                count += annual.value(slot, category + 1, AnnualFigures::Quantity);
            }
            // Without this check, two empty results would agree and the comparisons below would
            // prove nothing.
            QVERIFY(summary.figure(SummaryFigures::Entries, category) > 0);
            QCOMPARE(count, summary.figure(SummaryFigures::Entries, category));
            QCOMPARE(cost, summary.figure(SummaryFigures::Total, category));
        }
        QCOMPARE(slotOfYear(annual, 2017), 1);
        // 2017 - 1985 = 32 years back from slot 1.
        QCOMPARE(slotOfYear(annual, 1985), 33);
    }
};
ODOVA_TEST(TestCategoryFigures)
#include "tst_CategoryFigures.moc"
