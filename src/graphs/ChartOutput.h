// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE
class QPrinter;

namespace odova {

// Puts a picture of the chart as shown on the clipboard; a black-and-white
// copy holds only greys, whatever the text rendering of the screen.
void copyChartPicture(QChartView& view, bool blackAndWhite);

// Prints the chart on one page: laid out afresh at the page's size, in the
// scene's own units so its text keeps its size, and drawn as text and lines,
// not as a picture. Throws OdovaError 482 when the job cannot start.
void printChart(QChartView& view, QPrinter& printer);

} // namespace odova
