// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <functional>

class QWidget;

namespace odova {

// Discards the printable characters typed into a text box that `accepts`
// refuses (given the character's code); control keys always pass. Errors
// of the filter go to `failed`, and the key then passes.
void filterTypedCharacters(QWidget* box, std::function<bool(int code)> accepts, std::function<void()> failed);

} // namespace odova
