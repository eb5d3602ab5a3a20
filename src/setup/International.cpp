// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "setup/International.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/MainWindowLink.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/WindowPlacement.h"
#include "setup/UnitConversion.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace odova {

namespace {

// Edits the currency symbol, the unit system and the metric fuel-efficiency form, and stores each
// change as soon as it is made. The constructor connects the handlers before load fills the
// controls, so load has to keep them from running. Each handler writes its setting first, then
// changes the column titles held in the shared state, then asks the main window to redraw its grid
// titles. Changing the units can also convert the stored records, and that happens before the
// titles are rebuilt. Errors are shown to the user and do not leave the handlers.
constexpr int kUnitsUs = 0;
constexpr int kUnitsMetric = 1;
constexpr int kKilometresPerLitre = 0;
constexpr int kLitresPer100Km = 1;

// The index serves twice: as the id that the group hands to the click handler, and as the end of
// the object name, as in "UOM1".
QRadioButton* addOption(QButtonGroup* group, QLayout* layout, int index, const char* namePrefix,
                        const QString& caption)
{
    auto* option = new QRadioButton(caption);
    option->setObjectName(QLatin1String(namePrefix) + QString::number(index));
    group->addButton(option, index);
    layout->addWidget(option);
    return option;
}

} // namespace

International::International(AppState& state, bool openedFromWelcome, QWidget* parent)
    : QDialog(parent), m_state(state), m_openedFromWelcome(openedFromWelcome)
{
    addHelpKey(this, QStringLiteral("international"));
    buildWidgets();
    load();
}

void International::buildWidgets()
{
    setObjectName(QStringLiteral("International"));
    setWindowTitle(QStringLiteral("International Setup"));

    m_currencyBox = new QLineEdit;
    m_currencyBox->setObjectName(QStringLiteral("CurrencyBox"));
    m_currencyBox->setMaxLength(1);
    m_currencyBox->setFixedWidth(m_currencyBox->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 3);
    // The settings file holds the symbol between double quotes, and a blank
    // symbol would be no symbol: neither can be typed (nor pasted).
    m_currencyBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ \"]?")), m_currencyBox));
    auto* currencyRow = new QFormLayout;
    currencyRow->addRow(QStringLiteral("Currency Symbol:"), m_currencyBox);

    auto* unitsFrame = new QGroupBox(QStringLiteral("Units of Measure"));
    unitsFrame->setObjectName(QStringLiteral("UOMFrame"));
    auto* unitsLayout = new QHBoxLayout(unitsFrame);
    // The group makes its options exclude each other. It is no widget and gets no parent from a
    // layout, so the dialog is given as its owner.
    m_units = new QButtonGroup(this);
    // Added first to stand on the left, although its index is the higher one.
    addOption(m_units, unitsLayout, kUnitsMetric, "UOM", QStringLiteral("Metric"));
    addOption(m_units, unitsLayout, kUnitsUs, "UOM", QStringLiteral("U.S."));
    unitsLayout->addStretch();

    m_efficiencyFrame = new QGroupBox(QStringLiteral("Metric Fuel Efficiency Calculations"));
    m_efficiencyFrame->setObjectName(QStringLiteral("FECFrame"));
    auto* efficiencyLayout = new QVBoxLayout(m_efficiencyFrame);
    m_efficiency = new QButtonGroup(this);
    addOption(m_efficiency, efficiencyLayout, kKilometresPerLitre, "FEC",
              QStringLiteral("Kilometers/Liter (Km/L)"));
    addOption(m_efficiency, efficiencyLayout, kLitresPer100Km, "FEC",
              QStringLiteral("Liters/100 Kilometers (L/100Km)"));

    auto* closeButton = new QPushButton(QStringLiteral("Close"));
    closeButton->setObjectName(QStringLiteral("CloseButton"));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(currencyRow);
    layout->addWidget(unitsFrame);
    layout->addWidget(m_efficiencyFrame);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);

    // textChanged also fires when code sets the text, so load() has to block it. idClicked on the
    // two groups fires for clicks but not for setChecked(), so marking an option needs no blocker.
    connect(m_currencyBox, &QLineEdit::textChanged, this, &International::currencyChanged);
    connect(m_units, &QButtonGroup::idClicked, this, &International::unitsClicked);
    connect(m_efficiency, &QButtonGroup::idClicked, this, &International::efficiencyClicked);
    connect(closeButton, &QPushButton::clicked, this, &International::accept);
}

// Fills the controls from the settings without running their handlers, so
// that opening the window changes no title and, but for an entry 81 other
// than 1, no setting.
void International::load()
{
    // While this is set, unitsClicked() stops after enabling the frame, and fuelShownInGrid()
    // answers false, so no grid is redrawn.
    m_loading = true;
    try {
        place();
        Settings& settings = m_state.settings;
        const QString& symbol = settings.entry(entry::CurrencySymbol);
        // Any other stored text, such as a blank or two characters, leaves the box empty and the
        // entry untouched.
        if (symbol.size() == 1 && symbol != QLatin1String(" ")) {
            const QSignalBlocker quiet(m_currencyBox);
            m_currencyBox->setText(symbol);
        }
        const double efficiency = settings.number(entry::MetricEfficiency);
        // Another number leaves both options unmarked; button() would return null for an id that
        // is not in the group.
        if (efficiency == kKilometresPerLitre || efficiency == kLitresPer100Km)
            m_efficiency->button(int(efficiency))->setChecked(true);
        const bool metric = settings.flag(entry::UnitSystem);
        m_units->button(metric ? kUnitsMetric : kUnitsUs)->setChecked(true);
        // An entry that does not read as metric is stored as an empty text, whatever it held
        // before.
        if (!metric)
            settings.setEntry(entry::UnitSystem, QString());
        enableEfficiency(metric);
    } catch (...) {
        showFailure(QStringLiteral("Error loading International Setup form: "));
    }
    // Stands after the catch, so a failed load does not leave the handlers switched off.
    m_loading = false;
}

