// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <functional>

namespace odova {

class PrintSurface;

// Writes a report line by line down the pages of a surface: when a line
// ends below the last line's room, the page is closed with the footer and
// the next line opens a new page. The font set here survives the footer.
class ReportLines {
public:
    explicit ReportLines(PrintSurface& surface) : m_surface(surface) {}

    void setFont(double size, bool bold, bool underline);
    // One line; `draw` prints its texts at the line's top.
    void line(const std::function<void(int y)>& draw);
    void emptyLines(int count);
    // The footer of the last page.
    void finish();

private:
    void breakPageIfDue();
    void applyFont();
    int footerTop();

    PrintSurface& m_surface;
    double m_size = 10;
    bool m_bold = false;
    bool m_underline = false;
    int m_y = 0;
    bool m_breakDue = false;
    int m_footerTop = -1;
};

} // namespace odova
