// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The table tools opened from the bottom buttons: the sorter, the filler and
// the partial fill-ups calculator. Each writes into the table in memory; the
// grid is redrawn afterwards, never reloaded, so the rows they wrote stay.
#include "main_window/MainWindow.h"

#include "core/AppState.h"
#include "core/ChangeWarning.h"
#include "core/ErrorReport.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/ui/ModalWindow.h"
#include "core/ui/UnboundGridModel.h"
#include "tools/PartialFillups.h"
#include "tools/Sorter.h"
#include "tools/TableFiller.h"

namespace odova {

// After a tool changed the table the grid shows where the change begins,
// not the rows it showed before (perhaps empty now).
void MainWindow::showFirstChangedRow(const CategoryTable& before)
{
    if (const int row = m_state.table.firstChangedRow(before))
        setCurrentRow(row);
}

void MainWindow::OpenSorter()
{
    try {
        const int answer = ChangeWarning(m_state);
        if (answer == MessageService::No)
            return;
        const CategoryTable before = m_state.table;
        Sorter window(m_state, this);
        openModal(window);
        // Closed without sorting, the table still holds the unsaved edits.
        if (answer == MessageService::Yes && !window.reloadedTable())
            m_state.unsavedChanges = true;
        m_model->refresh();
        showFirstChangedRow(before);
    } catch (...) {
        ReportError(QStringLiteral("Error opening the table sorter"), OdovaError::current(), 1);
    }
}

void MainWindow::OpenFiller()
{
    try {
        const int answer = ChangeWarning(m_state);
        if (answer == MessageService::No)
            return;
        const CategoryTable before = m_state.table;
        TableFiller window(m_state, this);
        openModal(window);
        // The filler keeps the edits the warning was about: they are still unsaved.
        if (answer == MessageService::Yes)
            m_state.unsavedChanges = true;
        m_model->refresh();
        showFirstChangedRow(before);
    } catch (...) {
        ReportError(QStringLiteral("Error opening the table filler"), OdovaError::current(), 1);
    }
}

void MainWindow::OpenPartialFillups()
{
    try {
        PartialFillups window(m_state, this);
        openModal(window);
        m_model->refresh();
    } catch (...) {
        ReportError(QStringLiteral("Error opening the partial fill-ups calculator"), OdovaError::current(),
                    1);
    }
}

} // namespace odova
