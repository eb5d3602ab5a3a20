// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QRadioButton;

namespace odova {

class GraphWindow;
struct GraphState;

// The graph titles window "Setup": the chart's top and bottom titles, each
// set with its own "Set" button, and the title font's family and size,
// applied at once.
class GraphTitles : public QDialog {
    Q_OBJECT
public:
    GraphTitles(GraphState& state, GraphWindow& window);

    void setTopTitle();
    void setBottomTitle();
    void chooseFamily(int index);
    void chooseSize(int index);

    // The size option shown for a size in percent: 120 "1", 210 "2", ...;
    // halves go to the even option.
    static int sizeOption(int percent);

private:
    void buildWidgets();
    void load();
    void place();

    GraphState& m_state;
    GraphWindow& m_window;
    QLineEdit* m_top = nullptr;
    QLineEdit* m_bottom = nullptr;
    QList<QRadioButton*> m_families;
    QList<QRadioButton*> m_sizes;
};

} // namespace odova
