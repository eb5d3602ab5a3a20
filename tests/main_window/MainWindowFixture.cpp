// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "MainWindowFixture.h"

#include "core/Regional.h"
#include "core/SettingsFiles.h"
#include "main_window/CategoryGrid.h"
#include "testsupport/GridTyping.h"

namespace odova::test {

// Fills the settings with a sample vehicle, builds a main window on that state and gives tests
// ways to select, type into and read its cells. The caller's entries go in after the sample ones
// and so replace them. Settings and column widths must be in place before the window is built, and
// the category before SetWindow shows it.
MainWindowFixture::MainWindowFixture(int category, const QMap<int, QString>& entries)
{
    state.settings.setEntry(entry::BaseName, "CAR");
    state.settings.setEntry(entry::VehicleName, "My Car");
    state.settings.setEntry(entry::StartReading, "12000");
    state.settings.setEntry(entry::VehicleType, "Mile");
    for (auto it = entries.begin(); it != entries.end(); ++it)
        state.settings.setEntry(it.key(), it.value());
    LoadColumnWidths(state);
    window = std::make_unique<MainWindow>(state);
    window->show();
    state.currentCategory = category;
    window->SetWindow();
}

MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::select(int row, int column)
{
    CategoryGrid* grid = window->grid();
    // Callers count rows and columns from 1, the model from 0: select(2, 2) is index (1, 1).
    grid->setCurrentIndex(grid->model()->index(row - 1, column - 1));
}

void MainWindowFixture::type(int row, int column, const QString& text, bool commit)
{
    typeIntoGrid(window->grid(), row, column, text, commit);
}

QString MainWindowFixture::shown(int row, int column, int role) const
{
    const QAbstractItemModel* model = window->grid()->model();
    return model->data(model->index(row - 1, column - 1), role).toString();
}

} // namespace odova::test
