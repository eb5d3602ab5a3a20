// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// What a printout or a graph is called: the vehicle and what it shows.
struct DocumentName {
    QString vehicle;
    QString subject;

    // "My Car: Fuel"; the subject alone when there is no vehicle.
    QString title() const;
    // "My Car Fuel.pdf" for "pdf": the characters a file name cannot hold
    // on some systems (path separators, : * ? " < > | and control
    // characters) become "-", and it never starts with a point.
    QString fileName(const QString& suffix) const;

    bool operator==(const DocumentName&) const = default;
};

} // namespace odova
