// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportSources.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace odova::exchange {

// How the readers of other programs' files read one item.

// A date in the given order of day, month and year, separated by "-", "/",
// "." or blanks, also with a time after it ("2024-03-10 16:01"); a
// four-digit first field means year, month, day. Nothing when it is none
// (also for dates without a year: an import has no year to put them in).
std::optional<QDate> readDate(QStringView text, DateOrder order);

// A number with the given decimal mark; the other mark of "." and "," and
// blanks may group its thousands, a currency sign may stand before or after
// it. Nothing when the item is no number or one of more than 15 digits
// before the point.
std::optional<double> readNumber(QStringView text, QChar decimalMark);

// A yes of any language ("yes", "sí", "sim", "oui", "ja", "да", "tak",
// "evet", ...), "1" or "true".
bool isYesWord(QStringView text);

// A text item as a cell stores it: the apostrophe that guards a formula
// ("'=SUM(A1)", as this program exports it) taken off, double quotes as
// apostrophes, line breaks as blanks.
QString importedText(QString text);

// Reads the items of one source line, keeping why the first one that could
// not be read failed ("no valid date \"31/31/2024\"").
class FieldReader {
public:
    FieldReader(QChar decimalMark, DateOrder order) : m_decimalMark(decimalMark), m_order(order) {}

    // A new line: no failure yet.
    void startLine() { m_reason.clear(); }
    bool failed() const { return !m_reason.isEmpty(); }
    const QString& reason() const { return m_reason; }

    // Each names what it reads in the reason ("date", "odometer", "cost").
    QDate date(QStringView text, const char* what);
    // A date that may be left empty; an invalid date when it is.
    QDate optionalDate(QStringView text, const char* what);
    double number(QStringView text, const char* what);
    // Nothing when the item is empty.
    std::optional<double> optionalNumber(QStringView text, const char* what);
    // A reading, which may be left out: nothing when the item is empty or 0,
    // as programs write a reading nobody typed.
    std::optional<double> reading(QStringView text, const char* what);

private:
    void fail(const char* what, QStringView text);

    QChar m_decimalMark;
    DateOrder m_order;
    QString m_reason;
};

} // namespace odova::exchange
