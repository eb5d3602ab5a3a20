// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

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

} // namespace odova
