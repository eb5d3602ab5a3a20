// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QStringView>

namespace odova::exchange {

// The table a cost of another program's type goes to, by the words of the
// type's name in English, German, French, Spanish, Italian, Portuguese and
// Russian, without case and accents: insurance Insurance; registration,
// licence, tax and the statutory inspection License; repair Repairs; wash
// and cleaning Cleaning; purchase and financing Purchase; service,
// maintenance, oil, filters and tyres Maint.; anything else Misc.
int costCategory(QStringView name);

// The table of one of the cost types a Fuelio backup starts with, by its
// CostTypeID (1 Service, 2 Maintenance, 4 Registration, 5 Parking, 6 Wash,
// 7 Tolls, 8 Tickets, 9 Tuning); 0 for a type the user made.
int fuelioCostCategory(int typeId);

} // namespace odova::exchange
