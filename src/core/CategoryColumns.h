// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/CategoryTable.h"
#include "core/ColumnConfig.h"

#include <array>

namespace odova {

// Every category's first column is its date (an alert's due date).
constexpr int DateColumn = 1;

// The Fuel table's columns; the last three are derived, never stored.
namespace fuelColumn {
constexpr int Date = 1;
constexpr int StartReading = 2;
constexpr int EndReading = 3;
constexpr int Cost = 4;
constexpr int Price = 5; // per fuel unit
constexpr int Notes = 6;
constexpr int Distance = 7;   // the end reading less the start reading
constexpr int Quantity = 8;   // the cost over the price
constexpr int Efficiency = 9; // from the distance and the quantity
} // namespace fuelColumn

// The columns of Maint. and Repairs.
namespace workColumn {
constexpr int Date = 1;
constexpr int Reading = 2;
constexpr int Description = 3;
constexpr int Mechanic = 4;
constexpr int Cost = 5;
constexpr int Notes = 6;
} // namespace workColumn

// The columns of the expense categories 4 to 8.
namespace expenseColumn {
constexpr int Date = 1;
constexpr int Description = 2;
constexpr int Cost = 3;
} // namespace expenseColumn

namespace alertColumn {
constexpr int DueDate = 1;
constexpr int DueReading = 2;
constexpr int Description = 3;
constexpr int DueAbout = 4; // the forecast due day, derived, never stored
} // namespace alertColumn

// What a column holds. The last four are derived: the Fuel values and the
// day an alert is expected to fall due, which only the screen shows.
enum class ColumnContent {
    Unused,
    Date,
    Reading,
    Cost,
    Price,
    Text,
    Distance,
    Quantity,
    Efficiency,
    DueAbout
};

// What a negative number typed into a number column does.
enum class SignRule {
    Any,        // taken as typed: a refund or a correction
    Adjustment, // taken, with word that the row adjusts a cost and is no fill-up
    Refused,    // refused: readings and prices are never below 0
};

// One column of a category's layout. Kind, title and format slots feed the
// column configuration; the widths are its defaults (an unused column keeps
// only a screen width). A figure column is one the statistics and graphs
// read: the others are not even loaded for them.
struct ColumnDescription {
    ColumnContent content = ColumnContent::Unused;
    int kind = 0; // a ColumnConfig::ValueKind; 0 when unused
    int titleSlot = 0;
    int formatSlot = 0;
    SignRule sign = SignRule::Any;
    bool figure = false;
    int screenWidth = 0;
    int printWidth = -1; // thousandths of the printed line; -1 not printed

    bool isUsed() const { return content != ColumnContent::Unused; }
    // Computed from the stored columns when shown, printed or exported.
    bool isDerived() const
    {
        return content == ColumnContent::Distance || content == ColumnContent::Quantity ||
               content == ColumnContent::Efficiency || isShownOnly();
    }
    // A forecast: shown beside the table's own columns, never printed.
    bool isShownOnly() const { return content == ColumnContent::DueAbout; }
};

// The nine columns of one category's layout. The used columns come first:
// a category shows, prints and sorts exactly those.
class CategoryColumns {
public:
    using Columns = std::array<ColumnDescription, CategoryTable::Columns>;
    constexpr explicit CategoryColumns(const Columns& columns) : m_columns(columns) {}

    // A column outside 1 to 9 is unused.
    const ColumnDescription& column(int column) const
    {
        static constexpr ColumnDescription outside;
        return column >= 1 && column <= CategoryTable::Columns ? m_columns[std::size_t(column - 1)] : outside;
    }
    int usedCount() const;
    // The used columns less the ones only the screen shows.
    int printedCount() const;
    // The first column holding `content`, or 0 when the category has none.
    int find(ColumnContent content) const;
    StoredColumnSet figures() const;

private:
    Columns m_columns;
};

// Maint. and Repairs share one layout and the expense categories another,
// which any number outside 1 to 9 also gets.
const CategoryColumns& categoryColumns(int category);

// The column holding an entry's cost: 4 in Fuel, 5 in Maint. and Repairs,
// 3 in the other expense categories; 0 for Alerts, which have none.
int costColumn(int category);

// The columns the statistics and graphs compute from: the date, the
// readings, the cost and the fuel price; descriptions, vendors and notes
// take no part in any figure, nor do alerts.
StoredColumnSet figureColumns(int category);

} // namespace odova
