// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/SettingsFiles.h"
#include "import/ImportSteps.h"
#include "import/SettingsConversion.h"

namespace odova {

namespace {

// Takes an earlier version's settings file through four numbered stages: find it, read it, convert
// it, hand over the result. The old entries pass from a RecordReader to a plain string list, then
// through convertOldSettings to a Settings object. Both the new file and that object go to
// context.pending, so this step assigns nothing to the program's state itself.
constexpr ImportStep kStep = ImportStep::Settings;

} // namespace

// The old records are read and converted aside; the settings in memory and
// on disk change only once the conversion is complete, and only when the
// whole run ends well.
void importSettings(const ImportContext& context)
{
    const int version = context.version();
    // Declared outside the lambda, which captures it by reference: the read loop,
    // writeSettingsRecords and the operation's naming all use this one variable.
    int number = 0;
    Operation import(QStringLiteral("Error importing %1 default settings").arg(context.tag()));
    import.naming(number);
    import.reportAs(MessageService::Exclamation);
    const bool completed = import.run([&] {
        import.at(1);
        const QString file = context.files.find(oldSettingsFile(version));
        // No old file is not treated as a failure: the return leaves the lambda without an
        // exception and before anything is put into the pending import.
        if (file.isEmpty()) {
            context.say(kStep, context.text("V2 file not found",
                                            "%1 file not found.  Default settings not imported."));
            return;
        }
        context.say(kStep, context.text("V2 file found.  Erasing default settings in memory...",
                                        "%1 file found.  Clearing memory of existing settings..."));
        context.say(kStep,
                    context.text("Default settings memory erased.  Loading V2 defaults from disk...",
                                 "Existing settings cleared from memory.  Loading %1 settings from disk "
                                 "to memory..."));
        import.at(2);
        RecordReader reader = RecordReader::fromFile(file);
        QStringList old;
        // Reads 26 entries for version 2 and 50 for the others. Entry n lands at index n - 1, as
        // convertOldSettings expects; if reading entry 12 throws, number is still 12.
        for (number = 1; number <= oldSettingsCount(version); ++number)
            old << reader.nextText();
        import.at(3);
        context.say(kStep,
                    context.text("V2 defaults loaded.  Modifying configuration...",
                                 "%1 settings loaded from disk to memory.  Rearranging %1 format to V5 "
                                 "format..."));
        Settings converted = convertOldSettings(version, old);
        if (version != 2)
            context.say(kStep,
                        QStringLiteral("%1 settings rearranged to V5 format.  Saving settings as V5 disk "
                                       "file...")
                            .arg(context.tag()));
        import.at(4);
        RecordWriter records;
        writeSettingsRecords(records, converted, number);
        // The file is staged first because save throws when it cannot be written; setSettings is
        // then skipped, and no settings wait for memory without their file.
        context.pending.save(kStep, kSettingsFile, records);
        context.pending.setSettings(converted);
        context.say(kStep,
                    QStringLiteral("Complete.  Exit and restart Odova for all settings to take effect."));
    });
    if (!completed) {
        context.say(kStep, QStringLiteral("Error"));
    }
}

} // namespace odova
