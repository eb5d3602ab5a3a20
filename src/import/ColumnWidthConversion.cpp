// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "import/ColumnWidthConversion.h"

#include "core/Numbers.h"
#include "core/RecordReader.h"

namespace odova {

namespace {

constexpr int kMaxScreenWidth = 150;
constexpr int kFallbackScreenWidth = 10;

void copyScreenWidths(ColumnConfig& widths, int from, int to)
{
    for (int column = 1; column <= ColumnConfig::Columns; ++column)
        widths.set(to, column, ColumnConfig::ScreenWidth,
                   widths.value(from, column, ColumnConfig::ScreenWidth));
}

// Categories from..last move up by one, from last down, so none is
// overwritten before it moved; `from` keeps its widths.
void moveUp(ColumnConfig& widths, int from, int last)
{
    for (int category = last; category >= from; --category)
        copyScreenWidths(widths, category, category + 1);
}

} // namespace

ColumnConfig importedColumnWidths(int version, RecordReader& reader, ColumnConfig widths)
{
    const int oldCategories = version == 2 ? 7 : 8;
    for (int category = 1; category <= oldCategories; ++category) {
        for (int column = 1; column <= ColumnConfig::Columns; ++column) {
            const double width = leadingNumber(reader.nextText(ItemKind::Number));
            widths.set(category, column, ColumnConfig::ScreenWidth,
                       width >= 1 && width <= kMaxScreenWidth ? int(roundHalfEven(width))
                                                              : kFallbackScreenWidth);
        }
    }
    if (version == 3)
        copyScreenWidths(widths, 3, 2);
    else
        moveUp(widths, 2, oldCategories);
    return widths;
}

} // namespace odova
