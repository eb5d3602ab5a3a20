// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ExchangeMemory.h"

#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"

#include <QDir>
#include <QStringList>

namespace odova::exchange {

namespace {

// Keeps the last folders and the chosen column mappings in one file that is read and written as a
// whole. rememberFolder and rememberColumns each load it, make one change and save it again, so
// the file is the only state shared between calls. load and save must agree on the order of each
// record's fields, since the kind of a record alone tells the reader what follows it. The names in
// kChoices are used in both directions, for writing a mapping and for reading it back.
const QString kFolderRecord = QStringLiteral("Folder");
const QString kColumnsRecord = QStringLiteral("Columns");
constexpr int kMostColumns = 1000;

struct NamedChoice {
    const char* name;
    ColumnChoice choice;
};

// The names are stored in the file: after one is renamed, a column saved under the old name comes
// back as ignored. The order is the one columnChoices gives.
const NamedChoice kChoices[] = {
    {"date", CsvField::Date},       {"reading", CsvField::Odometer}, {"quantity", CsvField::Quantity},
    {"price", CsvField::Price},     {"cost", CsvField::Cost},        {"description", CsvField::Description},
    {"vendor", CsvField::Mechanic}, {"notes", CsvField::Notes},      {"ignore", std::nullopt},
};

// Two levels of optional: an empty outer one means the name is unknown, an empty inner one is the
// choice "ignore". load turns both into "ignore", so an unknown name loses one column and not the
// mapping.
std::optional<ColumnChoice> choiceNamed(const QString& name)
{
    for (const NamedChoice& named : kChoices) {
        if (name == QLatin1String(named.name))
            return named.choice;
    }
    return std::nullopt;
}

} // namespace

ExchangeMemory ExchangeMemory::load()
{
    ExchangeMemory memory;
    try {
        if (!FileExists(kExchangeMemoryFile))
            return memory;
        RecordReader reader = RecordReader::fromFile(kExchangeMemoryFile);
        while (!reader.atEnd()) {
            const QString kind = reader.nextText();
            if (kind == kFolderRecord) {
                // Read in a statement of its own, because C++ does not fix the order in which a
                // call's arguments are evaluated: two reads inside setFolder could swap dialog and
                // folder.
                const QString dialog = reader.nextText();
                memory.setFolder(dialog, reader.nextText());
            } else if (kind == kColumnsRecord) {
                const QString key = reader.nextText();
                const int count = reader.nextText().toInt();
                // A damaged count must not drive the loop below: 1000 is still read, -1 or 1001
                // ends the loading. Text that is no number gives 0, a mapping without columns.
                if (count < 0 || count > kMostColumns)
                    break;
                std::vector<ColumnChoice> columns;
                for (int column = 0; column < count; ++column)
                    columns.push_back(choiceNamed(reader.nextText()).value_or(std::nullopt));
                memory.setColumns(key, columns);
            } else {
                // The length of an unknown record is not known, so the next one cannot be found.
                // What follows is also lost from the file at the next save.
                break;
            }
        }
    } catch (...) {
        // What was read before the damage is kept; the rest is forgotten.
    }
    return memory;
}

void ExchangeMemory::save() const
{
    RecordWriter writer;
    for (auto folder = m_folders.begin(); folder != m_folders.end(); ++folder) {
        writer.text(kFolderRecord);
        writer.text(folder.key());
        writer.text(folder.value());
        writer.endRecord();
    }
    for (auto header = m_columns.begin(); header != m_columns.end(); ++header) {
        writer.text(kColumnsRecord);
        writer.text(header.key());
        // The count goes before the choices, as load needs it to know where the record ends.
        writer.text(QString::number(header.value().size()));
        for (const ColumnChoice& choice : header.value())
            writer.text(columnChoiceName(choice));
        writer.endRecord();
    }
    writer.save(kExchangeMemoryFile);
}

std::optional<std::vector<ColumnChoice>> ExchangeMemory::columns(const QString& headerKey) const
{
    const auto known = m_columns.constFind(headerKey);
    return known == m_columns.cend() ? std::nullopt : std::optional(*known);
}

void ExchangeMemory::setColumns(const QString& headerKey, const std::vector<ColumnChoice>& columns)
{
    m_columns.insert(headerKey, columns);
}

QString rememberedFolder(const QString& dialog)
{
    // A dialog not yet remembered gives an empty text, and QDir takes that for the working
    // directory, which exists; hence the test for empty first.
    const QString folder = ExchangeMemory::load().folder(dialog);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

namespace {

template <typename Change> void remember(const QString& what, Change change)
{
    ExchangeMemory memory = ExchangeMemory::load();
    change(memory);
    try {
        memory.save();
    } catch (...) {
        ReportError(QStringLiteral("Error saving ") + what, OdovaError::current(), 1);
    }
}

} // namespace

void rememberFolder(const QString& dialog, const QString& folder)
{
    remember(QStringLiteral("the folder used last"),
             [&](ExchangeMemory& memory) { memory.setFolder(dialog, folder); });
}

void rememberColumns(const QString& headerKey, const std::vector<ColumnChoice>& columns)
{
    remember(QStringLiteral("the columns chosen"),
             [&](ExchangeMemory& memory) { memory.setColumns(headerKey, columns); });
}

QString csvHeaderKey(const QStringList& names)
{
    // The order of the names is part of the key, as a mapping holds its choices by column
    // position.
    QStringList folded;
    for (const QString& name : names)
        folded << foldedName(name);
    return folded.join(u'|');
}

const std::vector<ColumnChoice>& columnChoices()
{
    static const std::vector<ColumnChoice> choices = [] {
        std::vector<ColumnChoice> all;
        for (const NamedChoice& named : kChoices)
            all.push_back(named.choice);
        return all;
    }();
    return choices;
}

QString columnChoiceName(const ColumnChoice& choice)
{
    for (const NamedChoice& named : kChoices) {
        if (named.choice == choice)
            return QLatin1String(named.name);
    }
    // Reached only by a field that kChoices lacks; "ignore" itself is found in the loop, as two
    // empty choices compare equal.
    return QStringLiteral("ignore");
}

} // namespace odova::exchange
