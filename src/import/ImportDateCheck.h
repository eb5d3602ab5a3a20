#pragma once

#include <QDate>

namespace odova {

// Old files hold their dates as month/day/year: an import reads them right
// only while the short date form is so ordered. True when "12/31/97" reads
// as a date; otherwise the user is told how to set the form and false is
// returned, so that no import window opens.
bool CheckImportDateFormat(QDate today);

} // namespace odova
