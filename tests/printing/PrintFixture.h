// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AppState.h"
#include "printing/RecordingSurface.h"
#include "testsupport/ScriptedResponder.h"

#include <QDate>
#include <QMap>
#include <QStringList>

namespace odova::test {

class ModalRecorder;

// Answers the main program's print dialog with a PDF file and its print
// setup window with a print to that printer; the file the dialog proposed
// is kept when asked.
void printIntoPdf(ModalRecorder& modals, const QString& file, QString* proposed = nullptr);

// A vehicle "My Car" with the default column layout and printed widths, its
// table in one category, and a recording page of 10000 x 14000 twips in
// 10 points on which the category printout is made.
struct PrintFixture {
    explicit PrintFixture(int category = 1, const QMap<int, QString>& entries = {});

    // Fills the stored cells of a row from column 1 on.
    void setRow(int row, const QStringList& cells);
    void print();

    // The recorded operations of one kind (and page, 0 for all).
    std::vector<RecordingSurface::Op> ops(RecordingSurface::Op::Kind kind, int page = 0) const;
    // The texts printed at one height of page 1, left to right.
    QStringList textsAt(int y, int page = 1) const;
    // The text printed at one place of page 1 ("" when none).
    QString textAt(int x, int y) const;

    static inline const QDate kToday{2024, 6, 15};

    ScriptedResponder responder;
    AppState state;
    RecordingSurface surface;
    int gridRows = 2000;
};

} // namespace odova::test
