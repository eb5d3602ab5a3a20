// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QLineEdit>
#include <optional>

namespace odova {

// A text box for one date, in the user's date form: it shows a date, reads
// the date typed, and takes only the characters a date can hold (typed or
// pasted). A failing key filter is reported with the box's message.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    DateBox(const QString& objectName, const QString& filterError, QWidget* parent = nullptr);

    // An invalid date empties the box.
    void setDate(QDate date);
    // Nothing when the text is no date; two-field dates fall in today's year.
    std::optional<QDate> date(QDate today) const;
};

} // namespace odova
