// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>

namespace odova::test {

// Files of other programs, written from the layouts those programs write
// (section lines, header rows, item forms), with the rows a test gives.

// A line of items each between double quotes, as Fuelio and Drivvo write.
QByteArray quotedLine(const QStringList& items, QChar separator = u',');

// The bytes up to the first place `marker` ends: a file cut there.
QByteArray cutAfter(const QByteArray& bytes, const QByteArray& marker);

// A Fuelio backup: "## Vehicle", "## Log", "## CostCategories", "## Costs"
// with their header rows, Fuelio's own item forms ("0" for an amount not
// given, flags as "0" and "1").
struct FuelioFillup {
    QString date{}; // "2024-03-10 16:01"
    QString odo{};
    QString fuel{};
    QString full = "1";
    QString price{}; // the total
    QString volumePrice{};
    QString notes{};
    QString missed = "0";
};
struct FuelioCost {
    QString title{};
    QString date{};
    QString odo = "0";
    QString typeId = "1";
    QString notes{};
    QString cost = "0.0";
    QString remindOdo = "0";
    QString remindDate{};
    QString isTemplate = "0";
    QString isIncome = "0";
};
class FuelioBackup {
public:
    // DistUnit 0 km, 1 miles; FuelUnit 0 litres, 1 US gallons, 2 imperial.
    FuelioBackup& vehicle(const QString& distUnit, const QString& fuelUnit, const QString& dateFormat);
    FuelioBackup& fillup(const FuelioFillup& fillup);
    FuelioBackup& category(const QString& id, const QString& name);
    FuelioBackup& cost(const FuelioCost& cost);
    // The categories Fuelio starts with when none was given.
    QByteArray bytes() const;

private:
    QString m_distUnit = "0";
    QString m_fuelUnit = "0";
    QString m_dateFormat = "yyyy-MM-dd";
    QList<FuelioFillup> m_fillups;
    QList<std::pair<QString, QString>> m_categories;
    QList<FuelioCost> m_costs;
};

// A Drivvo export: "##Refuelling", "##Service" and "##Expense", each with
// its header row in the language of the app (English or Russian here) and
// rows given by the names of that header's columns; Drivvo quotes every
// item. The sections' columns differ: the expense section has a reason and
// its payment method where the service section has its notes.
enum class DrivvoLanguage { English, Russian };
using DrivvoRow = QMap<QString, QString>; // column name to item
class DrivvoExport {
public:
    explicit DrivvoExport(DrivvoLanguage language) : m_language(language) {}
    DrivvoExport& refuelling(const DrivvoRow& row);
    DrivvoExport& service(const DrivvoRow& row);
    DrivvoExport& expense(const DrivvoRow& row);
    QByteArray bytes() const;

    // The header rows of the three sections.
    QStringList refuellingHeader() const;
    QStringList serviceHeader() const;
    QStringList expenseHeader() const;

private:
    DrivvoLanguage m_language;
    QList<DrivvoRow> m_refuellings;
    QList<DrivvoRow> m_services;
    QList<DrivvoRow> m_expenses;
};

} // namespace odova::test
