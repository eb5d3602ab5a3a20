// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QColor>
#include <QProgressBar>

namespace odova {

// The progress meter of a long calculation: a white trough (a dark
// desktop's box colour) in a grey border, filled from the left in the accent
// colour, without text (none reads on both parts). Drawn here rather than
// from a style sheet, which the meter would parse and match at every step of
// the run it shows.
class AccentMeter : public QProgressBar {
public:
    explicit AccentMeter(QWidget* parent = nullptr);

    void setAccent(const QColor& accent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_accent = Qt::black;
};

} // namespace odova
