// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/TextBoxFilter.h"

#include "core/ErrorReport.h"
#include "core/OdovaError.h"

#include <QLineEdit>

namespace odova {

// Cleans a box's text instead of refusing it: validate rewrites the input in place from what the
// rule returns for each character.
TextBoxFilter::TextBoxFilter(QLineEdit* box, Rule rule, QString errorMessage)
    : QValidator(box), m_rule(std::move(rule)), m_errorMessage(std::move(errorMessage))
{
    box->setValidator(this);
}

QValidator::State TextBoxFilter::validate(QString& input, int& pos) const
{
    QString kept;
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        int code = 0;
        try {
            code = m_rule(input[i].unicode());
        } catch (...) {
            // The throw came before the assignment, so code is still 0 and the character is
            // dropped below.
            ReportError(m_errorMessage, OdovaError::current(), 1, input[i].unicode());
        }
        if (code == 0)
            continue;
        kept += QChar(code);
        // With "a1b", the cursor at 2 and digits dropped, the text becomes "ab" and the cursor 1.
        if (i < pos)
            ++keptBeforeCursor;
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
}

} // namespace odova
