#pragma once

#include "core/CategoryTable.h"

#include <QString>

namespace odova {

class Settings;

// The nine categories of a vehicle's record book.
namespace category {
constexpr int None = 0;
constexpr int Fuel = 1;
constexpr int Maintenance = 2;
constexpr int Repairs = 3;
constexpr int FirstExpense = 4; // 4 to 8 share the three-column layout
constexpr int LastExpense = 8;
constexpr int Alerts = 9;
constexpr int Count = 9;
} // namespace category

QString defaultCategoryTitle(int category);
// The title a category shows: entries 1 to 8, or the default title when the
// entry is empty or longer than 25 characters; category 9 is always "Alerts".
QString categoryTitle(const Settings& settings, int category);
// The column holding an entry's cost: 4 in Fuel, 5 in Maint. and Repairs,
// 3 in the other expense categories.
int costColumn(int category);

// The columns the statistics and graphs compute from: the date, the
// readings, the cost and the fuel price; descriptions, vendors and notes
// take no part in any figure.
StoredColumnSet figureColumns(int category);

} // namespace odova
