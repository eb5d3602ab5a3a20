// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>

namespace odova {

// One operation, from the user's action that starts it to its end: today's
// date, read by the window once at the start so every step below sees the
// same day, and the place the error report names should a step fail. run()
// carries the body out and reports a failure on its way out, so the steps
// only say where they are.
class Operation {
public:
    // A step below a window that needs no date.
    explicit Operation(QString failureMessage);
    Operation(QString failureMessage, QDate today);
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    QDate today() const
    {
        Q_ASSERT(m_today.isValid());
        return m_today;
    }

    // The step now running; the report names the last one reached.
    void at(qint64 location) { m_location = location; }
    // Values the report names beside the location, read when it is made, so
    // a row counter shows the row the failure came on.
    void naming(const int& value1) { m_value1 = &value1; }
    void naming(const int& value1, const int& value2)
    {
        m_value1 = &value1;
        m_value2 = &value2;
    }
    // A value gone before the report would be read: name a variable.
    void naming(const int&&) = delete;
    void naming(const int&&, const int&) = delete;
    void naming(const int&, const int&&) = delete;
    void naming(const int&&, const int&&) = delete;
    // The report's buttons and icon (a MessageService style) and the text
    // after the error number.
    void reportAs(int style, QString extra = QString());
    void setExtra(QString extra) { m_extra = std::move(extra); }

    // Runs the body; a failure is reported and false returned.
    template <typename Body> bool run(Body&& body)
    {
        try {
            body();
            return true;
        } catch (...) {
            m_answer = reportCurrentFailure();
            return false;
        }
    }
    // The report's answer (a MessageService answer), 0 while none was made.
    int answer() const { return m_answer; }

private:
    // Reports the exception being handled; called inside a catch block.
    int reportCurrentFailure() const;

    QString m_message;
    QDate m_today;
    qint64 m_location = 0;
    const int* m_value1 = nullptr;
    const int* m_value2 = nullptr;
    int m_style = 0;
    QString m_extra;
    int m_answer = 0;
};

} // namespace odova
