// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Operation.h"

#include "core/ErrorReport.h"
#include "core/OdovaError.h"

namespace odova {

// Keeps what a failure report will need and passes it to ReportError when run() catches an
// exception.
Operation::Operation(QString failureMessage) : m_message(std::move(failureMessage)) {}

Operation::Operation(QString failureMessage, QDate today)
    : m_message(std::move(failureMessage)), m_today(today)
{
}

void Operation::reportAs(int style, QString extra)
{
    m_style = style;
    m_extra = std::move(extra);
}

int Operation::reportCurrentFailure() const
{
    // The named values are read only now, after the body has unwound, so they must be variables
    // declared outside it.
    return ReportError(m_message, OdovaError::current(), m_location, m_value1 ? *m_value1 : 0,
                       m_value2 ? *m_value2 : 0, m_style, m_extra);
}

} // namespace odova
