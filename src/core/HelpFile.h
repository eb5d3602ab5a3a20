// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// The program's own help, "odova60.html": beside the programs, else in
// share/odova beside their directory (as installed); when neither exists,
// the one beside the programs, for the report.
QString helpFilePath();

} // namespace odova
