// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/RecordingSurface.h"

#include <cmath>

namespace odova {

// Keeps each drawn text, line and box in m_ops with its page, corners and the font state of that
// moment. The drawing calls pass through record(), which like newPage() first opens a job if none
// is open; setting fonts and measuring need no job. Ending a job leaves the entries in place, and
// the next job counts its pages from 1 again.
RecordingSurface::RecordingSurface(int width, int height) : m_width(width), m_height(height) {}

bool RecordingSurface::setFontName(const QString& name)
{
    if (!m_knownFonts.contains(name))
        return false;
    m_font = name;
    return true;
}

bool RecordingSurface::setFontSize(double points)
{
    if (points <= 0 || (m_refusesSize && m_refusesSize(points)))
        return false;
    m_size = points;
    return true;
}

int RecordingSurface::textWidth(const QString& text)
{
    return int(std::lround(text.size() * m_size * 10));
}

int RecordingSurface::textHeight()
{
    return int(std::lround(m_size * 20));
}

void RecordingSurface::drawText(int x, int y, const QString& text)
{
    // The far corner comes from the measured size: "ABCDE" at x 100 in size 10 ends at x 600, 200
    // below y.
    record(Op::Text, x, y, x + textWidth(text), y + textHeight(), text);
}

void RecordingSurface::drawLine(int x1, int y1, int x2, int y2)
{
    record(Op::Line, x1, y1, x2, y2, QString());
}

void RecordingSurface::fillBox(int x1, int y1, int x2, int y2)
{
    record(Op::Box, x1, y1, x2, y2, QString());
}

void RecordingSurface::newPage()
{
    startJobIfNeeded();
    ++m_page;
}

void RecordingSurface::endJob()
{
    if (!m_jobOpen)
        return;
    m_jobOpen = false;
    ++m_jobsEnded;
}

QStringList RecordingSurface::texts(int page) const
{
    QStringList result;
    for (const Op& op : m_ops)
        if (op.kind == Op::Text && (page == 0 || op.page == page))
            result << op.text;
    return result;
}

const RecordingSurface::Op* RecordingSurface::findText(const QString& text) const
{
    // The pointer goes into m_ops, so it holds only until the next drawing call adds an entry.
    for (const Op& op : m_ops)
        if (op.kind == Op::Text && op.text == text)
            return &op;
    return nullptr;
}

void RecordingSurface::startJobIfNeeded()
{
    if (m_jobOpen)
        return;
    if (m_failStart) {
        // Cleared before the error is raised, so one start fails and the next can open the job.
        m_failStart = false;
        throwPrinterError();
    }
    m_jobOpen = true;
    m_page = 1;
}

void RecordingSurface::record(Op::Kind kind, int x, int y, int x2, int y2, const QString& text)
{
    startJobIfNeeded();
    m_ops.push_back({kind, m_page, x, y, x2, y2, text, m_font, m_size, m_bold, m_underline});
}

} // namespace odova
