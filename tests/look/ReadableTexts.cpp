// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ReadableTexts.h"

#include "DrawnCaptions.h"
#include "DrawnColours.h"
#include "statistics/StatisticsPicture.h"
#include "statistics/StatisticsTables.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>

namespace odova::test {

namespace {

// One look: the text's colour against its back where it is drawn.
struct Looker {
    QWidget& window;
    // One picture serves every look, so all checks judge the same drawn state of the window.
    QImage grab;
    TextsSeen seen;

    // The area is in the widget's own coordinates. An area that is invalid or wholly hidden is
    // passed over without being counted, so a high count means that many texts really were on
    // show.
    void look(const QWidget& widget, const QRect& area, bool bold, const QString& what)
    {
        if (!area.isValid())
            return;
        // Moves the area into the window's coordinates, which are those of the grab, then cuts it
        // to what shows of the widget. Without the cut, the colours of whatever lies over or
        // beside the widget would be measured. An area at (5, 5) in a widget placed at (100, 40)
        // becomes one at (105, 45).
        const QRect inWindow =
            area.translated(widget.mapTo(&window, QPoint(0, 0))) & visiblePart(widget, window);
        if (inWindow.isEmpty())
            return;
        const DrawnColours colours = drawnColours(grab, inWindow);
        ++seen.looked;
        if (colours.ratio() < neededContrast(bold))
            seen.unreadable << what + QStringLiteral(": ") + colours.describe();
    }
};

bool isBold(const QFont& font)
{
    return font.bold() || font.weight() >= QFont::DemiBold;
}

// The cell's font: the grid's, with what the cell's own font role gives.
bool isBoldCell(const QTableView& grid, const QModelIndex& index)
{
    // A role font may set just some attributes, such as the weight; resolve() takes the rest from
    // the grid's font.
    const QVariant font = index.data(Qt::FontRole);
    return isBold(font.isValid() ? font.value<QFont>().resolve(grid.font()) : grid.font());
}

void lookAtCaptions(Looker& looker)
{
    // The caption's rectangles are already in window coordinates, so the window itself is passed
    // as the widget and the shift in look() is zero.
    for (const DrawnCaption& caption : visibleCaptions(looker.window))
        if (caption.widget->isEnabled())
            looker.look(looker.window, caption.room & caption.visible, caption.bold, caption.describe());
}

void lookAtTextBoxes(Looker& looker)
{
    // findChildren() also goes down into child windows, whose boxes are not part of this window's
    // grab; the window() test leaves them out. The inset of 3 pixels keeps the frame out of the
    // measured colours: a box of 100 by 20 is measured over 94 by 14.
    for (QLineEdit* box : looker.window.findChildren<QLineEdit*>())
        if (box->isVisibleTo(&looker.window) && box->isEnabled() && !box->text().isEmpty() &&
            box->window() == &looker.window)
            looker.look(*box, box->rect().adjusted(3, 3, -3, -3), isBold(box->font()),
                        QStringLiteral("text box %1 \"%2\"").arg(box->objectName(), box->text()));
}

void lookAtMenuBar(Looker& looker)
{
    for (QMenuBar* bar : looker.window.findChildren<QMenuBar*>())
        for (QAction* action : bar->actions())
            if (bar->isVisibleTo(&looker.window) && action->isVisible() && action->isEnabled())
                looker.look(*bar, bar->actionGeometry(action), isBold(bar->font()),
                            QStringLiteral("menu \"%1\"").arg(action->text()));
}

QString cellName(const QTableView& grid, const QModelIndex& index)
{
    // Counts rows and columns from 1: the index (0, 2) is reported as "cell 1,3".
    return QStringLiteral("%1 cell %2,%3")
        .arg(grid.objectName())
        .arg(index.row() + 1)
        .arg(index.column() + 1);
}

// A cell with its own back colour must bring its own text colour: the
// palette's text colour is made for the palette's back colour.
void checkCellColours(Looker& looker, const QTableView& grid, const QModelIndex& index)
{
    // Judges the colours the model gives, not the drawn pixels, so it also covers cells without
    // text. A cell with a back colour and a text can therefore add two to the count, one here and
    // one in look().
    const QVariant back = index.data(Qt::BackgroundRole);
    if (!back.isValid())
        return;
    const QVariant text = index.data(Qt::ForegroundRole);
    ++looker.seen.looked;
    if (!text.isValid()) {
        looker.seen.unreadable << cellName(grid, index) +
                                      QStringLiteral(": back colour without a text colour");
        return;
    }
    const DrawnColours given{text.value<QColor>(), back.value<QColor>()};
    if (given.ratio() < neededContrast(isBoldCell(grid, index)))
        looker.seen.unreadable << cellName(grid, index) + QStringLiteral(" given ") + given.describe();
}

void lookAtCells(Looker& looker, const QTableView& grid)
{
    const QAbstractItemModel* model = grid.model();
    const QRect shown = grid.viewport()->rect();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Rows lie in rising order down the viewport, so the first one starting at or below the
        // bottom edge ends the search.
        if (grid.rowViewportPosition(row) >= shown.bottom())
            break;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            // Empty for a cell scrolled out of view on any side, which the test below then skips.
            const QRect cell = grid.visualRect(index) & shown;
            if (grid.isRowHidden(row) || grid.isColumnHidden(column) || cell.isEmpty())
                continue;
            // Comes before the test for text, so that a blank cell with a back colour is checked
            // too.
            checkCellColours(looker, grid, index);
            if (!index.data().toString().isEmpty())
                looker.look(*grid.viewport(), cell.adjusted(1, 1, -1, -1), isBoldCell(grid, index),
                            cellName(grid, index) + QStringLiteral(" \"%1\"").arg(index.data().toString()));
        }
    }
}

