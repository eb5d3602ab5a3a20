// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>

namespace odova {

struct GraphState;

// The graphs program's About window "About": its name on the accent
// colour, its version and a "CloseButton".
class GraphAbout : public QDialog {
    Q_OBJECT
public:
    GraphAbout(const GraphState& state, QWidget* graphWindow);
};

} // namespace odova
