// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/ColumnConfig.h"

namespace odova {

class RecordReader;

// The column widths of this version made from an earlier version's width
// file over the widths held now: the old records give the screen widths of
// categories 1 to 7 (version 2) or 1 to 8, a value outside 1 to 150
// becoming 10; then the categories move to this version's numbers (the new
// Repairs category takes the widths of Maintenance where the old version had
// none). The printed widths, and the screen widths no old record or move
// reaches, stay as they are. Throws OdovaError when the file ends early.
ColumnConfig importedColumnWidths(int version, RecordReader& reader, ColumnConfig widths);

} // namespace odova
