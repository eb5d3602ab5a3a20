#include "FuzzSupport.h"
#include "core/Alerts.h"
#include "core/Regional.h"

#include <vector>

// Date reading and writing under the regional settings of every locale the
// program accepts (a comma for thousands, a point for decimals). The input:
// two bytes choose the locale, one today's date, four a day number, and the
// rest is the text read as a date.

using namespace odova;
using namespace odova::fuzz;

namespace {

const std::vector<RegionalSettings>& acceptedSettings()
{
    static const std::vector<RegionalSettings> settings = [] {
        std::vector<RegionalSettings> accepted;
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const RegionalSettings regional = RegionalSettings::fromLocale(locale);
            if (regional.numberFormatSupported())
                accepted.push_back(regional);
        }
        return accepted;
    }();
    return settings;
}

const QDate kTodays[] = {QDate(2024, 2, 29), QDate(2023, 1, 1), QDate(1999, 12, 31), QDate(2031, 7, 15)};

// A date the program writes in the short date form reads back as itself.
void checkWritten(const RegionalSettings& regional, QDate date, QDate today)
{
    const QString text = regional.dateText(date);
    require(regional.parseDate(text, today) == date, "a written date reads back");
    require(regional.parseDate(QLatin1Char(' ') + text + QLatin1Char(' '), today) == date,
            "blanks around a written date are ignored");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kHead = 7;
    if (size < kHead)
        return 0;
    const std::vector<RegionalSettings>& accepted = acceptedSettings();
    const RegionalSettings& regional = accepted[(data[0] * 256u + data[1]) % accepted.size()];
    const QDate today = kTodays[data[2] % std::size(kTodays)];
    const qint64 first = dayNumber(QDate(100, 1, 1));
    const qint64 last = dayNumber(QDate(9999, 12, 31));
    const quint32 pick = quint32(data[3]) << 24 | quint32(data[4]) << 16 | quint32(data[5]) << 8 | data[6];
    const QDate picked = dateFromDayNumber(first + qint64(pick % quint32(last - first + 1)));
    require(picked.isValid() && dayNumber(picked) == first + qint64(pick % quint32(last - first + 1)),
            "every day number from 100 to 9999 is a date");
    checkWritten(regional, picked, today);

    const QString text = decodeFileText(bytesOf(data + kHead, size - kHead));
    const std::optional<QDate> read = regional.parseDate(text, today);
    require(regional.parseDate(QLatin1Char('\t') + text + QLatin1Char(' '), today) == read,
            "blanks around a text are ignored");
    if (read) {
        require(read->isValid() && read->year() >= 100 && read->year() <= 9999, "a date lies in 100..9999");
        checkWritten(regional, *read, today);
    }
    RegionalSettings::setCurrent(regional);
    const std::optional<QDate> valid = validDate(text, today);
    require(!valid || valid == read, "a valid date is the date read");
    return 0;
}
