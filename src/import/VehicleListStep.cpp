// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ErrorReport.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/RecordReader.h"
#include "import/ImportSteps.h"
#include "import/VehicleListConversion.h"

namespace odova {

namespace {

// Brings the vehicle list of an older version into this version's list file, as one step of an
// import. importVehicleList looks up the old file by its version number and takes one of three
// ways: version 2 records are read and converted, version 3 records are read and kept in their
// column order, and the file of another version is copied. Each way hands its result to the
// context's pending object, and the returned outcome tells a converted list from a missing file
// and a failure.
constexpr ImportStep kStep = ImportStep::VehicleList;
// At most 100 of the list's 200 rows are filled from a version 3 file; records beyond the
// hundredth are not read.
constexpr int kVersion3Rows = 100;

void convertV2List(const ImportContext& context, const QString& file)
{
    context.say(kStep, QStringLiteral("V2 Vehicle List found.  Erasing current vehicle list in memory..."));
    context.say(kStep, QStringLiteral("Vehicle List memory erased.  Loading V2 Vehicle List from disk..."));
    RecordReader reader = RecordReader::fromFile(file);
    const std::vector<ListRecord> records = readListRecords(reader, VehicleList::Rows);
    context.say(kStep, QStringLiteral("V2 Vehicle List loaded into memory.  Modifying configuration..."));
    const VehicleList list = vehicleListFromV2(records);
    context.say(kStep, QStringLiteral("V2 Vehicle List modified to V4 configuration.  Saving to disk as V4 "
                                      "Vehicle List..."));
    context.pending.save(kStep, kVehicleListFile, importedListRecords(list));
}

void convertV3List(const ImportContext& context, const QString& file)
{
    context.say(kStep,
                QStringLiteral("V3 Vehicle List found.  Clearing existing Vehicle List from memory..."));
    context.say(kStep,
                QStringLiteral("Existing Vehicle List cleared from memory.  Loading V3 list from disk to "
                               "memory..."));
    RecordReader reader = RecordReader::fromFile(file);
    const VehicleList list = vehicleListFromRecords(readListRecords(reader, kVersion3Rows));
    context.say(kStep, QStringLiteral("V3 Vehicle List loaded from disk to memory.  Saving to disk in V5 "
                                      "format..."));
    context.pending.save(kStep, kVehicleListFile, importedListRecords(list));
}

} // namespace

// The new list file is made only once the old list has been read whole.
// Version 4 kept this version's list format: its list is copied, so the old
// file stays for a later import.
ListOutcome importVehicleList(const ImportContext& context)
{
    const int version = context.version();
    // Converted also stands for a list that was merely copied. Failure is not kept here: it shows
    // as a false result of run.
    ListOutcome outcome = ListOutcome::Converted;
    Operation import(QStringLiteral("Error importing %1 vehicle list").arg(context.tag()));
    import.reportAs(MessageService::Exclamation);
    const bool completed = import.run([&] {
        import.at(1);
        const QString file = context.files.find(oldVehicleListFile(version));
        if (file.isEmpty()) {
            context.say(kStep, context.text("V2 Vehicle List not found", "%1 Vehicle List Not Found"));
            // Set through the lambda's reference capture. The return below leaves only the lambda,
            // so "Complete" is not said, and the function still goes on to the check of completed.
            outcome = ListOutcome::NotFound;
            return;
        }
        import.at(2);
        // The last branch takes every version other than 2 and 3, not version 4 alone.
        if (version == 2)
            convertV2List(context, file);
        else if (version == 3)
            convertV3List(context, file);
        else
            context.pending.copy(kStep, file, kVehicleListFile);
        context.say(kStep, QStringLiteral("Complete"));
    });
    if (completed)
        return outcome;
    context.say(kStep, QStringLiteral("Error"));
    return ListOutcome::Failed;
}

} // namespace odova
