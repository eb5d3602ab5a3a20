// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova {

// The characters a date takes as typed, in every grid and date box: control
// keys, blanks, digits, letters of any script (for month names), "/", "-",
// ".", "," and whatever the user's date form writes between its fields.
// Returns the code, or 0 when the key is to be swallowed.
int filterDateKey(int code);

// A "," typed where a number goes, under regional settings that write ","
// as the decimal mark (the keypad's decimal key types it there): the
// program's numbers take ".", so the comma becomes one instead of being
// dropped, which would make "40,00" 4000. Other codes pass unchanged.
int typedDecimalMark(int code);

} // namespace odova
