// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The main window's display states: starting vehicle and category, category
// switching, the category buttons' look and the bottom buttons.
#include "main_window/MainWindow.h"

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ChangeWarning.h"
#include "core/ColumnTitles.h"
#include "core/DataFiles.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/Hourglass.h"
#include "core/MessageService.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/RecordReader.h"
#include "core/SafeBaseName.h"
#include "core/ui/GridRows.h"
#include "core/ui/PanelLook.h"
#include "core/ui/UnboundGridModel.h"
#include "main_window/CategoryGrid.h"

#include <QHeaderView>
#include <QPushButton>

namespace odova {

namespace {

constexpr int kMaxStartReading = 10000000;

bool showsAlertColour(const QColor& back)
{
    return back == dueColour() || back == EarlyWarningColour();
}

} // namespace

// The steps build on each other. The restored vehicle decides the titles, the grid settings fix
// the font, and the start category picks the layout. ApplyColumnConfig() comes last because it
// reads the titles, measures the font to turn character widths into pixels, and does nothing until
// a category is chosen.
void MainWindow::SetDefaultWindow()
{
    Operation start(QStringLiteral("Error setting default window"), QDate::currentDate());
    start.run([&] {
        const QDate today = start.today();
        start.at(1);
        restoreLastVehicle(today);
        // The titles were built before the vehicle was restored; an hours
        // vehicle needs its own.
        BuildColumnTitles(m_state.settings, m_state.titles);
        start.at(2);
        applyGridSettings();
        start.at(3);
        chooseStartCategory();
        start.at(4);
        // Each title is worked out from the settings and written back to its own entry before it
        // goes on the button. Category 1 uses FirstCategoryTitle itself and button 0, so both
        // offsets are one less than the category.
        for (int category = 1; category <= category::LastExpense; ++category) {
            const QString title = categoryTitle(m_state.settings, category);
            m_state.settings.setEntry(entry::FirstCategoryTitle + category - 1, title);
            m_topButtons[category - 1]->setText(title);
        }
        start.at(6);
        // An empty base name means that no vehicle is open. There is then no alert summary to
        // load, and the Alerts button keeps its colours.
        if (!m_state.settings.entry(entry::BaseName).isEmpty()) {
            LoadAlertSummary(m_state);
            updateAlertsButton(today);
        }
        start.at(7);
        // StartVehicle has two special values: 1 brings back the last vehicle in
        // restoreLastVehicle(), 2 opens the list here. With 2 the vehicle entries have already
        // been emptied, so the list opens with no vehicle set.
        if (m_state.settings.number(entry::StartVehicle) == 2) {
            // The list opens over the window.
            show();
            OpenVehicleList();
        }
        start.at(8);
        ApplyColumnConfig();
    });
}

// Takes over the vehicle of the last session, but only when StartVehicle is 1. The settings text
// is not taken on trust: after copying, names are cut to length and an unreadable date or unknown
// type is replaced, so that later steps find usable entries.
void MainWindow::restoreLastVehicle(QDate today)
{
    Settings& settings = m_state.settings;
    if (settings.number(entry::StartVehicle) != 1) {
        // Emptying the whole range also empties BaseName, which is what SetDefaultWindow() and
        // SetWindow() test to see whether a vehicle is open.
        for (int number = entry::BaseName; number <= entry::VehicleType; ++number)
            settings.setEntry(number, QString());
        return;
    }
    // The five entries from LastBaseName on are copied by offset to those from BaseName on, so
    // both groups must keep the same order and stay without gaps.
    for (int offset = 0; offset < 5; ++offset)
        settings.setEntry(entry::BaseName + offset, settings.entry(entry::LastBaseName + offset));
    settings.setEntry(entry::BaseName, settings.entry(entry::BaseName).left(8));
    settings.setEntry(entry::VehicleName, settings.entry(entry::VehicleName).left(50));
    const double start = settings.number(entry::StartReading);
    if (start < 0 || start > kMaxStartReading)
        settings.setEntry(entry::StartReading, settings.entry(entry::StartReading).left(12));
    if (!settings.date(entry::StartDate, today))
        settings.setEntry(entry::StartDate, QString());
    // Only the exact words count, capitals included: "hour" or an empty text falls back to the
    // default type.
    const QString& type = settings.entry(entry::VehicleType);
    if (type != QLatin1String("Mile") && type != QLatin1String("Hour"))
        settings.setEntry(entry::VehicleType, settingDefault(entry::VehicleType));
}

// A start setting of 4 opens category 4 and also records it as the last one. A setting of 10
// reopens the recorded category if that lies between 1 and 9. Anything else leaves 0, no category,
// for which SetWindow() shows just the vehicle's name.
void MainWindow::chooseStartCategory()
{
    Settings& settings = m_state.settings;
    const double start = settings.number(entry::StartCategory);
    int category = 0;
    if (start >= 1 && start <= 9) {
        category = int(start);
        // The number is stored with a space before it, in the same form as SelectCategory() writes
        // it.
        settings.setEntry(entry::LastCategory, QLatin1Char(' ') + QString::number(category));
    } else if (start == 10) {
        const double last = settings.number(entry::LastCategory);
        category = last >= 1 && last <= 9 ? int(last) : 0;
    }
    m_state.currentCategory = category;
}

// Brings the window in line with m_state and has three outcomes: a vehicle with a category loads
// and shows its table, a vehicle alone only sets the title and window features, and no vehicle
// also resets the alert figures. Callers set the base name and currentCategory first.
void MainWindow::SetWindow()
{
    Operation set(QStringLiteral("Error setting window"));
    set.run([&] {
        const Settings& settings = m_state.settings;
        const bool vehicle = !settings.entry(entry::BaseName).isEmpty();
        const int current = m_state.currentCategory;
        if (vehicle && current >= 1 && current <= category::Count) {
            set.at(1);
            ShowSelectedButton(current);
            SetBottomButtons();
            Hourglass hourglass;
            set.at(2);
            WindowFeatures(QStringLiteral("Odova: ") + categoryTitle(settings, current) +
                               QStringLiteral(" For ") + settings.entry(entry::VehicleName),
                           true, true, true, true, true);
            set.at(3);
            // The load must come first, since moveToStartRow() reads the row count of the loaded
            // table. The pace is set before the refresh so that forecasts are drawn with the new
            // one.
            LoadCategory(m_state, current);
            loadReadingPace();
            moveToStartRow();
            m_model->refresh();
            ApplyColumnConfig();
            // Typing goes to the table shown, whatever was clicked to show it.
            m_grid->setFocus(Qt::OtherFocusReason);
        } else if (vehicle) {
            set.at(4);
            WindowFeatures(QStringLiteral("Odova: ") + settings.entry(entry::VehicleName), false, true, true,
                           false, false);
        } else {
            // Without a vehicle no alert may show.
            set.at(5);
            m_state.settings.setEntry(entry::HighestReading, QString());
            m_state.settings.setEntry(entry::EarliestDueDate, QString());
            m_state.settings.setEntry(entry::LowestDueReading, QStringLiteral("999999"));
            WindowFeatures(QStringLiteral("Odova"), false, false, false, false, false);
        }
    });
}

// Once per load, so a repaint of the forecast column reads no file.
void MainWindow::loadReadingPace()
{
    // The pace stays empty outside the Alerts category and is handed over all the same, so that
    // one from an earlier load does not linger.
    std::optional<ReadingPace> pace;
    if (m_state.currentCategory == category::Alerts)
        pace = vehicleReadingPace(m_state.settings.entry(entry::BaseName), m_grid->today());
    m_state.alertForecasts.setPace(pace);
}

void MainWindow::moveToStartRow()
{
    const int rows = m_model->rowCount();
    const int count = m_state.table.rowCount();
    // The start is the row after the last counted one, if the grid has room. With 2000 rows
    // offered, a count of 30 gives row 31, which is index 30. An empty table, or a count of 1999
    // or more, gives row 1.
    int row = 1;
    if (count > 0 && count < rows - 1)
        row = count + 1;
    m_grid->setCurrentIndex(m_model->index(row - 1, 0));
    m_grid->scrollTo(m_grid->currentIndex());
}

// Switches category only after the user has had the chance to keep unsaved edits. Until
// ChangeWarning() has been answered, the current category, its stored widths and the pressed
// button stay as they are, so answering No leaves the table in place.
void MainWindow::SelectCategory(int index)
{
    Operation select(QStringLiteral("Error selecting category"));
    select.naming(index);
    select.run([&] {
        select.at(1);
        // Cleared before the test for the same category, so choosing the category already shown is
        // enough to let displayText() give texts again after a cancelled error.
        m_state.displayStopped = false;
        if (index == m_state.currentCategory)
            return;
        select.at(3);
        if (ChangeWarning(m_state) == MessageService::No)
            return;
        select.at(4);
        m_state.settings.setEntry(entry::LastCategory, QLatin1Char(' ') + QString::number(index));
        // StoreScreenWidths() files the widths under currentCategory, so it must run before that
        // changes. Otherwise the old table's widths would be stored for the new category.
        StoreScreenWidths();
        select.at(5);
        m_state.currentCategory = index;
        m_state.alertHighlighting = true;
        SetWindow();
    });
}

// Moves the pressed look from one category button to another. If the category is already selected,
// previous and selected are the same button, which is released and pressed again.
void MainWindow::ShowSelectedButton(int category)
{
    try {
        QPushButton* previous = nullptr;
        for (QPushButton* button : m_topButtons) {
            if (!button->isChecked())
                continue;
            previous = button;
            button->setChecked(false);
            // A released button loses the accent colour, but a due or early warning background
            // carries a message and is kept with its full colour pair.
            const QColor back = panelColours(*button).back;
            if (back == dueColour())
                setPanelColours(*button, dueColours());
            else if (back == EarlyWarningColour())
                setPanelColours(*button, warningColours());
            else
                setPanelColours(*button, greyPanelColours());
            // The search ends at the first pressed button, so this relies on no more than one
            // being pressed at a time.
            break;
        }
        QPushButton* selected = m_topButtons[category - 1];
        selected->setChecked(true);
        // The Alerts button alone may keep an alert colour while selected. Any other selected
        // button takes the accent colour.
        const bool alertShown =
            category == category::Alerts && showsAlertColour(panelColours(*selected).back);
        if (!alertShown)
            setPanelColours(*selected,
                            accentColours(colourFromNumber(m_state.settings.number(entry::AccentColour))));
        // The buttons show the change before the table loads; nothing else
        // is drawn, and a window not yet on screen draws nothing.
        for (QPushButton* button : {previous, selected})
            if (button)
                button->repaint();
    } catch (...) {
        ReportError(QStringLiteral("Error setting button position"), OdovaError::current(), 1, category);
    }
}

// The colours come from m_state and from whether the button is pressed, so the alert figures must
// be brought up to date first, as SaveTable() and RecalculateButton() do.
void MainWindow::updateAlertsButton(QDate today)
{
    QPushButton* alerts = m_topButtons[category::Alerts - 1];
    setPanelColours(*alerts, SetAlerts(m_state, alerts->isChecked(), today));
}

void MainWindow::SetBottomButtons()
{
    const int current = m_state.currentCategory;
    Operation set(QStringLiteral("Error setting bottom buttons"));
    set.naming(current);
    set.run([&] {
        set.at(1);
        // These are the two categories for which RecalculateButton() does anything. The button
        // numbers are the cases of BottomButtonClick().
        m_bottomButtons[1]->setEnabled(current == category::Fuel || current == category::Alerts);
        set.at(2);
        m_bottomButtons[2]->setEnabled(true);
        set.at(3);
        QPushButton* fill = m_bottomButtons[3];
        fill->setEnabled(current != category::Maintenance && current != category::Repairs);
        // The fourth button has two jobs: in Fuel it opens the partial fill-ups calculator,
        // elsewhere the filler. BottomButtonClick() makes the same choice, so caption and action
        // must be changed together. The due colour in Fuel tells that calculator entries are on
        // file.
        if (current == category::Fuel) {
            fill->setText(QStringLiteral("&PFC..."));
            setPanelColours(*fill, HasPartialFillups() ? dueColours() : greyPanelColours());
        } else {
            fill->setText(QStringLiteral("F&ill..."));
            setPanelColours(*fill, greyPanelColours());
        }
    });
}

// Reads at most 10 records of 3 items and answers true at the first item that is not blank. A
// missing file, or one with nothing but blanks, gives false, and so does a read error once it has
// been reported.
bool MainWindow::HasPartialFillups() const
{
    constexpr int kRecords = 10;
    constexpr int kItemsPerRecord = 3;
    try {
        const QString fileName =
            vehicleFileName(m_state.settings.entry(entry::BaseName), QStringLiteral(".PFC"));
        if (!DataFileExists(fileName))
            return false;
        RecordReader reader = RecordReader::fromFile(fileName);
        // Each record: a date, then two numbers.
        for (int item = 0; item < kRecords * kItemsPerRecord && !reader.atEnd(); ++item)
            if (!reader.nextText(item % kItemsPerRecord == 0 ? ItemKind::Date : ItemKind::Number)
                     .trimmed()
                     .isEmpty())
                return true;
    } catch (...) {
        ReportError(QStringLiteral("Error checking PF&A Calculator data"), OdovaError::current(), 1);
    }
    return false;
}

void MainWindow::applyGridSettings()
{
    const Settings& settings = m_state.settings;
    m_grid->setHighlightColour(colourFromNumber(settings.number(entry::AccentColour)));
    m_grid->horizontalHeader()->setSectionResizeMode(
        settings.flag(entry::FixedColumnWidths) ? QHeaderView::Fixed : QHeaderView::Interactive);
    m_model->setShape(gridRowCapacity(settings), CategoryTable::Columns);

    QFont font = m_grid->font();
    if (!settings.entry(entry::GridFontName).isEmpty())
        font.setFamily(settings.entry(entry::GridFontName));
    const double size = settings.number(entry::GridFontSize);
    // A size outside 2 to 30 points, such as the 0 of an unset entry, is replaced by the default.
    font.setPointSizeF(size >= 2 && size <= 30 ? size : settingDefaultNumber(entry::GridFontSize));
    // The flag works the other way round: when it is set the font is not bold.
    font.setBold(!settings.flag(entry::GridFontWeight));
    m_grid->setFont(font);
    fitRowsToFont(*m_grid);
}

// Every category button shown as selected takes the colour, but one showing
// the colour of a due or early alert keeps it.
void MainWindow::applyAccentColour(const QColor& colour)
{
    m_grid->setHighlightColour(colour);
    for (QPushButton* button : m_topButtons)
        if (button->isChecked() && !showsAlertColour(panelColours(*button).back))
            setPanelColours(*button, accentColours(colour));
}

// Column widths are kept in characters of the grid's font, so they are
// taken before the change and given again after it, as a restart would.
void MainWindow::setGridFont(const QFont& font)
{
    StoreScreenWidths();
    m_grid->setFont(font);
    fitRowsToFont(*m_grid);
    ApplyColumnConfig();
}

// Rows beyond the new count stay in the table, unshown; the current row is
// kept within the grid. The columns keep their widths and visibility.
void MainWindow::setRowsOffered(int rows)
{
    // The position is taken before the shape changes, as the change may cost the grid its current
    // cell.
    const QModelIndex current = m_grid->currentIndex();
    m_model->setShape(rows, CategoryTable::Columns);
    // Going from 2000 rows to 1000 moves a current index of 1500 to 999. No current cell, index
    // -1, becomes the first row. The bounds are in order only if rows is at least 1.
    const int row = std::clamp(current.row(), 0, rows - 1);
    m_grid->setCurrentIndex(m_model->index(row, std::max(current.column(), 0)));
}

} // namespace odova
