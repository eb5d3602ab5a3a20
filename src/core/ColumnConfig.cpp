// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ColumnConfig.h"

#include "core/CategoryColumns.h"
#include "core/OdovaError.h"
#include "core/Settings.h"

namespace odova {

// Fills the column configuration from the category layouts and guards access to it. Values lie in
// one flat array that value() and set() reach through index(), which throws for a number out of
// range. The constructor marks every column as not printed, and the default print widths are then
// written only for printed columns, so the rest keep that mark.
ColumnConfig::ColumnConfig()
{
    for (int category = 1; category <= Categories; ++category)
        for (int column = 1; column <= Columns; ++column)
            set(category, column, PrintWidth, -1);
}

int ColumnConfig::index(int category, int column, int attribute)
{
    if (category < 1 || category > Categories || column < 1 || column > Columns || attribute < 1 ||
        attribute > Attributes)
        throw OdovaError(OdovaError::OutOfRange);
    // Attributes vary fastest, then columns, then categories: the first attribute of category 1,
    // column 2 lies at index Attributes, right after all those of column 1.
    return ((category - 1) * Columns + (column - 1)) * Attributes + (attribute - 1);
}

int ColumnConfig::value(int category, int column, int attribute) const
{
    return m_values[index(category, column, attribute)];
}

void ColumnConfig::set(int category, int column, int attribute, int value)
{
    m_values[index(category, column, attribute)] = value;
}

void SetColumnLayout(ColumnConfig& config)
{
    for (int category = 1; category <= ColumnConfig::Categories; ++category) {
        const CategoryColumns& columns = categoryColumns(category);
        for (int column = 1; column <= ColumnConfig::Columns; ++column) {
            const ColumnDescription& c = columns.column(column);
            config.set(category, column, ColumnConfig::Kind, c.kind);
            config.set(category, column, ColumnConfig::TitleSlot, c.titleSlot);
            config.set(category, column, ColumnConfig::FormatSlot, c.formatSlot);
            // A value of the whole category, repeated in each of its columns: 9 for Fuel, 6 for
            // Maint. and Repairs, 3 for the expenses, 4 for Alerts.
            config.set(category, column, ColumnConfig::VisibleColumns, columns.usedCount());
        }
    }
}

void SetDefaultScreenWidths(ColumnConfig& config)
{
    // Unused columns get their width too, unlike with the print widths below.
    for (int category = 1; category <= ColumnConfig::Categories; ++category)
        for (int column = 1; column <= ColumnConfig::Columns; ++column)
            config.set(category, column, ColumnConfig::ScreenWidth,
                       categoryColumns(category).column(column).screenWidth);
}

void SetDefaultPrintWidths(ColumnConfig& config, int category)
{
    const CategoryColumns& columns = categoryColumns(category);
    // Columns past the printed ones are left as they are, not set back to -1. For Alerts this
    // writes columns 1 to 3 and passes over the forecast in column 4.
    for (int column = 1; column <= columns.printedCount(); ++column)
        config.set(category, column, ColumnConfig::PrintWidth, columns.column(column).printWidth);
}

void SetAllDefaultPrintWidths(ColumnConfig& config)
{
    for (int category = 1; category <= ColumnConfig::Categories; ++category)
        SetDefaultPrintWidths(config, category);
}

int gridRowCapacity(const Settings& settings)
{
    const double rows = settings.number(entry::RowsInCategories);
    // The range is tested before the fraction is cut off: 12.7 gives 12 rows, while 11.9 and
    // 2000.5 give the default. A value that is not a number fails both comparisons and gets the
    // default as well.
    return rows >= 12 && rows <= 2000 ? int(rows) : int(settingDefaultNumber(entry::RowsInCategories));
}

} // namespace odova