// Top at the top of the window it was opened from, centred over it.
void International::place()
{
    adjustSize();
    const QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
    placeCentredOver(*this, opener ? opener->frameGeometry() : screenRectOf(*this), 0);
}

void International::currencyChanged(const QString& text)
{
    try {
        // Emptying the box on the way to another symbol keeps the stored one and its title until a
        // new character arrives.
        if (text.isEmpty())
            return;
        m_state.settings.setEntry(entry::CurrencySymbol, text);
        // Written with the full stop; the titles keep it until next rebuilt.
        const bool metric = m_state.settings.flag(entry::UnitSystem);
        // The symbol "$" gives "$/L" with metric units and "$/Gal." with U.S. units.
        m_state.titles.setSlot(7, text + (metric ? QStringLiteral("/L") : QStringLiteral("/Gal.")));
        if (fuelShownInGrid())
            refreshGrid();
    } catch (...) {
        showFailure(QStringLiteral("Error setting currency symbol: "));
    }
}

void International::efficiencyClicked(int index)
{
    try {
        // Stored before the check for an hours vehicle, so the choice is kept for later even when
        // the title stays as it is.
        m_state.settings.setFlag(entry::MetricEfficiency, index == kLitresPer100Km);
        // An hours vehicle measures fuel per hour whatever the metric form.
        if (m_state.settings.entry(entry::VehicleType) == QLatin1String("Hour"))
            return;
        m_state.titles.setSlot(11,
                               index == kLitresPer100Km ? QStringLiteral("L/100Km") : QStringLiteral("Km/L"));
        if (fuelShownInGrid())
            refreshGrid();
    } catch (...) {
        showFailure(QStringLiteral("Error setting fuel efficiency calculation type: "));
    }
}

void International::unitsClicked(int index)
{
    try {
        const bool metric = index == kUnitsMetric;
        // Comes before the loading check, so the efficiency options follow the units in either
        // case.
        enableEfficiency(metric);
        if (m_loading)
            return;
        // Has to be stored before BuildColumnTitles() below, which takes the settings as its
        // source.
        m_state.settings.setFlag(entry::UnitSystem, metric);
        // From the Welcome window there are no records yet to convert; nor is
        // anything asked while no distance vehicle has any.
        const QDate today = QDate::currentDate();
        // The conditions run from left to right, so the question appears only when there is
        // something to convert. The check and the conversion share one date, which keeps them in
        // agreement if midnight passes while the question is open.
        if (!m_openedFromWelcome && distanceRecordsExist(today) && convertRecordsAsked())
            convertRecords(metric, today);
        BuildColumnTitles(m_state.settings, m_state.titles);
        // The Setup window is not open behind the Welcome window.
        if (!m_openedFromWelcome && m_onUnitsChanged)
            m_onUnitsChanged(metric ? QStringLiteral("Kms:") : QStringLiteral("Miles:"));
        // Runs whatever category is shown, unlike the symbol and efficiency handlers, which redraw
        // only for the Fuel table.
        refreshGrid();
    } catch (...) {
        showFailure(QStringLiteral("Error setting international units of measurement: "));
    }
}

// Any answer other than Yes counts as No.
bool International::convertRecordsAsked() const
{
    return MessageService::show(
               QStringLiteral("Convert the readings and fuel prices of all vehicles' records to "
                              "the new units?  (No changes only the column titles.)"),
               MessageService::YesNoQuestion, programTitle()) == MessageService::Yes;
}

// A failed conversion changes no file: the titles still change, as after No.
void International::convertRecords(bool metric, QDate today)
{
    // Caught here and not left to unitsClicked(), whose own handler would skip the title rebuild
    // and the grid refresh.
    try {
        convertAllRecords(m_state, metric, today);
    } catch (...) {
        showFailure(QStringLiteral("Error converting the records, which are left as they were: "));
    }
}

// Qt does not re-enable a child that was disabled by its own call when its parent is enabled, so
// the frame and its options have to be switched together.
void International::enableEfficiency(bool metric)
{
    m_efficiencyFrame->setEnabled(metric);
    for (QAbstractButton* option : m_efficiency->buttons())
        option->setEnabled(metric);
}

bool International::fuelShownInGrid() const
{
    return !m_loading && m_state.currentCategory == category::Fuel;
}

void International::refreshGrid()
{
    // None when opened from the Welcome window at the first start.
    if (m_state.mainWindow)
        m_state.mainWindow->refreshGridTitles();
}

// Each caller is a catch block, because the text comes from the error being handled at that
// moment.
void International::showFailure(const QString& what)
{
    tellUser(what + OdovaError::current().text());
}

} // namespace odova
