// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// What the editing rules may do to the main grid.
class GridActions {
public:
    virtual ~GridActions() = default;

    virtual int currentRow() const = 0;    // 1-based
    virtual int currentColumn() const = 0; // 1-based
    // Current-cell marker: 0 plain, 1 after a row deletion, 2 the current
    // cell highlighted, 3 the current row highlighted.
    virtual void setMarkerStyle(int style) = 0;
    // Puts text into the current cell: into the open editor while editing
    // (committing it when endEdit), otherwise straight through validation
    // into the cell.
    virtual void putCellText(const QString& text, bool endEdit) = 0;
    // Opens the editor on the current cell without typing anything; an
    // editor already open stays as it is.
    virtual void startEditing() = 0;
    // Empties the current cell in the table, whatever the grid shows in it.
    virtual void clearCell() = 0;
};

} // namespace odova
