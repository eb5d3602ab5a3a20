// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/Categories.h"
#include "core/DataFiles.h"
#include "core/ErrorReport.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/SafeBaseName.h"
#include "import/ImportSteps.h"
#include "import/OldDataConversion.h"
#include "import/VehicleListConversion.h"

namespace odova {

namespace {

constexpr ImportStep kStep = ImportStep::VehicleData;
constexpr int kVersion4ListRows = 100;

// The conversion of one vehicle's data. It converts in a state of its own,
// with the vehicle's base name as entry 16, so the program's table, current
// category and unsaved-change flag stay as they were.
class VehicleImport {
public:
    VehicleImport(const ImportContext& context, const QString& baseName, int listRow)
        : m_context(context), m_base(baseName), m_row(listRow)
    {
        m_work.settings.setEntry(entry::BaseName, baseName);
    }

    // False when something failed; every failure has been reported.
    bool run();

private:
    int version() const { return m_context.version(); }
    int sourceOf(int category) const;
    void convertCategory(int category);
    void loadOld(const QString& file, int oldCategory);
    void splitMaintenance();
    // The header a file gets: the alert summary, or a fresh file's empty one.
    enum class Header { Summary, Fresh };
    void save(int category, Header header = Header::Summary);
    void clear(int category);
    void reportFailure(const QString& message, qint64 location, int category);

