// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/ReportLines.h"

#include "printing/PrintFooter.h"
#include "printing/PrintSurface.h"
#include "printing/PrinterFont.h"

namespace odova {

namespace {
// The footer stands two of its own text heights above the bottom.
constexpr int kFooterLines = 2;
constexpr double kFooterSize = 8;
} // namespace

void ReportLines::setFont(double size, bool bold, bool underline)
{
    m_size = size;
    m_bold = bold;
    m_underline = underline;
    applyFont();
}

void ReportLines::applyFont()
{
    SetPrinterFont(m_surface, m_size, m_bold);
    m_surface.setUnderline(m_underline);
}

void ReportLines::line(const std::function<void(int y)>& draw)
{
    breakPageIfDue();
    draw(m_y);
    m_y += m_surface.textHeight();
    // A next line of this font would reach into the footer.
    m_breakDue = m_y + m_surface.textHeight() > footerTop();
}

void ReportLines::emptyLines(int count)
{
    for (int line = 0; line < count; ++line)
        this->line([](int) {});
}

int ReportLines::footerTop()
{
    // Measured once and kept, -1 meaning not yet: a page 14000 high with footer text 160 high
    // gives 14000 - 320 = 13680.
    if (m_footerTop < 0) {
        SetPrinterFont(m_surface, kFooterSize, false);
        m_footerTop = m_surface.pageHeight() - kFooterLines * m_surface.textHeight();
        applyFont();
    }
    return m_footerTop;
}

void ReportLines::finish()
{
    printFooter(m_surface, kFooterLines, 0);
    applyFont();
}

void ReportLines::breakPageIfDue()
{
    if (!m_breakDue)
        return;
    m_breakDue = false;
    finish();
    m_surface.newPage();
    m_y = 0;
}

} // namespace odova
