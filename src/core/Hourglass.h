// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova {

// Shows the hourglass pointer for its lifetime, so every way out of a long
// operation, errors included, restores the normal pointer.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool m_shown = false;
};

// Lets the windows repaint without taking user input.
void letWindowRepaint();

} // namespace odova
