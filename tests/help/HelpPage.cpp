// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "HelpPage.h"

#include <QFile>
#include <QRegularExpression>

namespace odova::test {

namespace {

// Each match adds its first capture group, in text order. Duplicates stay in the list, so a caller
// can look for repeated ids.
QStringList captures(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

} // namespace

HelpPage HelpPage::read(const QString& fileName)
{
    HelpPage page;
    page.fileName = fileName;
    QFile file(fileName);
    // When the file cannot be opened, text and every list stay empty, so a caller must check text
    // before relying on the rest.
    if (file.open(QIODevice::ReadOnly))
        page.text = QString::fromUtf8(file.readAll());
    // The whitespace demanded before the name keeps attributes such as data-id out.
    page.ids = captures(page.text, QStringLiteral(R"re(\sid="([^"]*)")re"));
    page.links = captures(page.text, QStringLiteral(R"re(\shref="([^"]*)")re"));
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral(R"re(<section\s+id="([^"]*)"([^>]*)>)re"))
             .globalMatch(page.text)) {
        page.sections << match.captured(1);
        // The second group is the rest of the tag, so the id must be the section's first attribute
        // and the class must follow it.
        if (match.captured(2).contains(QRegularExpression(QStringLiteral(R"re(class="[^"]*\bwindow\b)re"))))
            page.windowSections << match.captured(1);
    }
    const qsizetype navStart = page.text.indexOf(QStringLiteral("<nav"));
    const qsizetype navEnd = page.text.indexOf(QStringLiteral("</nav>"));
    // Without both tags in this order, contents stays empty.
    if (navStart >= 0 && navEnd > navStart)
        page.contents =
            captures(page.text.mid(navStart, navEnd - navStart), QStringLiteral(R"re(\shref="([^"]*)")re"));
    page.headings = captures(page.text, QStringLiteral(R"re(<h2[^>]*>([^<]*)</h2>)re"));
    return page;
}

} // namespace odova::test
