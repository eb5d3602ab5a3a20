// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringList>

namespace odova::test {

// What the tests read from the help page: its sections, ids and links.
struct HelpPage {
    static HelpPage read(const QString& fileName);

    QString fileName;
    QString text;
    QStringList ids;            // every id attribute, in page order
    QStringList links;          // every href, in page order
    QStringList sections;       // the ids of the section elements, in page order
    QStringList windowSections; // the ids of the sections of class "window"
    QStringList contents;       // the links of the table of contents
    QStringList headings;       // the texts of the h2 headings, in page order
};

} // namespace odova::test
