// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace odova {

struct AppState;

// The table sorter "Table Sort": reloads the shown category from its data
// file and sorts it by one column, ascending or descending; the sorted
// table is marked changed, for the user to save.
class Sorter : public QDialog {
    Q_OBJECT
public:
    Sorter(AppState& state, QWidget* parent = nullptr);

    // The chosen column: the last option clicked, 1 when the window opens.
    int sortColumn() const { return m_sortColumn; }
    // True once Sort has reloaded the table from its file.
    bool reloadedTable() const { return m_reloaded; }

public slots:
    void sortPressed(); // SortButton

private:
    void buildWidgets();
    QGroupBox* addColumnFrame(const char* frameName, const char* optionName, const QStringList& captions);
    void showFrameOfCategory();
    void setColumnCaption(QGroupBox* frame, int category, int column) const;

    AppState& m_state;
    int m_sortColumn = 1;
    bool m_reloaded = false;

    QRadioButton* m_ascending = nullptr;
    QPushButton* m_sortButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QGroupBox* m_gasFrame = nullptr;
    QGroupBox* m_maintFrame = nullptr;
    QGroupBox* m_threeColFrame = nullptr;
    QGroupBox* m_alertFrame = nullptr;
};

} // namespace odova
