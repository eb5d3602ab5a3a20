// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova {

// The characters a reading or amount box takes as typed: control keys,
// digits and ".". Returns the code, or 0 when the key is to be dropped.
int filterReadingKey(int code);

} // namespace odova
