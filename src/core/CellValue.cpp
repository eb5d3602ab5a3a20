// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CellValue.h"

#include "core/Numbers.h"
#include "core/Regional.h"

namespace odova {

CellValue CellValue::fromNumber(double number)
{
    CellValue cell;
    cell.m_kind = Number;
    cell.m_number = number;
    return cell;
}

CellValue CellValue::fromDate(QDate date)
{
    CellValue cell;
    cell.m_kind = Date;
    cell.m_julianDay = date.toJulianDay();
    return cell;
}

// A text emptied keeps its room when it is this cell's alone; a shared one
// is let go, so that the copy keeps its text.
void CellValue::emptyText()
{
    if (m_text.isDetached())
        m_text.resize(0);
    else
        m_text = QString();
}

void CellValue::setNumber(double number)
{
    emptyText();
    m_kind = Number;
    m_number = number;
}

void CellValue::setText(QStringView text)
{
    m_kind = Text;
    if (text.isEmpty()) {
        emptyText();
        return;
    }
    if (m_text.capacity() < text.size()) {
        m_text = text.toString();
        return;
    }
    // A text shared with a copy is detached here (data() as well): the copy
    // keeps its text. A text of the same length, as a table loaded again
    // mostly holds, needs no resize.
    if (m_text.size() != text.size())
        m_text.resize(text.size());
    std::copy(text.begin(), text.end(), m_text.data());
}

bool CellValue::operator==(const CellValue& other) const
{
    // Number and date cells are built with an empty text, so comparing the texts decides nothing
    // between two of them.
    if (m_kind != other.m_kind || m_text != other.m_text)
        return false;
    switch (m_kind) {
    case Number:
        return m_number == other.m_number;
    case Date:
        return m_julianDay == other.m_julianDay;
    case Text:
        break;
    }
    return true;
}

QString CellValue::toText() const
{
    switch (m_kind) {
    case Number:
        return plainNumber(m_number);
    case Date:
        return storedDateText(QDate::fromJulianDay(m_julianDay));
    case Text:
        break;
    }
    return m_text;
}

double CellValue::toNumber() const
{
    switch (m_kind) {
    case Number:
        return m_number;
    case Date:
        return double(dayNumber(QDate::fromJulianDay(m_julianDay)));
    case Text:
        break;
    }
    return leadingNumber(m_text);
}

std::optional<QDate> CellValue::toDate(QDate today) const
{
    switch (m_kind) {
    case Date:
        return QDate::fromJulianDay(m_julianDay);
    case Number:
        return std::nullopt;
    case Text:
        break;
    }
    return storedDate(m_text, today);
}

} // namespace odova
