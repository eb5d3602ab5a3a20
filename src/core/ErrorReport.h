// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

class OdovaError;

// The caption of message boxes without one of their own.
QString programTitle(); // "Odova Vehicle Management"

// The text of an error report: message, ":  ", the error text, then
// " (Error #number-location-value1-value2)", a blank and the extra text.
QString errorReportText(const QString& message, const QString& errorText, int errorNumber, qint64 location,
                        int value1, int value2, const QString& extra);

// The caption of error reports: "Odova Error" unless a program sets its own
// ("Odova Graphs Error"). Returns the caption it replaces.
QString setErrorCaption(const QString& caption);

// Shows one failure in the program's error layout, under the error caption, and returns the answer
// (1 OK, 2 Cancel, 6 Yes, 7 No). Should showing it fail, a plain fallback
// box names that failure instead and 0 is returned.
int ReportError(const QString& message, const QString& errorText, int errorNumber, qint64 location,
                int value1, int value2, int style = 0, const QString& extra = QString());
int ReportError(const QString& message, const OdovaError& error, qint64 location, int value1 = 0,
                int value2 = 0, int style = 0, const QString& extra = QString());

// A plain message with an OK button and the program title as caption.
void tellUser(const QString& text);

// "Odova program error:  " followed by the text, with the program title.
void ReportProgramError(const QString& text);

} // namespace odova
