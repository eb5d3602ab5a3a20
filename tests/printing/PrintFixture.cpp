// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "PrintFixture.h"

#include "core/Regional.h"
#include "main_window/DerivedColumns.h"
#include "printing/CategoryPrintout.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/PdfText.h"

#include <QPushButton>

#include <algorithm>

namespace odova::test {

// Sets up a vehicle and a recording surface, prints the category table on it and finds the
// recorded operations again by kind, page and position. A test fills rows with setRow, calls print
// and then queries; textsAt and textAt both build on ops. printIntoPdf stands apart: it registers
// answers for the two print windows, so it has to be called before they open.
void printIntoPdf(ModalRecorder& modals, const QString& file, QString* proposed)
{
    modals.onOpen("PrintDialog",
                  [file, proposed](QDialog& dialog) { answerWithPdfFile(dialog, file, proposed); });
    modals.onOpen("PrintSetup", [](QDialog& dialog) {
        dialog.findChild<QPushButton*>("PrinterSUButton")->click();
        dialog.findChild<QPushButton*>("PrintButton")->click();
    });
}

// The given entries go in after the vehicle's name and type and so can replace them, but before
// the titles, which are built from the settings.
PrintFixture::PrintFixture(int category, const QMap<int, QString>& entries)
{
    Settings& settings = state.settings;
    settings.setEntry(entry::VehicleName, "My Car");
    settings.setEntry(entry::VehicleType, "Mile");
    for (auto it = entries.begin(); it != entries.end(); ++it)
        settings.setEntry(it.key(), it.value());
    SetColumnLayout(state.columns);
    SetDefaultScreenWidths(state.columns);
    SetAllDefaultPrintWidths(state.columns);
    BuildColumnTitles(settings, state.titles);
    state.currentCategory = category;
}

void PrintFixture::setRow(int row, const QStringList& cells)
{
    // Cells beyond the end of the list keep what they held.
    for (int column = 1; column <= cells.size(); ++column)
        state.table.setCell(column, row, CellValue::fromText(cells[column - 1]));
}

void PrintFixture::print()
{
    const auto derived = [this](int row, int column, QDate today) {
        // A cell without a text counts as an empty string.
        return CellText(state, row, column, today).value_or(QString());
    };
    // The fixed date keeps the printout the same on any day.
    printCategoryTable(surface, state, {gridRows, derived}, kToday);
}

std::vector<RecordingSurface::Op> PrintFixture::ops(RecordingSurface::Op::Kind kind, int page) const
{
    std::vector<RecordingSurface::Op> result;
    std::copy_if(
        surface.ops().begin(), surface.ops().end(), std::back_inserter(result),
        [&](const RecordingSurface::Op& op) { return op.kind == kind && (page == 0 || op.page == page); });
    return result;
}

QStringList PrintFixture::textsAt(int y, int page) const
{
    std::vector<RecordingSurface::Op> texts;
    for (const auto& op : ops(RecordingSurface::Op::Text, page))
        if (op.y == y)
            texts.push_back(op);
    // Sorted by position, so the result does not depend on the order of drawing.
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    QStringList result;
    for (const auto& op : texts)
        result << op.text;
    return result;
}

QString PrintFixture::textAt(int x, int y) const
{
    // Both coordinates must match exactly; a text one twip off is not found.
    for (const auto& op : ops(RecordingSurface::Op::Text, 1))
        if (op.x == x && op.y == y)
            return op.text;
    return QString();
}

} // namespace odova::test
