// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AppState.h"
#include "main_window/MainWindow.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"

#include <QModelIndex>
#include <memory>

namespace odova::test {

// A data directory with one vehicle, "CAR" ("My Car", start reading 12000),
// and a main window showing one of its categories.
struct MainWindowFixture {
    explicit MainWindowFixture(int category, const QMap<int, QString>& entries = {});
    ~MainWindowFixture();

    // Types text into a cell as the user would, key by key, and commits it
    // with Enter unless told not to.
    void type(int row, int column, const QString& text, bool commit = true);
    void select(int row, int column);
    QString shown(int row, int column, int role = Qt::DisplayRole) const;
    QString stored(int column, int row) const { return state.table.cell(column, row).toText(); }

    TempDataDir dir;
    ScriptedResponder responder;
    AppState state;
    std::unique_ptr<MainWindow> window;
};

} // namespace odova::test
