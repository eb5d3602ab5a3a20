#include "FuelFixture.h"

#include "core/DataFiles.h"
#include "core/SettingsFiles.h"

#include <QDir>
#include <QFile>

namespace odova::bench {

QStringList fuelRowTexts(int row)
{
    return {QString("%1/%2/2024").arg(row % 12 + 1).arg(row % 28 + 1),
            QString::number(10000 + row * 310),
            QString::number(10310 + row * 310),
            "38.45",
            "3.199",
            "Shell, Main St. - full tank",
            "310.0",
            "12.02",
            "25.8"};
}

FuelFixture::FuelFixture() : previous(QDir::currentPath())
{
    QDir::setCurrent(dir.path());
    state.settings.setEntry(entry::BaseName, "CAR");
    state.settings.setEntry(entry::VehicleName, "Bench car");
    state.settings.setEntry(entry::VehicleType, "Mile");
    state.currentCategory = 1;
    for (int row = 1; row <= kFuelRows; ++row) {
        const QStringList texts = fuelRowTexts(row);
        for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
            state.table.setCell(column, row, CellValue::fromText(texts[column - 1]));
    }
    SaveCategory(state);
    LoadColumnWidths(state);
}

FuelFixture::~FuelFixture()
{
    QDir::setCurrent(previous);
}

QByteArray FuelFixture::bytes() const
{
    QFile file("CAR.V-1");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace odova::bench
