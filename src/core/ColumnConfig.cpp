#include "core/ColumnConfig.h"

#include "core/Categories.h"
#include "core/OdovaError.h"
#include "core/Settings.h"

namespace odova {

namespace {

// One column of a fixed layout; width and print are the defaults.
struct ColumnLayout {
    int title;
    int kind;
    int format;
    int screen;
    int print; // -1: not printed
};

using Layout = std::array<ColumnLayout, ColumnConfig::Columns>;

constexpr int D = ColumnConfig::DateValue;
constexpr int N = ColumnConfig::NumberValue;
constexpr int T = ColumnConfig::TextValue;

constexpr Layout kFuel{{{1, D, 40, 10, 100},
                        {2, N, 41, 10, 100},
                        {4, N, 41, 10, 100},
                        {6, N, 42, 7, 65},
                        {7, N, 43, 7, 70},
                        {8, T, 44, 16, 355},
                        {9, N, 41, 7, 70},
                        {10, N, 42, 7, 70},
                        {11, N, 41, 7, 70}}};
constexpr Layout kWork{{{1, D, 40, 10, 100},
                        {21, N, 41, 10, 90},
                        {18, T, 44, 20, 300},
                        {19, T, 44, 17, 170},
                        {20, N, 42, 9, 90},
                        {8, T, 44, 12, 250},
                        {0, 0, 0, 8, -1},
                        {0, 0, 0, 14, -1},
                        {0, 0, 0, 10, -1}}};
constexpr Layout kExpense{{{1, D, 40, 10, 100},
                           {18, T, 44, 65, 770},
                           {20, N, 42, 10, 130},
                           {0, 0, 0, 7, -1},
                           {0, 0, 0, 7, -1},
                           {0, 0, 0, 7, -1},
                           {0, 0, 0, 7, -1},
                           {0, 0, 0, 7, -1},
                           {0, 0, 0, 7, -1}}};
constexpr Layout kAlerts{{{12, D, 40, 10, 100},
                          {14, N, 41, 10, 100},
                          {18, T, 44, 65, 800},
                          {0, 0, 0, 10, -1},
                          {0, 0, 0, 10, -1},
                          {0, 0, 0, 10, -1},
                          {0, 0, 0, 10, -1},
                          {0, 0, 0, 10, -1},
                          {0, 0, 0, 10, -1}}};

const Layout& layoutOf(int category)
{
    if (category == category::Fuel)
        return kFuel;
    if (category == category::Maintenance || category == category::Repairs)
        return kWork;
    if (category == category::Alerts)
        return kAlerts;
    return kExpense;
}

int visibleColumnsOf(int category)
{
    if (category == category::Fuel)
        return 9;
    if (category == category::Maintenance || category == category::Repairs)
        return 6;
    return 3;
}

} // namespace

ColumnConfig::ColumnConfig()
{
    for (int category = 1; category <= Categories; ++category)
        for (int column = 1; column <= Columns; ++column)
            set(category, column, PrintWidth, -1);
}

int ColumnConfig::index(int category, int column, int attribute)
{
    if (category < 1 || category > Categories || column < 1 || column > Columns || attribute < 1 ||
        attribute > Attributes)
        throw OdovaError(OdovaError::OutOfRange);
    return ((category - 1) * Columns + (column - 1)) * Attributes + (attribute - 1);
}

int ColumnConfig::value(int category, int column, int attribute) const
{
    return m_values[index(category, column, attribute)];
}

void ColumnConfig::set(int category, int column, int attribute, int value)
{
    m_values[index(category, column, attribute)] = value;
}

void SetColumnLayout(ColumnConfig& config)
{
    for (int category = 1; category <= ColumnConfig::Categories; ++category) {
        const Layout& layout = layoutOf(category);
        for (int column = 1; column <= ColumnConfig::Columns; ++column) {
            const ColumnLayout& c = layout[column - 1];
            config.set(category, column, ColumnConfig::Kind, c.kind);
            config.set(category, column, ColumnConfig::TitleSlot, c.title);
            config.set(category, column, ColumnConfig::FormatSlot, c.format);
            config.set(category, column, ColumnConfig::VisibleColumns, visibleColumnsOf(category));
        }
    }
}

void SetDefaultScreenWidths(ColumnConfig& config)
{
    for (int category = 1; category <= ColumnConfig::Categories; ++category)
        for (int column = 1; column <= ColumnConfig::Columns; ++column)
            config.set(category, column, ColumnConfig::ScreenWidth, layoutOf(category)[column - 1].screen);
}

void SetDefaultPrintWidths(ColumnConfig& config, int category)
{
    const Layout& layout = layoutOf(category);
    for (int column = 1; column <= visibleColumnsOf(category); ++column)
        config.set(category, column, ColumnConfig::PrintWidth, layout[column - 1].print);
}

void SetAllDefaultPrintWidths(ColumnConfig& config)
{
    for (int category = 1; category <= ColumnConfig::Categories; ++category)
        SetDefaultPrintWidths(config, category);
}

int gridRowCapacity(const Settings& settings)
{
    const double rows = settings.number(entry::RowsInCategories);
    return rows >= 12 && rows <= 2000 ? int(rows) : int(settingDefaultNumber(entry::RowsInCategories));
}

} // namespace odova
