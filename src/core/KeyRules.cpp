// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/KeyRules.h"

#include "core/Regional.h"

#include <QChar>
#include <QLocale>
#include <QStringView>

namespace odova {

int filterDateKey(int code)
{
    if (code <= u' ')
        return code;
    if (code > 0xFFFF)
        return 0;
    const QChar c = QChar(char16_t(code));
    const bool taken = (c >= u'0' && c <= u'9') || c.isLetter() || QStringView(u"/-.,").contains(c) ||
                       shownDateForm().separators().contains(c);
    return taken ? code : 0;
}

int typedDecimalMark(int code)
{
    // Read once, as the shown date form is.
    static const bool commaIsDecimal = QLocale::system().decimalPoint() == QLatin1String(",");
    return code == ',' && commaIsDecimal ? '.' : code;
}

} // namespace odova
