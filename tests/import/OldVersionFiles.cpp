// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFiles.h"

#include "testsupport/TempDataDir.h"

namespace odova::test {

// The last record gets its line end too, and an empty list gives no bytes at all. Quotes and
// commas are the caller's affair.
QByteArray records(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// Records are numbered from 1. A number without an entry becomes a pair of quotes, and entries
// numbered above count are not written.
QByteArray settingsRecords(const QMap<int, QString>& entries, int count)
{
    QStringList lines;
    for (int number = 1; number <= count; ++number)
        lines << '"' + entries.value(number) + '"';
    return records(lines);
}

// Numbers 3, 5, 6 and 7 have no entry and are written empty. Entries 21 to 24 repeat the first
// vehicle of the list below.
QMap<int, QString> version2Settings()
{
    return {{1, "1"},        {2, "1"},       {4, "True"},         {8, "16711680"}, {9, "1500"},
            {10, "Arial"},   {11, "9.75"},   {12, "Courier New"}, {13, "3"},       {14, "Gas"},
            {15, "Service"}, {16, "Insur."}, {17, "Tags"},        {18, "Buy"},     {19, "Wash"},
            {20, "Other"},   {21, "My Car"}, {22, "MYCAR"},       {23, "12000"},   {24, "3/15/94"},
            {25, "MILES"},   {26, "4"}};
}

void writeVersion2Files(const TempDataDir& dir)
{
    // 26 is the highest number in the map, so no entry is lost.
    dir.write("ODOVADF.DAT", settingsRecords(version2Settings(), 26));
    dir.write("Odova2VS.DAT",
              records({R"("My Car","MYCAR","3/15/94",12000,"miles")",
                       R"("Tractor","TRACT","4/1/95","350.5","HOURS")", R"("Van","VAN","5/1/96",0,"km")"}));
    // An empty header, then a priced fill-up, one with price zero and one with quantity zero.
    dir.write("MYCAR.1DT",
              records({R"("","","")", R"("3/1/95","1000","1300","16","1.25","a")",
                       R"("3/8/95","1300","1500","10","0","b")", R"("3/15/95","1500","1800","0","1.3",42)"}));
    dir.write("ODOVA2CW.DAT", records({"11,12,13,14,15,16,17,18,19", "21,22,23,24,25,26,27,28,29",
                                       "31,32,33,34,35,36,37,38,39", "41,42,43,44,45,46,47,48,49",
                                       "51,52,53,54,55,56,57,58,59", "61,62,63,64,65,66,67,68,69",
                                       "0,151,73,74,75,76,77,78,79"}));
}

} // namespace odova::test
