#pragma once

namespace odova {

// The characters a date cell takes as typed, in every grid: control keys,
// the blank, "-", ".", "/", digits and letters (for month names). Returns
// the code, or 0 when the key is to be swallowed.
int filterDateKey(int code);

} // namespace odova
