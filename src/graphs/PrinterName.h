// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

class QPrinter;

namespace odova {

// The name the print setup shows for a printer: its own name, "PDF: " and
// the file for a PDF file, "None" when there is neither.
QString printerName(const QPrinter& printer);

} // namespace odova
