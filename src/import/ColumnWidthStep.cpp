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
#include "import/ColumnWidthConversion.h"
#include "import/ImportSteps.h"

namespace odova {

namespace {

// Tags the status texts and the pending file alike, so that a failed write can be shown on this
// step's label.
constexpr ImportStep kStep = ImportStep::ColumnWidths;

// The status texts each version showed while its widths were read and
// rearranged, before the save.
QStringList progressTexts(int version)
{
    // The first text is shown before the file is read and the others after the conversion, so a
    // list must hold at least one.
    if (version == 2)
        return {QStringLiteral("V2 column widths file found.  Loading from disk to memory..."),
                QStringLiteral("V2 column widths loading to memory.  Modifying layout to V5...")};
    if (version == 3)
        return {QStringLiteral("V3 file found.  Loading from disk to memory..."),
                QStringLiteral("V3 file Loaded.  Modifying to V5 format..."),
                QStringLiteral("Modifying to V5 format.  Saving V5 file...")};
    return {QStringLiteral("V4 file found.  Loading from disk to memory..."),
            QStringLiteral("Loaded from disk.  Closing file..."),
            QStringLiteral("File closed.  Reorganizing column widths file in memory..."),
            QStringLiteral("File reorganized.  Saving to disk as V5 file...")};
}

} // namespace

// The widths are converted aside, over the widths held now (the printed
// widths are kept); the program's widths change only once the old file has
// been read whole, and only when the whole run ends well.
void importColumnWidths(const ImportContext& context)
{
    const int version = context.version();
    Operation import(QStringLiteral("Error importing %1 column widths").arg(context.tag()));
    import.reportAs(MessageService::Exclamation);
    const bool completed = import.run([&] {
        import.at(1);
        const QString file = context.files.find(oldColumnWidthFile(version));
        if (file.isEmpty()) {
            context.say(kStep, context.text("V2 file not found", "%1 file not found."));
            return;
        }
        const QStringList texts = progressTexts(version);
        context.say(kStep, texts.first());
        import.at(2);
        RecordReader reader = RecordReader::fromFile(file);
        const ColumnConfig columns = importedColumnWidths(version, reader, context.state.columns);
        for (qsizetype text = 1; text < texts.size(); ++text)
            context.say(kStep, texts[text]);
        import.at(3);
        RecordWriter records;
        int category = 0;
        writeColumnWidthRecords(records, columns, category);
        context.pending.save(kStep, kColumnWidthFile, records);
        context.pending.setColumnWidths(columns);
        context.say(kStep, QStringLiteral("Complete"));
    });
    if (!completed) {
        context.say(kStep, QStringLiteral("Error"));
    }
}

} // namespace odova
