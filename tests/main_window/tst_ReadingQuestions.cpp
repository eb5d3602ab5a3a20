// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "MainWindowFixture.h"

#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "core/MainWindowLink.h"
#include "core/MessageService.h"
#include "main_window/CategoryGrid.h"
#include "testsupport/TestRegistry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

using namespace odova;

namespace {

// Five fill-ups of 300 miles each from 12,000, in rows 1 to 5.
void putFillups(CategoryTable& fuel)
{
    for (int row = 1; row <= 5; ++row) {
        fuel.setCell(fuelColumn::StartReading, row, CellValue::fromText(QString::number(11700 + 300 * row)));
        fuel.setCell(fuelColumn::EndReading, row, CellValue::fromText(QString::number(12000 + 300 * row)));
    }
}

// Saves the fill-ups as the vehicle's Fuel file, the highest reading 13,500.
void saveFillups(AppState& state)
{
    AppState fuel;
    fuel.settings = state.settings;
    fuel.currentCategory = category::Fuel;
    putFillups(fuel.table);
    SaveCategory(fuel);
    state.settings.setEntry(entry::HighestReading, "13500");
}

} // namespace

// The grid asks once about a reading that looks mistyped: Yes keeps it, No
// returns to the cell with the typed text; tools writing cells never ask.
class TestReadingQuestions : public QObject {
    Q_OBJECT
private slots:
    void asksAboutTypedReading_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("question"); // empty: none
        QTest::newRow("fuel end below start")
            << category::Fuel << fuelColumn::EndReading << "13400"
            << "13,400 is below the start reading 13,500 of this row. Keep it?";
        QTest::newRow("fuel distance over five medians")
            << category::Fuel << fuelColumn::EndReading << "15100"
            << "The distance 1,600 of this row is more than five times the usual 300 per fill-up. Keep it?";
        QTest::newRow("fuel end that looks right") << category::Fuel << fuelColumn::EndReading << "13800"
                                                   << "";
        QTest::newRow("maint. reading far above fuel")
            << category::Maintenance << workColumn::Reading << "15100"
            << "15,100 is above the highest Fuel reading 13,500 by more than five times the usual 300 per "
               "fill-up. Keep it?";
        QTest::newRow("repairs reading that looks right")
            << category::Repairs << workColumn::Reading << "13600"
            << "";
    }
    void asksAboutTypedReading()
    {
        QFETCH(int, category);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, question);
        for (const auto answer : {MessageService::Yes, MessageService::No}) {
            test::MainWindowFixture fixture(category);
            if (category == category::Fuel) {
                putFillups(fixture.state.table);
                fixture.state.table.setCell(fuelColumn::StartReading, 6, CellValue::fromText("13500"));
            } else {
                saveFillups(fixture.state);
            }
            const int row = category == category::Fuel ? 6 : 1;
            fixture.responder.queue(answer);
            fixture.type(row, column, typed);
            QCoreApplication::processEvents();
            QCOMPARE(fixture.responder.texts(), question.isEmpty() ? QStringList() : QStringList{question});
            const bool kept = question.isEmpty() || answer == MessageService::Yes;
            QCOMPARE(fixture.stored(column, row), kept ? typed : QString());
            if (kept)
                continue;
            // No: the same cell, its editor open again with the typed text.
            CategoryGrid* grid = fixture.window->grid();
            QCOMPARE(grid->currentIndex().row() + 1, row);
            QCOMPARE(grid->currentIndex().column() + 1, column);
            QVERIFY(grid->isEditing());
            QCOMPARE(grid->findChild<QLineEdit*>()->text(), typed);
        }
    }

    // A refused value is told once and never asked about.
    void refusedValueIsNotAsked()
    {
        test::MainWindowFixture fixture(category::Fuel);
        fixture.state.table.setCell(fuelColumn::StartReading, 1, CellValue::fromText("13500"));
        QAbstractItemModel* model = fixture.window->grid()->model();
        model->setData(model->index(0, fuelColumn::EndReading - 1), "1.2.3", Qt::EditRole);
        QCOMPARE(fixture.responder.texts(), QStringList{"Invalid number format"});
    }

    // Tools write through the main window's link: a low reading is stored
    // without a question.
    void toolsWriteWithoutAsking()
    {
        test::MainWindowFixture fixture(category::Fuel);
        fixture.state.table.setCell(fuelColumn::StartReading, 1, CellValue::fromText("13500"));
        fixture.state.mainWindow->writeCell(1, fuelColumn::EndReading, CellValue::fromText("100"));
        QVERIFY(fixture.responder.messages().isEmpty());
        QCOMPARE(fixture.stored(fuelColumn::EndReading, 1), QString("100"));
    }
};

ODOVA_TEST(TestReadingQuestions)
#include "tst_ReadingQuestions.moc"
