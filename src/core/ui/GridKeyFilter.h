// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QObject>
#include <functional>

class QAbstractItemView;
class QWidget;

namespace odova {

// Passes every character typed into a grid through the window's key filter,
// whether the grid is moving between cells or editing one. The filter gets
// the character's code and whether a cell is being edited, and returns the
// code to pass on: the same, another one, or 0 to swallow the key. Keys
// without a character (arrows, function keys) are not filtered. Ctrl+Tab and
// Ctrl+Shift+Tab take the focus out of the grid, committing an open edit.
class GridKeyFilter : public QObject {
    Q_OBJECT
public:
    using Filter = std::function<int(int keyCode, bool editing)>;

    GridKeyFilter(QAbstractItemView* view, Filter filter);

    // Tab and Shift+Tab move between the grid's cells; with Ctrl they move
    // the focus out of the grid to the window's other controls.
    static bool leavesGrid(const QEvent& event);

    // The grid's delegate calls this for every editor it creates.
    void watchEditor(QWidget* editor);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the focus to the window's next (or previous) control.
    void leaveGrid(bool forward);

    QAbstractItemView* m_view;
    Filter m_filter;
    const QEvent* m_alreadyFiltered = nullptr;
};

} // namespace odova
