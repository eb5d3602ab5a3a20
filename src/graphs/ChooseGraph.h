// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QRadioButton;

namespace odova {

class AccentMeter;
class DateBox;
class GraphWindow;
struct GraphSource;
struct GraphState;

// The graph selection window "ChooseGraph": the fourteen graphs "G0" to
// "G13", the date range "SDBox" to "EDBox", and "CreateGraphButton", which
// computes the graph chosen, hands it to the graph window and closes; a
// refused graph leaves the window open with the user's choices.
class ChooseGraph : public QDialog {
    Q_OBJECT
public:
    ChooseGraph(GraphState& state, GraphWindow& window);

    void CreateGraph();

private:
    void buildWidgets();
    QWidget* buildOptions();
    void load();
    void place();
    void setProgress(int percent);
    GraphSource source();

    GraphState& m_state;
    GraphWindow& m_window;
    QLabel* m_vehicle = nullptr;
    DateBox* m_start = nullptr;
    DateBox* m_end = nullptr;
    QLabel* m_fuelLabel = nullptr;
    QList<QRadioButton*> m_options;
    QLabel* m_calculating = nullptr;
    AccentMeter* m_progress = nullptr;
};

} // namespace odova
