// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "statistics/StatisticsTables.h"

#include <QHash>
#include <QWidget>
#include <optional>
#include <vector>

namespace odova {

// A picture box that shows one drawn table, or nothing. A new drawing of
// the same grid repaints only the texts that changed, and each text is
// measured once for the picture's font.
class StatisticsPicture : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsPicture(QWidget* parent = nullptr);

    void setDrawing(TableDrawing drawing);
    void clear();
    bool isEmpty() const { return !m_drawing; }
    const TableDrawing* drawing() const { return m_drawing ? &*m_drawing : nullptr; }
    // The picture's size in twips of the screen.
    double widthTwips() const;
    double heightTwips() const;
    double twipsPerPixel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool sameGrid(const TableDrawing& drawing) const;
    void updateChangedTexts(const TableDrawing& drawing);
    // Where each text of a drawing lies, in pixels.
    std::vector<QRectF> measuredBounds(const TableDrawing& drawing);
    const std::vector<QRectF>& currentBounds();
    // What a text's glyphs may cover around its bounds.
    QRect paintedArea(const QRectF& bounds) const;
    double advanceOf(const QString& text);
    void forgetMeasures();

    std::optional<TableDrawing> m_drawing;
    std::vector<QRectF> m_bounds;      // of m_drawing's texts; empty until needed
    QHash<QString, double> m_advances; // in pixels, for the current font
    double m_measuredTwipsPerPixel = 0;
    double m_reach = 0; // half a line, set with the bounds
};

} // namespace odova