void lookAtHeader(Looker& looker, const QHeaderView& header)
{
    if (!header.isVisibleTo(&looker.window))
        return;
    const QRect shown = header.viewport()->rect();
    for (int section = 0; section < header.count(); ++section) {
        const QString text = header.model()->headerData(section, header.orientation()).toString();
        const int start = header.sectionViewportPosition(section);
        // Sections are taken to lie in index order, so nothing after the first one past the edge
        // can show.
        if (start >= (header.orientation() == Qt::Horizontal ? shown.width() : shown.height()))
            break;
        // The last condition drops sections scrolled off the near edge: with a size of 80, a start
        // of -80 leaves nothing to see, while -79 leaves one pixel.
        if (header.isSectionHidden(section) || text.isEmpty() || start + header.sectionSize(section) <= 0)
            continue;
        const QRect area = header.orientation() == Qt::Horizontal
                               ? QRect(start, 0, header.sectionSize(section), header.height())
                               : QRect(0, start, header.width(), header.sectionSize(section));
        // The header of the current row or column is drawn bold.
        looker.look(*header.viewport(), (area & shown).adjusted(2, 2, -2, -2), true,
                    QStringLiteral("header \"%1\"").arg(text));
    }
}

void lookAtGrids(Looker& looker)
{
    for (QTableView* grid : looker.window.findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(&looker.window))
            continue;
        lookAtCells(looker, *grid);
        lookAtHeader(looker, *grid->horizontalHeader());
        lookAtHeader(looker, *grid->verticalHeader());
    }
}

void lookAtPictures(Looker& looker)
{
    for (StatisticsPicture* picture : looker.window.findChildren<StatisticsPicture*>()) {
        // A picture may have no drawing, and the loop below would then read through null.
        if (!picture->isVisibleTo(&looker.window) || !picture->drawing())
            continue;
        const QFontMetricsF metrics(picture->font());
        // The text bounds are in twips and look() wants pixels. At 15 twips per pixel, a text
        // starting at 300 twips starts at pixel 20. toAlignedRect() then rounds outwards, so no
        // edge of the text is cut off.
        const double scale = 1 / picture->twipsPerPixel();
        for (const DrawnText& text : picture->drawing()->texts) {
            const QRectF bounds = textBounds(text, metrics, picture->twipsPerPixel());
            looker.look(*picture, QRectF(bounds.topLeft() * scale, bounds.size() * scale).toAlignedRect(),
                        isBold(picture->font()),
                        QStringLiteral("%1 text \"%2\"").arg(picture->objectName(), text.text));
        }
    }
}

} // namespace

TextsSeen lookAtTexts(QWidget& window)
{
    // Fills the members in their declared order: the window, its grab, and an empty result that
    // the five calls below add to.
    Looker looker{window, window.grab().toImage(), {}};
    lookAtCaptions(looker);
    lookAtTextBoxes(looker);
    lookAtMenuBar(looker);
    lookAtGrids(looker);
    lookAtPictures(looker);
    return looker.seen;
}

} // namespace odova::test
