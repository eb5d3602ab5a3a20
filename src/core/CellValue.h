// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <optional>

namespace odova {

// One cell of the category table. As loaded from a data file it is text or,
// for an unquoted numeric item, a number; a date edited in the grid is held
// as a date until it is written back as date text.
class CellValue {
public:
    enum Kind : quint8 { Text, Number, Date };

    CellValue() = default;
    static CellValue fromText(QString text)
    {
        CellValue cell;
        cell.m_text = std::move(text);
        return cell;
    }
    static CellValue fromNumber(double number);
    static CellValue fromDate(QDate date);

    // Makes the cell this text. A load writes over the previous table: a
    // text held by this cell alone, with room enough, takes the new one in
    // place, which spares a free and an allocation an item.
    void setText(QStringView text);
    // Makes the cell this number. A text held by this cell alone keeps its
    // room, emptied, for a text a later load writes in its place.
    void setNumber(double number);

    Kind kind() const { return m_kind; }
    // Only an empty text is empty: a number or a date never is.
    bool isEmpty() const { return m_kind == Text && m_text.isEmpty(); }
    // The text the cell writes: the text itself, a number as plain number
    // text, a date in the data files' form.
    QString toText() const;
    // The text of a text cell, without a copy; empty for a number or a date.
    const QString& text() const { return m_text; }
    // Text read with the leading-number conversion; a date as its day number.
    double toNumber() const;
    // The date the cell holds or its text reads as in the data files' form
    // (two-field dates in the year of today); nothing when it is no date.
    std::optional<QDate> toDate(QDate today) const;

    bool operator==(const CellValue& other) const;

private:
    void emptyText();

    // A number and a date share their place: a table holds 18,000 cells.
    QString m_text;
    union {
        double m_number = 0;
        qint64 m_julianDay;
    };
    Kind m_kind = Text;
};

} // namespace odova

Q_DECLARE_METATYPE(odova::CellValue)
