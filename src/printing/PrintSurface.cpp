// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrintSurface.h"

#include "core/OdovaError.h"

namespace odova {

void throwPrinterError()
{
    throw OdovaError(OdovaError::Printer);
}

} // namespace odova
