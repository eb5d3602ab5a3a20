// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QStringList>
#include <functional>

namespace odova {

// Breaks a text into lines no wider than `available` (by `width`), at most
// maxLines; the rest is dropped. A line breaks at the last space or hyphen
// before the first character that overflows (the overflowing character
// itself included), dropping that space or hyphen; a word without one is
// cut before the overflowing character, which starts the next line.
QStringList wrapText(const QString& text, int available, const std::function<int(const QString&)>& width,
                     int maxLines);

} // namespace odova
