// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/ChartOutput.h"

#include "core/OdovaError.h"
#include "core/ui/WindowPlacement.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

namespace odova {

void copyChartPicture(QChartView& view, bool blackAndWhite)
{
    QImage picture = view.grab().toImage();
    if (blackAndWhite)
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
    QGuiApplication::clipboard()->setImage(picture);
}

void printChart(QChartView& view, QPrinter& printer)
{
    QChart* chart = view.chart();
    // Device units equal to the screen's pixels: the fonts the chart was laid
    // out with then measure the same on paper.
    printer.setResolution(int(logicalDpiOf(view)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw OdovaError(OdovaError::Printer);
    const QSizeF shown = chart->size();
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    chart->resize(page);
    chart->scene()->render(&painter, QRectF(QPointF(0, 0), page), QRectF(chart->pos(), page));
    chart->resize(shown);
    if (!painter.end())
        throw OdovaError(OdovaError::Printer);
}

} // namespace odova
