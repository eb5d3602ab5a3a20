// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "import/ImportRun.h"
#include "import/OldFiles.h"
#include "import/PendingImport.h"

namespace odova {

// What every step of one import run works with. The steps write through
// `pending`, which puts their files in place only when the run ends well.
struct ImportContext {
    AppState& state;
    ImportRequest request;
    QDate today;
    ImportStatus status;
    OldFileFinder files;
    PendingImport& pending;

    int version() const { return request.version; }
    QString tag() const { return versionTag(request.version); }
    // The version-2 text, or the text of versions 3 and 4 naming the version.
    QString text(const char* v2, const char* v3) const
    {
        return version() == 2 ? QString::fromLatin1(v2) : QString::fromLatin1(v3).arg(tag());
    }
    void say(ImportStep step, const QString& message) const
    {
        if (status)
            status(step, message);
    }
};

// What the vehicle list step did: only a converted list leads to vehicle data.
enum class ListOutcome { Converted, NotFound, Failed };

// The steps in their order. Each reports its own failures.
void importSettings(const ImportContext& context);
ListOutcome importVehicleList(const ImportContext& context);
void importVehicleData(const ImportContext& context, ListOutcome list);
void importColumnWidths(const ImportContext& context);

} // namespace odova
