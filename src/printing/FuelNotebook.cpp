// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/FuelNotebook.h"

#include "printing/PrintSurface.h"

#include <array>
#include <cmath>

namespace odova {

namespace {

constexpr int kBarThickness = 15;
// Left edges of the columns of both blocks, in parts of the sheet width.
constexpr std::array<double, 8> kColumnLefts{0, 0.125, 0.27, 0.385, 0.5, 0.625, 0.77, 0.885};

struct Sheet {
    int width;
    int height;
    int margin;
    int textHeight;
};

int at(double part, int width)
{
    return int(std::lround(part * width));
}

// The titles, the bar under them, the rules and the column lines of one
// form from `top` down to `bottom`.
void printForm(PrintSurface& surface, const Sheet& sheet, const NotebookTitles& titles, int top, int bottom)
{
    const std::array<QString, 4> blockTitles{QStringLiteral("Date"), titles.endReading,
                                             QStringLiteral("Cost"), titles.price};
    for (std::size_t column = 0; column < kColumnLefts.size(); ++column)
        surface.drawText(at(kColumnLefts[column], sheet.width) + sheet.margin, top, blockTitles[column % 4]);
    const int tableTop = top + sheet.textHeight;
    const int right = sheet.width - sheet.margin;
    surface.fillBox(0, tableTop, right, tableTop + kBarThickness);
    for (int y = tableTop + 2 * sheet.textHeight; y < bottom; y += 2 * sheet.textHeight)
        surface.drawLine(0, y, right, y);
    // None at the middle, where the divider bar runs.
    for (std::size_t column = 0; column < kColumnLefts.size(); ++column)
        if (column != 4)
            surface.drawLine(at(kColumnLefts[column], sheet.width), tableTop,
                             at(kColumnLefts[column], sheet.width), bottom);
    surface.drawLine(right, tableTop, right, bottom);
}

} // namespace

void printFuelNotebook(PrintSurface& surface, const NotebookTitles& titles, int scale)
{
    const int width = surface.pageWidth() * scale / 100;
    const int height = surface.pageHeight() * scale / 100;
    const Sheet sheet{width, height, int(std::lround(width / 150.0)), surface.textHeight()};
    const int middle = height / 2;
    const int right = width - sheet.margin;
    surface.fillBox(width / 2, 0, width / 2 + kBarThickness, height - sheet.textHeight);
    printForm(surface, sheet, titles, 0, middle - sheet.textHeight);
    surface.drawLine(0, middle - sheet.textHeight, right, middle - sheet.textHeight);
    surface.drawLine(0, height - sheet.textHeight, right, height - sheet.textHeight);
    printForm(surface, sheet, titles, middle, height - sheet.textHeight);
}

} // namespace odova
