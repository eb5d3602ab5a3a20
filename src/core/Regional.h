#pragma once

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace odova {

// The user's regional settings: decimal point, thousands separator and short
// date form, taken from a locale. One instance is current for the program
// (the system locale unless a test sets another).
class RegionalSettings {
public:
    static RegionalSettings fromLocale(const QLocale& locale);
    static const RegionalSettings& current();
    static void setCurrent(const RegionalSettings& settings);

    QChar decimalPoint() const { return m_decimalPoint; }
    QChar groupSeparator() const { return m_groupSeparator; }
    // The short date pattern in QDate notation, the year always with four
    // digits ("M/d/yyyy", "dd/MM/yyyy", "dd.MM.yyyy").
    QString shortDatePattern() const { return m_shortDatePattern; }

    // True when "3,004,000.2356" is a number under these settings: a comma
    // groups thousands and a point separates decimals.
    bool numberFormatSupported() const;

    // Reads a date the way users type it (see Regional.cpp); nothing when the
    // text is not a date. Two-field dates fall in the year of today, which
    // the caller reads once for its whole operation.
    std::optional<QDate> parseDate(const QString& text, QDate today) const;
    // A date in the short date form.
    QString dateText(QDate date) const;

private:
    QChar m_decimalPoint = u'.';
    QChar m_groupSeparator = u',';
    QString m_shortDatePattern = QStringLiteral("M/d/yyyy");
    QString m_fieldOrder = QStringLiteral("Mdy"); // of day, month and year in the pattern
    QStringList m_longMonthNames;                 // the locale's own month names, 1..12 at 0..11
    QStringList m_shortMonthNames;
    // What the pattern writes between its fields and after the last one
    // ("yyyy. M. d." writes ". " and "."), also read back as separators.
    QStringList m_fieldSeparators;
    QString m_dateEnding;
};

// Dates held as day numbers counted from 30 December 1899 (day 0), so
// 1 January 1900 is day 2 and 1 January 2000 is day 36526. An invalid date
// counts as day 0; a day outside the years 100..9999 gives an invalid date.
qint64 dayNumber(QDate date);
QDate dateFromDayNumber(qint64 day);

} // namespace odova
