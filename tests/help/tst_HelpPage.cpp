// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "HelpPage.h"
#include "WindowSections.h"

#include "core/HelpFile.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using namespace odova;

namespace {

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList windowSectionIds()
{
    QStringList ids;
    for (const test::WindowSection& window : test::windowSections())
        ids << window.section;
    return ids;
}

QString unqualified(const QString& className)
{
    return className.section(QStringLiteral("::"), -1);
}

// The widget classes the sources declare, by what they derive from.
QStringList declaredClasses(const QString& base)
{
    const QRegularExpression declaration(
        QStringLiteral(R"re(\bclass\s+(\w+)\s*(?:final\s*)?:[^{;]*\bpublic\s+%1\b)re").arg(base));
    QStringList classes;
    QDirIterator headers(QStringLiteral(ODOVA_SOURCE_DIR), {QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        QFile file(headers.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : declaration.globalMatch(text))
            classes << match.captured(1);
    }
    return sorted(classes);
}

} // namespace

// The help page beside the programs: "Getting Started" first, a section for
// every window of both programs, and links that all lead somewhere.
class TestHelpPage : public QObject {
    Q_OBJECT

    test::HelpPage m_page;

private slots:
    void initTestCase()
    {
        m_page = test::HelpPage::read(helpFilePath());
        QVERIFY2(!m_page.text.isEmpty(), qPrintable(m_page.fileName));
    }

    void gettingStartedComesFirst()
    {
        QVERIFY(!m_page.sections.isEmpty());
        QCOMPARE(m_page.sections.first(), QString("getting-started"));
        QCOMPARE(m_page.headings.first(), QString("Getting Started"));
        QCOMPARE(m_page.contents.first(), QString("#getting-started"));
    }

    // Both ways: no window without its section, and no window section the
    // table of windows does not know.
    void everyWindowHasItsSection()
    {
        QCOMPARE(sorted(m_page.windowSections), sorted(windowSectionIds()));
        QCOMPARE(QSet<QString>(m_page.windowSections.begin(), m_page.windowSections.end()).size(),
                 m_page.windowSections.size());
    }

    // The table of windows is checked against the sources, so a window added
    // later cannot go without its section (and its F1, which the key test
    // checks row by row). Widgets drawn inside a window are listed as such.
    void everyWindowClassIsListed()
    {
        QStringList windows;
        for (const test::WindowSection& window : test::windowSections())
            windows << unqualified(window.className);
        QCOMPARE(sorted(declaredClasses("QDialog") + declaredClasses("QMainWindow")), sorted(windows));
        QStringList children;
        for (const QString& child : test::childWidgetClasses())
            children << unqualified(child);
        QCOMPARE(declaredClasses("QWidget"), sorted(children));
    }

    void idsAreUnique()
    {
        QStringList repeated;
        QSet<QString> seen;
        for (const QString& id : m_page.ids)
            if (seen.contains(id))
                repeated << id;
            else
                seen.insert(id);
        QCOMPARE(repeated, QStringList());
    }

    void contentsListEverySection()
    {
        QStringList missing;
        for (const QString& section : m_page.sections)
            if (!m_page.contents.contains('#' + section))
                missing << section;
        QCOMPARE(missing, QStringList());
    }

    // Anchors lead to an id of the page, relative links to a file beside it;
    // links to elsewhere are only listed, as they cannot be followed here.
    void linksResolve()
    {
        const QDir beside = QFileInfo(m_page.fileName).dir();
        QStringList broken;
        QStringList external;
        for (const QString& link : m_page.links) {
            const QUrl url(link);
            if (link.startsWith('#')) {
                if (!m_page.ids.contains(link.mid(1)))
                    broken << link;
            } else if (url.scheme().isEmpty()) {
                if (!QFileInfo::exists(beside.filePath(url.path())))
                    broken << link;
            } else if (url.scheme() == "http" || url.scheme() == "https" || url.scheme() == "mailto") {
                external << link;
            } else {
                broken << link;
            }
        }
        QCOMPARE(broken, QStringList());
        qInfo("%lld links, %lld of them external%s", qlonglong(m_page.links.size()),
              qlonglong(external.size()),
              qPrintable(external.isEmpty() ? QString() : ": " + external.join(", ")));
    }
};
ODOVA_TEST(TestHelpPage)
#include "tst_HelpPage.moc"
