// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "vehicles/VehicleListRules.h"

#include "core/ErrorReport.h"
#include "core/FormatPattern.h"
#include "core/KeyRules.h"
#include "core/MessageService.h"
#include "core/Numbers.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"
#include "vehicles/VehicleList.h"

namespace odova {

namespace {

const QString kMile = QStringLiteral("Mile");
const QString kKm = QStringLiteral("Km");
const QString kHour = QStringLiteral("Hour");
const QString kNoMarker = QStringLiteral(".");

constexpr int kSpace = 32;
constexpr int kQuote = 34;
constexpr int kComma = 44;
constexpr int kDelete = 127;

bool within(int code, int low, int high)
{
    return code >= low && code <= high;
}

int startReadingKey(int code)
{
    code = typedDecimalMark(code);
    return within(code, '0', '9') || code == '.' ? code : 0;
}

// Only what the operating system takes in a file name, letters in capitals;
// never a point, blank, wildcard or path separator.
int fileNameKey(int code)
{
    if (within(code, 'a', 'z'))
        return code - 'a' + 'A';
    return isFileNameCharacter(QChar(code)) ? code : 0;
}

const QString& distanceUnit(bool metric)
{
    return metric ? kKm : kMile;
}

bool confirmed(const QString& question)
{
    // Any answer other than No counts as consent.
    return MessageService::show(question, MessageService::YesNoQuestion, programTitle()) !=
           MessageService::No;
}

void validateStartDate(QString& text, QDate today)
{
    const auto date = shownDate(text, today);
    if (!date) {
        tellUser(QStringLiteral("Invalid date entry"));
        text.clear();
        return;
    }
    // The list holds the date as its file does; the grid shows it in the
    // user's form.
    text = storedDateText(*date);
}

void validateStartReading(QString& text, bool metric)
{
    if (!isNumber(text)) {
        tellUser(QStringLiteral("Invalid number format"));
        text.clear();
        return;
    }
    // Zero is accepted, and an accepted reading stays as typed; vehicleCellText does the
    // formatting.
    if (leadingNumber(text) < 0) {
        tellUser(metric ? QStringLiteral("Negative Km or hours not allow (nor possible).")
                        : QStringLiteral("Negative mileages or hours not allow (nor possible)."));
        text.clear();
    }
}

void validateFileName(const VehicleList& list, int row, QString& text, QString& marker)
{
    if (isReservedFileName(text)) {
        tellUser(QStringLiteral("Invalid file name (used by operating system for other purposes)."));
        text.clear();
        return;
    }
    // An emptied marker (after an earlier question) stands for no name, too.
    const bool hadName = marker != kNoMarker && !marker.isEmpty();
    // Copied before any question is asked, because the marker may be emptied along the way while a
    // later No still needs the name.
    const QString previous = hadName ? marker : QString();
    // With marker CAR1 and text CAR2 the user is asked: No puts CAR1 back and ends the check,
    // anything else goes on to the search for duplicates. An unchanged name skips this question
    // but is still compared with the other rows.
    if (hadName && marker != text &&
        !confirmed(
            QStringLiteral("Note: Changing the filename for a vehicle which has previously had data "
                           "entered for it, will dissassociate the vehicle from that data.  Continue?"))) {
        text = previous;
        marker.clear();
        return;
    }
    // Each row is compared with the name now in the cell, so after a No the
    // rest of the rows are compared with the name it restored. Every No
    // restores the name the cell had before the edit.
    for (int other = 1; other <= VehicleList::Rows && !text.isEmpty(); ++other) {
        if (other == row || list.cell(other, VehicleList::FileName) != text)
            continue;
        if (!confirmed(duplicateFileNameQuestion(text, list.cell(other, VehicleList::Name))))
            text = previous;
        // Emptied after either answer, so committing again with the same marker does not bring
        // back the question about changing the name.
        marker.clear();
    }
}

} // namespace

VehicleKey filterVehicleKey(int code, int column, bool editing)
{
    // Delete arrives with a character on some platforms; like every control
    // key it belongs to the grid's own handling.
    if (code < kSpace || code == kDelete)
        return {code};
    if (code == kQuote)
        return {kComma};
    // The type column is left out so that a space there reaches the switch and steps the cycle
    // like other printable characters. During an edit a space is handled by the column's own rule.
    if (code == kSpace && column != VehicleList::Type && !editing)
        return {0, VehicleKey::OpenEditor};
    switch (column) {
    case VehicleList::StartDate:
        return {filterDateKey(code)};
    case VehicleList::StartReading:
        return {startReadingKey(code)};
    case VehicleList::Type:
        // The cycle sets the cell itself; the grid does not see the key.
        return {0, VehicleKey::AdvanceType};
    case VehicleList::FileName:
        return {fileNameKey(code)};
    default:
        return {code};
    }
}

QStringList vehicleColumnHeaders(bool metric)
{
    return {QStringLiteral("Name"), QStringLiteral("Start Date"),
            metric ? QStringLiteral("Start Km|Hr") : QStringLiteral("Start Mi|Hr"), QStringLiteral("Type"),
            QStringLiteral("File Name")};
}

QString storedType(const QString& type)
{
    return type == kKm ? kMile : type;
}

QString heldType(const QString& type, bool metric)
{
    // Only the unit's name is exchanged. Hour, an empty type and unknown texts come back
    // unchanged, and no reading is converted.
    if (metric && type == kMile)
        return kKm;
    if (!metric && type == kKm)
        return kMile;
    return type;
}

QString nextType(const QString& type, bool metric)
{
    // With metric units, Km gives Hour, Hour reaches the last return and gives empty, and empty
    // gives Km. Mile is then not the current unit, so it gives empty as well.
    if (type == distanceUnit(metric))
        return kHour;
    if (type.isEmpty())
        return distanceUnit(metric);
    return {};
}

QString vehicleCellText(VehicleList& list, int row, int column, bool metric, QDate today)
{
    const QString& text = list.cell(row, column);
    switch (column) {
    case VehicleList::StartDate:
        if (const auto date = validDate(text, today))
            return shownDateText(*date);
        return QString();
    case VehicleList::StartReading:
        return isNumber(text) ? formatPattern(leadingNumber(text), QStringLiteral("######0.0")) : QString();
    case VehicleList::Type: {
        const QString held = heldType(text, metric);
        if (held != text)
            list.setCell(row, column, held);
        return held == distanceUnit(metric) || held == kHour ? held : QString();
    }
    default:
        return text;
    }
}

QString FileNameMarker(const VehicleList& list, int row, int column)
{
    const QString& fileName = list.cell(row, VehicleList::FileName);
    // Opening a cell in another column also gives the "." marker, so no earlier file name carries
    // over.
    if (column == VehicleList::FileName && !fileName.isEmpty() &&
        !list.cell(row, VehicleList::Name).isEmpty())
        return fileName;
    return kNoMarker;
}

bool isReservedFileName(const QString& text)
{
    static const QStringList reserved{
        QStringLiteral("CLOCK$"), QStringLiteral("CON"),  QStringLiteral("AUX"),  QStringLiteral("COM1"),
        QStringLiteral("COM2"),   QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("LPT1"),
        QStringLiteral("LPT2"),   QStringLiteral("LPT3"), QStringLiteral("NUL"),  QStringLiteral("PRN"),
    };
    // The whole name must match, in either case: con is refused, CONE is not.
    return reserved.contains(text.toUpper());
}

QString duplicateFileNameQuestion(const QString& fileName, const QString& otherName)
{
    return QStringLiteral("Note: The filename \"") + fileName +
           QStringLiteral("\" is currently being used by another vehicle (") + otherName +
           QStringLiteral(
               ").  Using the same filename will cause both vehicles to use the same data.  Continue?");
}

void ValidateVehicleCell(const VehicleList& list, int row, int column, QString& text, QString& fileNameMarker,
                         bool metric, QDate today)
{
    if (text.isEmpty())
        return;
    switch (column) {
    case VehicleList::StartDate:
        validateStartDate(text, today);
        break;
    case VehicleList::StartReading:
        validateStartReading(text, metric);
        break;
    case VehicleList::FileName:
        validateFileName(list, row, text, fileNameMarker);
        break;
    default:
        break; // names and types are taken as they are
    }
}

} // namespace odova
