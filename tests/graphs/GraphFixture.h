// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/CategoryTable.h"
#include "graphs/GraphComputation.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <map>

class QDialog;

namespace odova::test {

class ModalRecorder;
class TempDataDir;

// A settings file of 150 records holding the given entries, the others empty.
QByteArray graphSettingsFile(const QMap<int, QString>& entries);
// A vehicle data file: the header record (empty items unless given), then
// one record of six text items a row (missing items are empty).
QByteArray vehicleFile(const QList<QStringList>& rows, const QStringList& header = {"", "", ""});

// The settings of vehicle "Blue Van" (base name VAN, start date 1/1/1999)
// with the entries given over them.
QByteArray blueVanSettings(const QMap<int, QString>& entries = {});
// Fuel entries of 1999 and 2000 and two expense categories for VAN.
void writeBlueVanFiles(const TempDataDir& dir);
// The command line the main program gives the graphs program.
QStringList graphsArguments(const QString& dataDir);
// Drives the graph selection window: the dates and the graph, then "Create Graph".
void createGraph(QDialog& selection, int graph, const QString& start = QStringLiteral("1/1/1999"),
                 const QString& end = QStringLiteral("12/31/2000"));

// Answers the printer dialog with a PDF file at path, as the user choosing
// it; the file the dialog proposed is kept when asked.
void choosePdfFile(ModalRecorder& modals, const QString& path, QString* proposed = nullptr);
// Drives the print setup window: the printer dialog, colour or black and
// white, then "Print"; the printer caption shown is kept when asked.
void printFromSetup(ModalRecorder& modals, bool colour, QString* printerShown = nullptr);

// Category tables held in memory, given to the computations as their source.
struct MemoryTables {
    std::map<int, CategoryTable> tables;
    bool failLoads = false;

    void set(int category, const QList<QStringList>& rows);
    GraphSource source();
};

} // namespace odova::test
