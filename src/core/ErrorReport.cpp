// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ErrorReport.h"

#include "core/MessageService.h"
#include "core/OdovaError.h"

#include <utility>

namespace odova {

namespace {

// Turns failures and plain notices into message boxes. Both ReportError forms end in the one that
// builds the text with errorReportText and shows it under a caption shared by the whole process;
// tellUser and ReportProgramError use the fixed program title instead.
QString& errorCaption()
{
    static QString caption = QStringLiteral("Odova Error");
    return caption;
}

// The one step of ReportError that can fail: showing the box.
constexpr qint64 kShowStep = 1;

// A number as the fallback box writes it: a blank before it unless negative.
QString signedNumber(qint64 number)
{
    // 5 becomes " 5" and -5 stays "-5", so the sign takes the place of the blank.
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

} // namespace

QString setErrorCaption(const QString& caption)
{
    // The old caption is handed back so that a caller can restore it later.
    return std::exchange(errorCaption(), caption);
}

QString programTitle()
{
    return QStringLiteral("Odova Vehicle Management");
}

QString errorReportText(const QString& message, const QString& errorText, int errorNumber, qint64 location,
                        int value1, int value2, const QString& extra)
{
    // "Save", "Disk full", 61, 3, 2 and 0 give "Save:  Disk full (Error #61-3-2-0) "; the last
    // blank stays when there is no extra text.
    return message + QStringLiteral(":  ") + errorText + QStringLiteral(" (Error #") +
           QString::number(errorNumber) + QLatin1Char('-') + QString::number(location) + QLatin1Char('-') +
           QString::number(value1) + QLatin1Char('-') + QString::number(value2) + QStringLiteral(") ") +
           extra;
}

int ReportError(const QString& message, const QString& errorText, int errorNumber, qint64 location,
                int value1, int value2, int style, const QString& extra)
{
    try {
        return MessageService::show(
            errorReportText(message, errorText, errorNumber, location, value1, value2, extra), style,
            errorCaption());
    } catch (...) {
        // Taken inside the handler, while the exception is still the current one.
        const OdovaError failure = OdovaError::current();
        // This box is outside the try block: an exception from it goes on to the caller.
        MessageService::show(QStringLiteral("Error with error handler: ") + failure.text() +
                                 QStringLiteral(", Error # ") + signedNumber(failure.number()) +
                                 QLatin1Char('-') + signedNumber(kShowStep),
                             MessageService::OkOnly, programTitle());
        // 0 is none of the button answers, so it can't be mistaken for a choice by the user.
        return 0;
    }
}

int ReportError(const QString& message, const OdovaError& error, qint64 location, int value1, int value2,
                int style, const QString& extra)
{
    return ReportError(message, error.text(), error.number(), location, value1, value2, style, extra);
}

void tellUser(const QString& text)
{
    MessageService::show(text, MessageService::OkOnly, programTitle());
}

void ReportProgramError(const QString& text)
{
    tellUser(QStringLiteral("Odova program error:  ") + text);
}

} // namespace odova
