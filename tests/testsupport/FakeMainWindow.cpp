// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/FakeMainWindow.h"

#include "core/AppState.h"

namespace odova::test {

// Constructor and destructor both write through the reference kept here, so the state must outlive
// this object.
FakeMainWindow::FakeMainWindow(AppState& state) : m_state(state)
{
    m_state.mainWindow = this;
}

FakeMainWindow::~FakeMainWindow()
{
    m_state.mainWindow = nullptr;
}

void FakeMainWindow::writeCell(int row, int column, const CellValue& value)
{
    writtenCells << WrittenCell{row, column, value};
    // The table takes the column first, the reverse of this method's own order.
    m_state.table.setCell(column, row, value);
    m_state.unsavedChanges = true;
}

} // namespace odova::test
