// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

class PrintSurface;

// The column titles of the notebook's blocks: "Date", the end reading
// title, "Cost" and the price title.
struct NotebookTitles {
    QString endReading;
    QString price;
};

// One page of the fuel notebook: two identical ruled forms, one above the
// other, each with two blocks of four columns side by side, scaled to
// `scale` percent of the printable area in both directions. The rules lie
// two text heights apart.
void printFuelNotebook(PrintSurface& surface, const NotebookTitles& titles, int scale);

} // namespace odova
