// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/ReadingKeys.h"

#include "core/KeyRules.h"

namespace odova {

int filterReadingKey(int code)
{
    code = typedDecimalMark(code);
    const bool refused = (code >= 32 && code <= 47 && code != '.') || code > '9';
    return refused ? 0 : code;
}

} // namespace odova
