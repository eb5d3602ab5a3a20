// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportGuess.h"

#include "core/Categories.h"
#include "core/Regional.h"
#include "exchange/CsvFile.h"
#include "exchange/CsvHeader.h"
#include "exchange/TableExport.h"

#include <QRegularExpression>
#include <array>

namespace odova::exchange {

namespace {

// The rows a guess looks at.
constexpr std::size_t kSampleRows = 100;

// Picks the choice with the highest count. votes[i] belongs to choices[i], so both arrays must
// keep the same order. A tie keeps the earlier choice, because only a strictly larger count
// replaces it: votes of 2, 5 and 5 give choices[1].
template <typename Choice, std::size_t N>
Choice mostVoted(const std::array<int, N>& votes, const std::array<Choice, N>& choices, Choice fallback)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < N; ++i) {
        if (votes[i] > votes[best])
            best = i;
    }
    // The search starts at index 0, so a zero count here means nothing voted.
    return votes[best] > 0 ? choices[best] : fallback;
}

// Gives an order only when one field settles it: 31/12/2024 is day first, 12/31/2024 month first,
// and 03/04/2024 gives nothing and so casts no vote.
std::optional<DateOrder> dateOrderOf(const QString& date)
{
    // The pattern is not anchored at its end, so a time after the date does not matter.
    static const QRegularExpression fields(
        QStringLiteral("^\\s*(\\d{1,4})[-/. ]+(\\d{1,2})[-/. ]+(\\d{1,4})"));
    const QRegularExpressionMatch match = fields.match(date);
    if (!match.hasMatch())
        return std::nullopt;
    // Tested before the values, or the 2024 of a year-first date would pass as a day above 12.
    if (match.capturedLength(1) == 4)
        return DateOrder::YearMonthDay;
    if (match.captured(1).toInt() > 12)
        return DateOrder::DayMonthYear;
    if (match.captured(2).toInt() > 12)
        return DateOrder::MonthDayYear;
    return std::nullopt;
}

// "1.234.567" or "1,234": groups of three digits after the first.
bool isGrouped(QStringView number, QChar mark)
{
    const QList<QStringView> groups = number.split(mark);
    // "1234.567" stops here, as its first group has four digits.
    if (groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups[i].size() != 3)
            return false;
    }
    return true;
}

// The number an item holds when it is digits with "." or "," marks only,
// after an optional sign: its text without the sign.
QStringView markedNumber(QStringView item)
{
    item = item.trimmed();
    if (item.startsWith(u'+') || item.startsWith(u'-'))
        item = item.mid(1);
    // An item that begins with a mark, such as ".5", casts no vote.
    if (item.isEmpty() || item.front() == u'.' || item.front() == u',')
        return {};
    bool marked = false;
    for (const QChar c : item) {
        const bool mark = c == u'.' || c == u',';
        if (!mark && !(c >= u'0' && c <= u'9'))
            return {};
        marked = marked || mark;
    }
    // Plain digits such as "1500" give an empty view too, since they say nothing about marks. The
    // view returned points into the caller's text.
    return marked ? item : QStringView();
}

// The decimal mark one item tells, if any.
std::optional<QChar> decimalMarkOf(const QString& item)
{
    const QStringView number = markedNumber(item);
    if (number.isEmpty())
        return std::nullopt;
    const qsizetype point = number.lastIndexOf(u'.');
    const qsizetype comma = number.lastIndexOf(u',');
    // With both marks present the later one is the decimal mark: in "1.234,56" the comma at 5
    // follows the point at 1.
    if (point >= 0 && comma >= 0)
        return point > comma ? QChar(u'.') : QChar(u',');
    const QChar mark = point >= 0 ? QChar(u'.') : QChar(u',');
    const QChar other = mark == u'.' ? QChar(u',') : QChar(u'.');
    // A repeated mark can only group, so "1.234.567" votes for the comma. A dotted date such as
    // "10.03.2024" fails isGrouped and votes for nothing.
    if (number.count(mark) > 1)
        return isGrouped(number, mark) ? std::optional(other) : std::nullopt;
    // One mark: three digits after it may as well be a group of thousands.
    if (number.size() - number.indexOf(mark) - 1 == 3)
        return std::nullopt;
    return mark;
}

} // namespace

