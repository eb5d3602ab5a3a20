#pragma once

#include "statistics/StatisticsTables.h"

#include <QWidget>

namespace odova {

// A picture box that shows one drawn table, or nothing.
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

private:
    std::optional<TableDrawing> m_drawing;
};

} // namespace odova
