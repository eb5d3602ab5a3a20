// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace odova {

class CellValue;

// Reads and writes dates in the order of one short date pattern. The program
// has two: the data files' fixed month/day/year form and the user's own.
class DateForm {
public:
    // The locale's short date pattern with a four-digit year; the C locale
    // uses "M/d/yyyy". The locale's own month names are read too.
    static DateForm ofLocale(const QLocale& locale);

    // The pattern in QDate notation ("M/d/yyyy", "dd/MM/yyyy", "dd.MM.yyyy").
    const QString& pattern() const { return m_pattern; }
    // Reads a date the way users type it (see Regional.cpp); nothing when the
    // text is not a date. Two-field dates fall in the year of today, which
    // the caller reads once for its whole operation.
    std::optional<QDate> read(const QString& text, QDate today) const;
    QString write(QDate date) const;
    // The characters the pattern writes between and after its fields.
    const QString& separators() const { return m_separatorCharacters; }

private:
    std::optional<QDate> readFields(const QString& text, QDate today) const;

    QString m_pattern = QStringLiteral("M/d/yyyy");
    QString m_fieldOrder = QStringLiteral("Mdy"); // of day, month and year in the pattern
    QStringList m_longMonthNames;                 // the locale's own month names, 1..12 at 0..11
    QStringList m_shortMonthNames;
    // What the pattern writes between its fields and after the last one
    // ("yyyy. M. d." writes ". " and "."), also read back as separators.
    QStringList m_fieldSeparators;
    QString m_dateEnding;
    QString m_separatorCharacters;
};

// Dates in the data files: always "M/d/yyyy" (English month names read
// too), whatever the regional settings, so a file reads the same on every
// machine.
std::optional<QDate> storedDate(const QString& text, QDate today);
QString storedDateText(QDate date);
// A stored date whose leading number is not 0: empty text, "0" and text that
// is no date are not valid dates. A cell holding a date is one.
std::optional<QDate> validDate(const QString& text, QDate today);
std::optional<QDate> validDate(const CellValue& value, QDate today);

// Dates on screen, typed and printed: the short date pattern of the user's
// regional settings (LC_TIME), read once, with a four-digit year.
const DateForm& shownDateForm();
std::optional<QDate> shownDate(const QString& text, QDate today);
QString shownDateText(QDate date);
// A stored date text in the shown form; a text that is no date as it is.
QString shownFromStored(const QString& text, QDate today);

// Dates held as day numbers counted from 30 December 1899 (day 0), so
// 1 January 1900 is day 2 and 1 January 2000 is day 36526. An invalid date
// counts as day 0; a day outside the years 100..9999 gives an invalid date.
qint64 dayNumber(QDate date);
QDate dateFromDayNumber(qint64 day);

} // namespace odova