    const ImportContext& m_context;
    QString m_base;
    int m_row;
    AppState m_work;
    bool m_ok = true;
};

bool VehicleImport::run()
{
    const QString failed = QStringLiteral("Error importing %1 vehicle data").arg(m_context.tag());
    try {
        vehicleFileName(m_base, 1);
    } catch (...) {
        reportFailure(failed, 1, 0);
        return false;
    }
    for (int category = 1; category <= category::Count; ++category) {
        try {
            convertCategory(category);
        } catch (...) {
            reportFailure(failed, 2, category);
        }
    }
    return m_ok;
}

// Called inside a catch block: reports the failure being handled.
void VehicleImport::reportFailure(const QString& message, qint64 location, int category)
{
    ReportError(message, OdovaError::current(), location, m_row, category, MessageService::Exclamation,
                m_base);
    m_ok = false;
}

// The old category a category is made from, 0 for none. Versions 2 and 4
// had no Repairs category, so theirs were numbered one lower; version 3 kept
// alerts with the maintenance records of its category 2.
int VehicleImport::sourceOf(int category) const
{
    if (category <= category::Maintenance)
        return category;
    if (category == category::Repairs)
        return version() == 3 ? 3 : (m_context.request.duplicateMaintenance ? 2 : 0);
    if (category <= category::LastExpense)
        return version() == 3 ? category : category - 1;
    return version() == 4 ? 8 : version() == 3 ? 2 : 0;
}

// Each new file is made whole for the run to put in place.
void VehicleImport::convertCategory(int category)
{
    if (version() == 3 && category == category::Alerts)
        return; // made with Maintenance
    const int old = sourceOf(category);
    const QString file = old ? m_context.files.find(oldDataFile(version(), m_base, old)) : QString();
    if (file.isEmpty()) {
        clear(category);
        if (version() == 3 && category == category::Maintenance)
            clear(category::Alerts);
        return;
    }
    if (version() == 4 && category != category::Fuel) {
        m_context.pending.copy(kStep, file, vehicleFileName(m_base, category));
        return;
    }
    loadOld(file, old);
    if (version() == 3 && category == category::Maintenance) {
        splitMaintenance();
        return;
    }
    if (category == category::Fuel) {
        if (version() == 4)
            rewriteFuelDates(m_work.table, m_context.today);
        convertFuelCosts(m_work.table, version());
    }
    save(category);
}

// A broken old file is reported; the rows read before the break are kept.
void VehicleImport::loadOld(const QString& file, int oldCategory)
{
    int row = 0;
    bool reading = false;
    try {
        RecordReader reader = RecordReader::fromFile(file);
        reading = true;
        readOldRows(reader, m_work.table, version() == 3 ? 8 : CategoryTable::StoredColumns, row);
    } catch (...) {
        // A file that cannot be read leaves nothing of the table before.
        if (!reading) {
            m_work.table.clear();
            m_work.table.setRowCount(0);
        }
        const char* message = version() == 2   ? "Error loading V2.x data"
                              : version() == 3 ? "Error loading V3 vehicle data"
                                               : "Error loading V4.x vehicle data";
        ReportError(QString::fromLatin1(message), OdovaError::current(), 1, row, oldCategory,
                    MessageService::Exclamation);
        m_ok = false;
    }
}

void VehicleImport::splitMaintenance()
{
    const CategoryTable old = std::move(m_work.table);
    m_work.table = CategoryTable();
    CategoryTable alerts;
    splitV3Maintenance(old, m_work.table, alerts, m_context.today);
    // The maintenance rows are appended to the fresh file: its header stays
    // the three empty texts; only the Alerts file gets the summary.
    save(category::Maintenance, Header::Fresh);
    m_work.table = std::move(alerts);
    save(category::Alerts);
}

// Written as the program saves a category; the Fuel and Alerts tables
// first give the alert summary that the header carries.
void VehicleImport::save(int category, Header header)
{
    m_work.currentCategory = category;
    if (category == category::Fuel)
        FindHighestReading(m_work);
    if (category == category::Alerts)
        FindAlertLows(m_work, m_context.today);
    Settings settings = m_work.settings;
    if (header == Header::Fresh)
        for (int item = entry::HighestReading; item <= entry::EarliestDueDate; ++item)
            settings.setEntry(item, QString());
    RecordWriter records;
    int row = 0;
    int column = 0;
    writeCategoryRecords(records, settings, m_work.table, row, column);
    m_context.pending.save(kStep, vehicleFileName(m_base, category), records);
}

// A category without old data: versions 2 and 3 leave a file holding only an
// empty header, version 4 leaves none.
void VehicleImport::clear(int category)
{
    try {
        const QString file = vehicleFileName(m_base, category);
        if (version() == 4) {
            m_context.pending.remove(kStep, file);
            return;
        }
        RecordWriter writer;
        for (int item = 0; item < 3; ++item)
            writer.text(QString());
        writer.endRecord();
        m_context.pending.save(kStep, file, writer);
    } catch (...) {
        const char* message = version() == 2   ? "Error deleting V5 vehicle data (%1)"
                              : version() == 3 ? "Error deleting existing vehicle data (%1)"
                                               : "Error deleting existing V5 vehicle data (%1)";
        reportFailure(QString::fromLatin1(message).arg(m_base), 3, category);
    }
}

// The list the run has just made.
std::vector<ListRecord> readImportedList(const ImportContext& context)
{
    RecordReader reader = context.pending.read(kVehicleListFile);
    readListRecords(reader, 1); // the header
    return readListRecords(reader, context.version() == 4 ? kVersion4ListRows : VehicleList::Rows);
}

} // namespace

void importVehicleData(const ImportContext& context, ListOutcome list)
{
    int row = 0;
    Operation import(QStringLiteral("Error importing %1 vehicle data").arg(context.tag()));
    import.naming(row);
    import.reportAs(MessageService::Exclamation);
    const bool completed = import.run([&] {
        import.at(1);
        // Without an old list no vehicle is converted, even when today's
        // list exists: converting it would empty today's vehicles.
        if (list != ListOutcome::Converted) {
            context.say(kStep, QStringLiteral("%1 Vehicle List %2 - - no vehicle data imported.")
                                   .arg(context.tag(), list == ListOutcome::NotFound
                                                           ? QStringLiteral("not found")
                                                           : QStringLiteral("not imported")));
            return;
        }
        context.say(kStep, QStringLiteral("V5 Vehicle List found.  Loading list from disk to memory..."));
        std::vector<ListRecord> list;
        Operation load(QStringLiteral("Error loading V5 vehicle list for import"));
        load.at(2);
        load.reportAs(MessageService::Exclamation);
        if (!load.run([&] { list = readImportedList(context); })) {
            context.say(kStep, context.version() == 4 ? QStringLiteral("Error loading V4 vehicle list")
                                                      : QStringLiteral("Error loading V5 vehicle list"));
            return;
        }
        context.say(kStep, context.version() == 2
                               ? QStringLiteral("V5 Vehicle List loaded from disk to memory.  "
                                                "Importing data for vehicles in list...")
                               : QStringLiteral("V5 Vehicle List loaded from disk to memory.  "
                                                "Starting conversion to V5 format..."));
        import.at(3);
        bool ok = true;
        for (row = 1; row <= int(list.size()); ++row) {
            const ListRecord& vehicle = list[std::size_t(row - 1)];
            const QString& baseName = vehicle[VehicleList::FileName - 1];
            if (baseName.isEmpty())
                continue;
            context.say(kStep, vehicle[VehicleList::Name - 1] + QStringLiteral("..."));
            ok = VehicleImport(context, baseName, row).run() && ok;
        }
        context.say(kStep, ok ? QStringLiteral("Complete") : QStringLiteral("Error"));
    });
    if (!completed)
        context.say(kStep, QStringLiteral("Error"));
}

} // namespace odova
