// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace odova {

struct AppState;
class PrintSurface;

// What the category printout takes from the main window besides the state.
struct CategoryPrintout {
    // The rows the main grid offers: the printout ends with the last of them.
    int gridRows = 0;
    // A derived Fuel cell (columns 7 to 9) as the grid computes it: empty,
    // "---" when the entries allow no result, else its number text.
    std::function<QString(int row, int column, QDate today)> derivedText;
};

// Prints the current category on the surface: per page a header naming the
// category, the vehicle, the applied date range and (from page 2) the page
// number, the column titles between two rules, the rows and a footer. The
// derived Fuel columns of every printed row are put into the table's
// scratch columns 7 to 9. Failures are reported; the job is ended either way.
void printCategoryTable(PrintSurface& surface, AppState& state, const CategoryPrintout& printout,
                        QDate today);

} // namespace odova
