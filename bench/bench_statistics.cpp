// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// A statistics run over eight full category tables spanning 30 years, from
// Calculate to the drawn summary, against the record reader reading the
// same eight files' figure columns without a copy of any item (the others
// skipped), each date and number taken straight from its digits; and a
// category tick, which only totals and redraws, against the run.
#include "RatioReporter.h"

#include "core/AppState.h"
#include "core/CategoryColumns.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"
#include "statistics/Statistics.h"
#include "testsupport/FakeMainWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace odova;

namespace {

constexpr int kRows = 2000;
constexpr int kYears = 30;

// The six stored cells of one row of a category: dates spread over the
// years, readings rising, costs varied.
QStringList rowTexts(int category, int row, int rows)
{
    const QString date =
        QString("%1/%2/%3").arg(row % 12 + 1).arg(row % 28 + 1).arg(1995 + row * kYears / rows);
    const QString cost = QString::number(10 + row % 97 + 0.25 * (row % 4), 'f', 2);
    if (category == 1)
        return {date,
                QString::number(10000 + row * 310),
                QString::number(10310 + row * 310),
                cost,
                "3.199",
                "Shell, Main St."};
    if (category <= 3)
        return {date, QString::number(10000 + row * 310), "Oil and filter", "Joe's Garage", cost, "checked"};
    return {date, "Monthly payment", cost, "", "", ""};
}

// Eight category files of vehicle CAR of 2000 rows each (or as many as
// given), the current directory while alive.
struct StatisticsFixture {
    explicit StatisticsFixture(int rows = kRows) : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        Settings& settings = state.settings;
        settings.setEntry(entry::BaseName, "CAR");
        settings.setEntry(entry::VehicleName, "Bench car");
        settings.setEntry(entry::VehicleType, "Mile");
        settings.setEntry(entry::StartDate, "1/1/1995");
        settings.setEntry(entry::StartReading, "10000");
        settings.setEntry(entry::HighestReading, QString::number(10310 + rows * 310));
        BuildColumnTitles(settings, state.titles);
        for (int category = 1; category <= 8; ++category) {
            RecordWriter writer;
            for (int item = 0; item < 3; ++item)
                writer.text(QString());
            writer.endRecord();
            for (int row = 1; row <= rows; ++row) {
                for (const QString& text : rowTexts(category, row, rows))
                    writer.text(text);
                writer.endRecord();
            }
            writer.save(vehicleFileName("CAR", category));
        }
    }
    ~StatisticsFixture() { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
    AppState state;
};

// The window as a user opens it, shown, with the range to the end of the data.
struct ShownStatistics {
    explicit ShownStatistics(AppState& state) : mainWindow(state), window(state)
    {
        window.show();
        window.findChild<QLineEdit*>("TextBox2")->setText("12/31/2024");
        drawPending();
    }
    bool calculate()
    {
        window.findChild<QPushButton*>("ReCalcButton")->click();
        drawPending();
        return window.calculated();
    }
    // Whatever is left to draw is drawn, as the event loop does once the
    // handler returns; a forced repaint would draw a table drawn already.
    static void drawPending() { QCoreApplication::processEvents(); }

    // The window is opened from the main window, which a fake stands for.
    test::FakeMainWindow mainWindow;
    Statistics window;
};

// The digit runs of an item as one number each: "3/15/2024" gives 3, 15
// and 2024, "38.45" gives 38 and 45 with the fraction's length.
struct DigitRuns {
    int count = 0;
    qint64 value[3] = {};
    int length[3] = {};
};

DigitRuns digitRunsOf(QStringView item)
{
    DigitRuns runs;
    bool inRun = false;
    for (const QChar c : item) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            if (!inRun && runs.count == 3)
                break;
            if (!inRun)
                ++runs.count;
            inRun = true;
            runs.value[runs.count - 1] = runs.value[runs.count - 1] * 10 + (c.unicode() - u'0');
            ++runs.length[runs.count - 1];
        } else {
            inRun = false;
        }
    }
    return runs;
}

// A stored date's day number, straight from its digits (month, day, year).
qint64 bareDayOf(QStringView item)
{
    const DigitRuns runs = digitRunsOf(item);
    if (runs.count != 3)
        return 0;
    const qint64 a = (14 - runs.value[0]) / 12;
    const qint64 y = runs.value[2] + 4800 - a;
    const qint64 m = runs.value[0] + 12 * a - 3;
    return runs.value[1] + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// A stored figure's value, straight from its digits.
double bareNumberOf(QStringView item)
{
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000, 100000};
    const DigitRuns runs = digitRunsOf(item);
    if (runs.count == 0)
        return 0;
    double value = double(runs.value[0]);
    if (runs.count > 1 && runs.length[1] < 6)
        value += double(runs.value[1]) / kScale[runs.length[1]];
    return value;
}

void ReadFigureColumns(benchmark::State& bench)
{
    StatisticsFixture fixture;
    for (auto _ : bench) {
        qsizetype figures = 0;
        double sum = 0;
        for (int category = 1; category <= 8; ++category) {
            const StoredColumnSet kept = figureColumns(category);
            RecordReader reader = RecordReader::fromFile(vehicleFileName("CAR", category));
            for (int header = 0; header < 3; ++header)
                reader.skip();
            while (!reader.atEnd()) {
                for (std::size_t column = 0; column < kept.size(); ++column) {
                    if (!kept.test(column)) {
                        reader.skip();
                        continue;
                    }
                    // Column 1 is each table's date; the other figures are numbers.
                    const QStringView item = reader.nextView().text;
                    sum += column == 0 ? double(bareDayOf(item)) : bareNumberOf(item);
                    ++figures;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
        if (figures == 0) {
            bench.SkipWithError("no figure read");
            break;
        }
    }
}

void StatisticsRun(benchmark::State& bench)
{
    StatisticsFixture fixture;
    ShownStatistics shown(fixture.state);
    for (auto _ : bench) {
        if (!shown.calculate()) {
            bench.SkipWithError("the run did not complete");
            break;
        }
    }
}

void ScaleStatistics(benchmark::State& bench)
{
    StatisticsFixture fixture(int(bench.range(0)));
    ShownStatistics shown(fixture.state);
    for (auto _ : bench) {
        if (!shown.calculate()) {
            bench.SkipWithError("the run did not complete");
            break;
        }
    }
}

void StatisticsTick(benchmark::State& bench)
{
    StatisticsFixture fixture;
    ShownStatistics shown(fixture.state);
    if (!shown.calculate()) {
        bench.SkipWithError("the run did not complete");
        return;
    }
    auto* fuel = shown.window.findChild<QCheckBox*>("SACB1");
    for (auto _ : bench) {
        fuel->click();
        ShownStatistics::drawPending();
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("ReadFigureColumns", ReadFigureColumns)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatisticsRun", StatisticsRun)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatisticsTick", StatisticsTick)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ScaleStatistics", ScaleStatistics)
        ->Arg(100)
        ->Arg(500)
        ->Arg(1000)
        ->Arg(2000)
        ->Unit(benchmark::kMillisecond);
    addScaling("Statistics run over eight tables", "ScaleStatistics", "row");
    addRatio("Statistics run", "StatisticsRun", "ReadFigureColumns", 2,
             "the record reader reading the eight files once, each figure column's item read in place "
             "(no copy) and its date or number taken straight from its digits, the other items skipped.");
    addRatio("One tick of a statistics option", "StatisticsTick", "StatisticsRun", 0.05,
             "the statistics run above.");
    return true;
}();

} // namespace
