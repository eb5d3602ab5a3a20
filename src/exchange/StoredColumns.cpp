// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/StoredColumns.h"

#include "core/ColumnConfig.h"
#include "core/ColumnTitles.h"
#include "core/FormatPattern.h"
#include "core/Numbers.h"
#include "core/Settings.h"

namespace odova::exchange {

namespace {

// Answers how a table's column is stored and shown, from two lookup objects built on first use and
// kept for later calls. Category and column lead through the layout to a kind or a format slot,
// the slot leads to a pattern, and the pattern to the text. Rounding reads that same text back, so
// a rounded value cannot differ from the shown one.
const ColumnConfig& fixedLayout()
{
    static const ColumnConfig layout = [] {
        ColumnConfig config;
        SetColumnLayout(config);
        return config;
    }();
    return layout;
}

// The format slots hold the same patterns whatever the units.
const ColumnTitles& fixedFormats()
{
    static const ColumnTitles titles = [] {
        ColumnTitles built;
        BuildColumnTitles(Settings(), built);
        return built;
    }();
    return titles;
}

} // namespace

int storedColumnKind(int category, int column)
{
    return fixedLayout().value(category, column, ColumnConfig::Kind);
}

QString shownColumnNumber(double value, int category, int column)
{
    const int slot = fixedLayout().value(category, column, ColumnConfig::FormatSlot);
    // Only slots from 1 up are looked up; other columns are formatted with an empty pattern.
    return formatPattern(value, slot > 0 ? fixedFormats().slot(slot) : QString());
}

double roundedAsShown(double value, int category, int column)
{
    // With a one-decimal pattern 160.9344 is shown as "160.9" and comes back as 160.9.
    return leadingNumber(shownColumnNumber(value, category, column));
}

} // namespace odova::exchange
