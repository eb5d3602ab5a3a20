#pragma once

namespace odova {

struct AppState;

// Replaces the category table with the rows of the current vehicle's file
// for the category (base name + ".V-" + digit) and makes it the current
// category. A missing file gives an empty table and leaves the current
// category as it was. False when nothing was loaded: the category is not
// one of 1 to 9, or the file could not be read (reported; the rows read so
// far stay, the row count and the current category keep their values).
bool LoadCategory(AppState& state, int category);

// Writes the category table to the current category's file: the alert
// summary header, then the non-blank rows up to the first run of three blank
// rows (at most row 1998). Clears the unsaved-change flag when it succeeds.
void SaveCategory(AppState& state);

} // namespace odova
