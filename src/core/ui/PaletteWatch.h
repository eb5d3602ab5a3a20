// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <functional>

class QObject;

namespace odova {

// Calls `changed` each time the application palette changes (a desktop
// turning dark or light), for as long as `owner` lives. The application
// object is told of the change; its windows are not, so a window that
// colours parts of itself asks here.
void whenPaletteChanges(QObject& owner, std::function<void()> changed);

} // namespace odova
