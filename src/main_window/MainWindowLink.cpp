// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// What the other windows and the table routines ask of the main window
// while they are open.
#include "main_window/MainWindow.h"

#include "core/Categories.h"
#include "core/ui/PanelLook.h"
#include "core/ui/UnboundGridModel.h"
#include "main_window/CategoryGrid.h"
#include "main_window/DerivedColumns.h"

#include <QHeaderView>
#include <QPushButton>

namespace odova {

int MainWindow::rowsOffered() const
{
    return m_model->rowCount();
}

// The column stays; the row is scrolled into view.
void MainWindow::setCurrentRow(int row)
{
    // Callers count rows and columns from 1, the model from 0. With no current cell
    // currentColumn() gives 0, and the lower bound then picks column index 0 instead of -1.
    const QModelIndex index = m_model->index(row - 1, std::max(0, currentColumn() - 1));
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void MainWindow::commitPendingEdit()
{
    m_grid->endEdit();
}

void MainWindow::moveGridToFirstRow()
{
    m_grid->setCurrentIndex(m_model->index(0, m_grid->currentIndex().column()));
}

void MainWindow::redrawGrid()
{
    m_model->refresh();
}

QString MainWindow::derivedText(int row, int column, QDate today) const
{
    // The caller chooses the day, whereas editText() uses the grid's own. A cell for which
    // CellText() has no value reads as an empty string.
    return CellText(m_state, row, column, today).value_or(QString());
}

void MainWindow::setCategoryCaption(int category, const QString& caption)
{
    // Categories count from 1 and the buttons from 0, so category must be at least 1: a 0 would
    // wrap to a huge index.
    m_topButtons[std::size_t(category - 1)]->setText(caption);
}

ColourPair MainWindow::alertsButtonColours() const
{
    return panelColours(*m_topButtons[category::Alerts - 1]);
}

void MainWindow::plainPfcButton()
{
    setPanelColours(*m_bottomButtons[3], greyPanelColours());
}

QColor MainWindow::accentColour() const
{
    return m_grid->highlightColour();
}

QFont MainWindow::gridFont() const
{
    return m_grid->font();
}

bool MainWindow::columnsResizable() const
{
    // Section 0 can speak for the whole header because setColumnsResizable() and
    // applyGridSettings() give one mode to all sections.
    return m_grid->horizontalHeader()->sectionResizeMode(0) == QHeaderView::Interactive;
}

void MainWindow::setColumnsResizable(bool resizable)
{
    m_grid->horizontalHeader()->setSectionResizeMode(resizable ? QHeaderView::Interactive
                                                               : QHeaderView::Fixed);
}

} // namespace odova
