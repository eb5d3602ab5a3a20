#pragma once

#include "exchange/ImportPlan.h"
#include "exchange/ImportRecords.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace odova {
class Settings;
}

namespace odova::exchange {

class DateCells;

// The table a cost of another program's category goes to, by the words of
// the category's name, without case: service or maintenance Maint., repair
// Repairs, insurance Insurance, registration, tax or licence License, wash
// or clean Cleaning, purchase Purchase, anything else Misc.
int costCategory(QStringView name);

// Turns a file's records into rows of the vehicle's tables, appended to
// `converted`, and passes on the lines it refused and its warnings.
// - Fill-ups become Fuel rows (convertFillups).
// - Readings and fuel are converted to the vehicle's units (entries 20 and
//   81) when the file declares others; an hours vehicle's readings are
//   taken as they are.
// - The other rows go to their record's table in the order of their dates
//   (alerts in the file's order); an expense's notes follow its description.
void convertRecords(const SourceRecords& records, const Settings& settings, DateCells& dates,
                    ConvertedImport& converted);

} // namespace odova::exchange
