// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DataFolderAccess.h"

#include "core/OdovaError.h"

namespace odova {

namespace {

// Saving is governed by one flag for the whole process: it starts out false, so writing is allowed
// until setDataFolderReadOnly sets it.
bool& readOnlyFlag()
{
    static bool readOnly = false;
    return readOnly;
}

} // namespace

void setDataFolderReadOnly(bool readOnly)
{
    readOnlyFlag() = readOnly;
}

bool isDataFolderReadOnly()
{
    return readOnlyFlag();
}

void checkDataFolderWritable()
{
    // Throwing, not returning a result, ends the caller's save at this point.
    if (isDataFolderReadOnly())
        throw OdovaError(
            OdovaError::PermissionDenied,
            QStringLiteral("The data folder is open read-only, because another Odova is using it: "
                           "nothing was saved"));
}

} // namespace odova
