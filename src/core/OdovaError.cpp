// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/OdovaError.h"

#include <new>
#include <stdexcept>

namespace odova {

// Builds the errors that carry a number with its text, and turns whatever exception is being
// handled into one of them. The text is converted to UTF-8 once, here, because what() hands out a
// bare pointer that must stay valid as long as the error does. The number-only constructor
// delegates to this one with the standard text, and onFile and Operation both go through current()
// to treat every throw alike.
OdovaError::OdovaError(int number, QString text)
    : m_number(number), m_text(std::move(text)), m_utf8(m_text.toUtf8())
{
}

OdovaError::OdovaError(Number number) : OdovaError(number, standardText(number)) {}

QString OdovaError::standardText(int number)
{
    switch (number) {
    case InvalidValue:
        return QStringLiteral("Invalid procedure call or argument");
    case Overflow:
        return QStringLiteral("Overflow");
    case OutOfMemory:
        return QStringLiteral("Out of memory");
    case OutOfRange:
        return QStringLiteral("Subscript out of range");
    case BadFileName:
        return QStringLiteral("Bad file name or number");
    case FileNotFound:
        return QStringLiteral("File not found");
    case NotAFile:
        return QStringLiteral("Not a file: a folder, a device or a pipe has its name");
    case DeviceIO:
        return QStringLiteral("Device I/O error");
    case ItemTooLong:
        return QStringLiteral("An item of the file is longer than Odova writes: the file is damaged");
    case DiskFull:
        return QStringLiteral("Disk full");
    case PastEndOfFile:
        return QStringLiteral("Input past end of file");
    case PermissionDenied:
        return QStringLiteral("Permission denied");
    case FileAccess:
        return QStringLiteral("Path/File access error");
    case PathNotFound:
        return QStringLiteral("Path not found");
    case Printer:
        return QStringLiteral("Printer error");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

OdovaError OdovaError::notAFile(const QString& name)
{
    return OdovaError(NotAFile,
                      name + QStringLiteral(" is not a file: a folder, a device or a pipe has its name"));
}

OdovaError OdovaError::current()
{
    try {
        // Rethrowing lets the catch clauses below sort the exception by type. With no exception
        // being handled, this statement ends the program through std::terminate.
        throw;
    } catch (const OdovaError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return OdovaError(OutOfMemory);
    } catch (const std::out_of_range& error) {
        // This clause has to stand before the one for std::exception, its base class, which would
        // otherwise take it and report InvalidValue.
        return OdovaError(OutOfRange, QString::fromLocal8Bit(error.what()));
    } catch (const std::exception& error) {
        return OdovaError(InvalidValue, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return OdovaError(InvalidValue);
    }
}

} // namespace odova
