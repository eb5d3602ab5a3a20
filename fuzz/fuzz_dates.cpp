// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/Regional.h"

#include <vector>

// Date reading and writing in the short date form of every locale, and the
// data files' own form. The input: two bytes choose the locale, one today's
// date, four a day number, and the rest is the text read as a date.

using namespace odova;
using namespace odova::fuzz;

namespace {

const std::vector<DateForm>& localeForms()
{
    static const std::vector<DateForm> forms = [] {
        std::vector<DateForm> all;
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
            all.push_back(DateForm::ofLocale(locale));
        return all;
    }();
    return forms;
}

const QDate kTodays[] = {QDate(2024, 2, 29), QDate(2023, 1, 1), QDate(1999, 12, 31), QDate(2031, 7, 15)};

// A date the program writes in a form reads back as itself.
void checkWritten(const DateForm& form, QDate date, QDate today)
{
    const QString text = form.write(date);
    require(form.read(text, today) == date, "a written date reads back");
    require(form.read(QLatin1Char(' ') + text + QLatin1Char(' '), today) == date,
            "blanks around a written date are ignored");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kHead = 7;
    if (size < kHead)
        return 0;
    const std::vector<DateForm>& forms = localeForms();
    const DateForm& form = forms[(data[0] * 256u + data[1]) % forms.size()];
    const QDate today = kTodays[data[2] % std::size(kTodays)];
    const qint64 first = dayNumber(QDate(100, 1, 1));
    const qint64 last = dayNumber(QDate(9999, 12, 31));
    const quint32 pick = quint32(data[3]) << 24 | quint32(data[4]) << 16 | quint32(data[5]) << 8 | data[6];
    const QDate picked = dateFromDayNumber(first + qint64(pick % quint32(last - first + 1)));
    require(picked.isValid() && dayNumber(picked) == first + qint64(pick % quint32(last - first + 1)),
            "every day number from 100 to 9999 is a date");
    checkWritten(form, picked, today);
    require(storedDate(storedDateText(picked), today) == picked, "a stored date reads back");

    const QString text = decodeFileText(bytesOf(data + kHead, size - kHead));
    const std::optional<QDate> read = form.read(text, today);
    require(form.read(QLatin1Char('\t') + text + QLatin1Char(' '), today) == read,
            "blanks around a text are ignored");
    if (read) {
        require(read->isValid() && read->year() >= 100 && read->year() <= 9999, "a date lies in 100..9999");
        checkWritten(form, *read, today);
    }
    const std::optional<QDate> valid = validDate(text, today);
    require(!valid || valid == storedDate(text, today), "a valid date is the stored date read");
    return 0;
}
