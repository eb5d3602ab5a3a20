// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <exception>

namespace odova {

// A failure carrying the program's own error number and the platform's text.
// Routines throw it; the handler that traps it hands both to ReportError.
//
// Error numbers (stable, shown to users in error reports):
//    5  invalid argument or value
//    6  overflow
//    7  out of memory
//    9  index out of range
//   52  bad file name
//   53  file not found
//   54  not a file: a folder, a device or a pipe has the file's name
//   57  device input/output error
//   59  item too long: longer than any the program writes
//   61  disk full
//   62  input past end of file
//   70  permission denied
//   75  path or file access error
//   76  path not found
//  482  printer error or cancellation
class OdovaError : public std::exception {
public:
    enum Number {
        InvalidValue = 5,
        Overflow = 6,
        OutOfMemory = 7,
        OutOfRange = 9,
        BadFileName = 52,
        FileNotFound = 53,
        NotAFile = 54,
        DeviceIO = 57,
        ItemTooLong = 59,
        DiskFull = 61,
        PastEndOfFile = 62,
        PermissionDenied = 70,
        FileAccess = 75,
        PathNotFound = 76,
        Printer = 482,
    };

    OdovaError(int number, QString text);
    // The platform's standard text for a number of the table above.
    explicit OdovaError(Number number);

    int number() const { return m_number; }
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    static QString standardText(int number);
    // NotAFile, its text naming the file.
    static OdovaError notAFile(const QString& name);
    // The exception being handled as an OdovaError (to be called inside a
    // catch block); other exceptions map to their nearest number.
    static OdovaError current();

private:
    int m_number;
    QString m_text;
    QByteArray m_utf8;
};

// Runs one step on a file; a failure is thrown again with the file's name
// after its text, so the message tells which file it was.
template <typename Step> auto onFile(const QString& fileName, Step step)
{
    try {
        return step();
    } catch (...) {
        const OdovaError error = OdovaError::current();
        throw OdovaError(error.number(),
                         error.text() + QStringLiteral(" (") + fileName + QStringLiteral(")"));
    }
}

} // namespace odova
