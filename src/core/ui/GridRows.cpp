// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/GridRows.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyleOptionHeader>
#include <QTableView>

namespace odova {

namespace {

constexpr int kRowPadding = 6;

// The row header of a grid numbered 1 to count: as wide as a number of the
// count's digits all in the font's widest digit, so no row number is cut,
// whatever the digits of the font.
class RowNumberHeader : public QHeaderView {
public:
    explicit RowNumberHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
    {
        // As the table view's own row header: a click selects the row.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    QSize sizeHint() const override
    {
        if (count() == 0)
            return QHeaderView::sizeHint();
        const int digits = int(QString::number(count()).size());
        if (!m_hint.isValid() || digits != m_digits || font() != m_font || style() != m_style) {
            m_hint = measure(digits);
            m_digits = digits;
            m_font = font();
            m_style = style();
        }
        return m_hint;
    }

private:
    // As the header measures a section: its label in the bold font.
    QSize measure(int digits) const
    {
        ensurePolished();
        QStyleOptionHeader option;
        initStyleOption(&option);
        QFont bold = font();
        bold.setBold(true);
        option.fontMetrics = QFontMetrics(bold);
        option.text = QString(digits, widestDigit(bold));
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }

    // To the fraction of a pixel: digits that round to the same width may
    // still add up to different ones.
    static QChar widestDigit(const QFont& font)
    {
        const QFontMetricsF metrics(font);
        QChar widest = u'0';
        for (char16_t digit = u'1'; digit <= u'9'; ++digit)
            if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
                widest = QChar(digit);
        return widest;
    }

    mutable QSize m_hint;
    mutable int m_digits = 0;
    mutable QFont m_font;
    mutable const QStyle* m_style = nullptr;
};

} // namespace

void fitRowsToFont(QTableView& grid)
{
    QHeaderView& rows = *grid.verticalHeader();
    const int height = grid.fontMetrics().height() + kRowPadding;
    rows.setMinimumSectionSize(0);
    {
        // Every row takes the new height at once: the grid is laid out once
        // after, not told of each of its 2000 rows in turn.
        const QSignalBlocker quiet(rows);
        rows.setDefaultSectionSize(height);
    }
    grid.doItemsLayout();
    rows.viewport()->update();
}

void numberRows(QTableView& grid)
{
    grid.setVerticalHeader(new RowNumberHeader(&grid));
}

} // namespace odova
