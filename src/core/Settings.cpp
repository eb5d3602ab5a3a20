/*
 * Reads and writes the numbered text entries, with one range check in front of every access.
 */
#include "core/Settings.h"

#include "core/Numbers.h"
#include "core/OdovaError.h"

namespace odova {

namespace {
int indexOf(int number)
{
    if (number < 1 || number > Settings::Count)
        throw OdovaError(OdovaError::OutOfRange);
    // Entry 1 sits at index 0, entry 150 at index 149.
    return number - 1;
}
} // namespace

const QString& Settings::entry(int number) const
{
    return m_entries[indexOf(number)];
}

void Settings::setEntry(int number, const QString& value)
{
    m_entries[indexOf(number)] = value;
}

double Settings::number(int number) const
{
    return leadingNumber(entry(number));
}

} // namespace odova
