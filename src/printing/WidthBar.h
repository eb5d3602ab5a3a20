// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

namespace odova {

// The white bar (a dark desktop's box colour) of the column width window:
// the page width with a divider line between neighbouring columns and each
// column's title and share written into it. A right click with Shift held
// tells the bar's font.
class WidthBar : public QWidget {
    Q_OBJECT
public:
    explicit WidthBar(QWidget* parent = nullptr);

    // Widths in thousandths; titles and percents per column.
    void setColumns(const std::vector<int>& widths, const QStringList& titles, const QStringList& percents);
    // Where divider i (1-based) lies, in the bar's pixels.
    int dividerX(int divider) const;

    const QStringList& percents() const { return m_percents; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<int> m_widths;
    QStringList m_titles;
    QStringList m_percents;
};

} // namespace odova
