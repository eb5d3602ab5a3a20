#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace odova {

// Numbers of the settings entries that the program reads by name.
namespace entry {
constexpr int FirstCategoryTitle = 1; // entries 1 to 8
constexpr int AlertsTitle = 9;
constexpr int BaseName = 16;
constexpr int VehicleName = 17;
constexpr int StartReading = 18;
constexpr int StartDate = 19;
constexpr int VehicleType = 20;
constexpr int LastBaseName = 26; // entries 26 to 30 mirror 16 to 20
constexpr int HighestReading = 36;
constexpr int LowestDueReading = 37;
constexpr int EarliestDueDate = 38;
constexpr int AlertState = 39;
constexpr int StartVehicle = 60;
constexpr int StartCategory = 61;
constexpr int GridFontWeight = 62;
constexpr int GridFontName = 63;
constexpr int GridFontSize = 64;
constexpr int RowsInCategories = 67;
constexpr int AccentColour = 68;
constexpr int WarningDays = 69;
constexpr int WarningDistance = 70;
constexpr int WarningHours = 71;
constexpr int FixedColumnWidths = 72;
constexpr int HideAboutAtStart = 73;
constexpr int CurrencySymbol = 79;
constexpr int MetricEfficiency = 80;
constexpr int UnitSystem = 81;
constexpr int VehicleListHeight = 83;
constexpr int LastCategory = 100;
} // namespace entry

// The settings list: 150 text entries, numbered 1 to 150, the only store of
// preferences and of the current vehicle. Numbers and flags are held as text.
class Settings {
public:
    static constexpr int Count = 150;

    const QString& entry(int number) const;
    void setEntry(int number, const QString& value);
    // The entry read with the leading-number conversion (empty reads 0).
    double number(int number) const;
    // A flag entry is on when its number is 1.
    bool isOn(int number) const { return this->number(number) == 1; }
    // A date entry, held in the data files' date form; nothing when the
    // entry is no valid date.
    std::optional<QDate> date(int number, QDate today) const;
    void setDate(int number, QDate date);

private:
    std::array<QString, Count> m_entries;
};

} // namespace odova