DateOrder guessDateOrder(const QStringList& dates, DateOrder fallback)
{
    constexpr std::array<DateOrder, 3> orders{DateOrder::YearMonthDay, DateOrder::DayMonthYear,
                                              DateOrder::MonthDayYear};
    std::array<int, 3> votes{};
    for (const QString& date : dates) {
        // The enumerator's value is the index of its count, so `orders` must list the enumerators
        // in their numeric order.
        if (const std::optional<DateOrder> order = dateOrderOf(date))
            ++votes[std::size_t(*order)];
    }
    return mostVoted(votes, orders, fallback);
}

QChar guessDecimalMark(const std::vector<CsvRecord>& records, QChar fallback)
{
    constexpr std::array<QChar, 2> marks{u'.', u','};
    std::array<int, 2> votes{};
    for (const CsvRecord& record : records) {
        for (const QString& item : record.fields) {
            if (const std::optional<QChar> mark = decimalMarkOf(item))
                ++votes[*mark == u'.' ? 0 : 1];
        }
    }
    return mostVoted(votes, marks, fallback);
}

DateOrder dateOrderOfPattern(const QString& pattern)
{
    const QString letters = pattern.toLower();
    const qsizetype year = letters.indexOf(u'y');
    const qsizetype month = letters.indexOf(u'm');
    const qsizetype day = letters.indexOf(u'd');
    // indexOf gives -1 for a missing letter, hence the tests against 0. In "dd.MM.yyyy" the day is
    // at 0, the month at 3 and the year at 6: day first.
    if (year >= 0 && (month < 0 || year < month))
        return DateOrder::YearMonthDay;
    return day >= 0 && (month < 0 || day < month) ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

DateOrder regionalDateOrder()
{
    return dateOrderOfPattern(shownDateForm().pattern());
}

CsvLayout guessCsvLayout(const QByteArray& bytes)
{
    const QString text = decodeImportText(bytes).text;
    CsvLayout layout;
    // The separator comes first, as the records are split by it and both later guesses read those
    // records.
    layout.separator = guessSeparator(text);
    // One record more than the sample, for the header row that is taken off below.
    std::vector<CsvRecord> records = readCsvRecords(text, layout.separator, 1 + kSampleRows);
    if (records.empty())
        return layout;
    const CsvHeader header(records.front().fields);
    records.erase(records.begin());
    QStringList dates;
    for (const CsvRecord& record : records)
        dates << header.item(record.fields, CsvField::Date) << header.item(record.fields, CsvField::DueDate);
    layout.dateOrder = guessDateOrder(dates, regionalDateOrder());
    // A semicolon file is most often a spreadsheet's local form, with a decimal comma.
    layout.decimalMark = guessDecimalMark(records, layout.separator == u';' ? QChar(u',') : QChar(u'.'));
    return layout;
}

// The file's name decides before its header does, even when `columns` is given. The header is read
// only when no table's title ends the name.
int guessCsvCategory(const QByteArray& bytes, const QString& fileName, const Settings& settings,
                     const std::vector<ColumnChoice>& columns)
{
    int byName = 0;
    qsizetype longest = 0;
    for (int category = 1; category <= category::Count; ++category) {
        // As the export names its files, and as it did before it left out
        // a title's points at its end ("CAR Maint..csv").
        for (const QString& title : {exportTitle(settings, category), categoryTitle(settings, category)}) {
            const QString ending = QLatin1Char(' ') + title + QLatin1String(".csv");
            // One title may end another, as "Repair" ends "Car Repair"; the longest match wins.
            // Equal lengths keep the lower category, and an empty title never matches.
            if (title.size() > longest && fileName.endsWith(ending, Qt::CaseInsensitive)) {
                byName = category;
                longest = title.size();
            }
        }
    }
    if (byName != 0)
        return byName;
    const QString text = decodeImportText(bytes).text;
    const std::vector<CsvRecord> records = readCsvRecords(text, guessSeparator(text), 1);
    const QStringList names = records.empty() ? QStringList() : records.front().fields;
    const CsvHeader header = columns.empty() ? CsvHeader(names) : CsvHeader(names, columns);
    // The order of these tests matters: a header with a price and a due date counts as Fuel.
    if (header.has(CsvField::Price) || header.has(CsvField::Quantity))
        return category::Fuel;
    if (header.has(CsvField::DueDate))
        return category::Alerts;
    if (header.has(CsvField::Mechanic))
        return category::Maintenance;
    return category::LastExpense;
}

} // namespace odova::exchange
