// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/DateBox.h"

#include "core/KeyRules.h"
#include "core/Regional.h"
#include "core/ui/TextBoxFilter.h"

namespace odova {

DateBox::DateBox(const QString& objectName, const QString& filterError, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    new TextBoxFilter(this, filterDateKey, filterError);
    // Room for the longest numeric date of the user's form.
    setMinimumWidth(fontMetrics().horizontalAdvance(shownDateText(QDate(2000, 12, 28))) +
                    fontMetrics().averageCharWidth() * 3);
}

void DateBox::setDate(QDate date)
{
    setText(date.isValid() ? shownDateText(date) : QString());
}

std::optional<QDate> DateBox::date(QDate today) const
{
    return shownDate(text(), today);
}

} // namespace odova
