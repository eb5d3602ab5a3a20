// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrintDateRange.h"

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "core/ui/DateBox.h"
#include "core/ui/HelpKey.h"
#include "printing/PrintWindowPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Asks which dates the printout covers and keeps the answer in three settings entries: a flag for
// a limited range and its first and last day. load() fills the controls from them. Set goes
// through applyRange(), which checks the dates, stores them and hands a caption to the callback
// given to the constructor. Clear empties both boxes and both stored dates, then takes the same
// path as Set. Since a change of text in either box ticks From, code that fills or empties the
// boxes has to choose the option afterwards.
constexpr int kInformation = 64;

void tellEntryError(const QString& text)
{
    MessageService::show(text, kInformation, QStringLiteral("Odova - Entry Error"));
}

DateBox* makeDateBox(const QString& name, const QString& which)
{
    auto* box = new DateBox(name, QStringLiteral("Error filtering 'Date ") + which +
                                      QStringLiteral("' of print setup date range form"));
    // Wide enough for a date with its month written out.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("September 30, 2000")));
    return box;
}

QPushButton* makeButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);
    return button;
}

} // namespace

// Building lies outside the try, so only a failure while loading is told here; the controls then
// stay as far as they were filled.
PrintDateRange::PrintDateRange(AppState& state, ShowRange showRange, QWidget* parent)
    : QDialog(parent), m_state(state), m_showRange(std::move(showRange))
{
    addHelpKey(this, QStringLiteral("print-date-range"));
    buildWidgets();
    try {
        load();
    } catch (...) {
        tellUser(QStringLiteral("Error loading printed date range setup form:  ") +
                 OdovaError::current().text());
    }
}

void PrintDateRange::buildWidgets()
{
    setObjectName(QStringLiteral("PrintDateRange"));
    setWindowTitle(QStringLiteral("Dates to Include in Printing"));

    m_all = new QRadioButton(QStringLiteral("&All"));
    m_all->setObjectName(QStringLiteral("DROB0"));
    m_from = new QRadioButton(QStringLiteral("&From"));
    m_from->setObjectName(QStringLiteral("DROB1"));
    m_dateFrom = makeDateBox(QStringLiteral("DateFrom"), QStringLiteral("From"));
    m_dateTo = makeDateBox(QStringLiteral("DateTo"), QStringLiteral("To"));
    auto* toLabel = new QLabel(QStringLiteral("&to"));
    toLabel->setBuddy(m_dateTo);
    auto* range = new QHBoxLayout;
    range->addWidget(m_from);
    range->addWidget(m_dateFrom);
    range->addWidget(toLabel);
    range->addWidget(m_dateTo);

    auto* setButton = makeButton("SetButton", QStringLiteral("&Set"));
    setButton->setDefault(true);
    auto* clearButton = makeButton("ClearButton", QStringLiteral("C&lear"));
    auto* closeButton = makeButton("CloseButton", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setButton);
    buttons->addWidget(clearButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_all);
    layout->addLayout(range);
    layout->addLayout(buttons);

    // Typing a date means a range.
    for (DateBox* box : {m_dateFrom, m_dateTo})
        connect(box, &QLineEdit::textChanged, m_from, [this] { m_from->setChecked(true); });
    connect(setButton, &QPushButton::clicked, this, &PrintDateRange::setClicked);
    connect(clearButton, &QPushButton::clicked, this, &PrintDateRange::clearClicked);
    // Close applies nothing: a range typed without pressing Set is not stored.
    connect(closeButton, &QPushButton::clicked, this, &PrintDateRange::accept);
}

void PrintDateRange::load()
{
    place();
    const Settings& settings = m_state.settings;
    const QDate today = QDate::currentDate();
    const auto first = settings.date(entry::PrintRangeFirst, today);
    const auto last = settings.date(entry::PrintRangeLast, today);
    // An entry without a usable date reaches its box as a null QDate. Both boxes come before the
    // option below, because filling them can tick From and a stored choice of All would be lost.
    m_dateFrom->setDate(first.value_or(QDate()));
    m_dateTo->setDate(last.value_or(QDate()));
    (settings.flag(entry::PrintRangeOnly) ? m_from : m_all)->setChecked(true);
}

// Its top at the print setup window's top, centred over it.
void PrintDateRange::place()
{
    placeOverOpener(*this);
}

void PrintDateRange::setClicked()
{
    try {
        applyRange();
    } catch (...) {
        tellUser(QStringLiteral("Error setting date range of prinout:  ") + OdovaError::current().text());
        // The failure may have come between the writes, leaving the flag set with only half a
        // range, so all three entries are emptied to agree with the caption "All".
        for (int number : {entry::PrintRangeOnly, entry::PrintRangeFirst, entry::PrintRangeLast})
            m_state.settings.setEntry(number, QString());
        m_showRange(QStringLiteral("All"));
    }
}

void PrintDateRange::applyRange()
{
    Settings& settings = m_state.settings;
    if (m_all->isChecked()) {
        // The stored first and last dates stay, so the window can offer them again next time.
        settings.setFlag(entry::PrintRangeOnly, false);
        m_showRange(QStringLiteral("All"));
        return;
    }
    // One value for both boxes, so the two dates are read against the same day even across
    // midnight.
    const QDate today = QDate::currentDate();
    const auto first = m_dateFrom->date(today);
    if (!first) {
        tellEntryError(QStringLiteral("Date \"From\" entered is not in a valid format"));
        return;
    }
    const auto last = m_dateTo->date(today);
    if (!last) {
        tellEntryError(QStringLiteral("Date \"To\" entered is not in a valid format"));
        return;
    }
    // Equal dates pass and make a range of one day: 5 March to 5 March is accepted, 6 March to 5
    // March is refused.
    if (*last < *first) {
        tellEntryError(QStringLiteral("Date \"From\" must precede date \"To\""));
        return;
    }
    // Written only once both dates are read and in order, so a refused entry leaves the stored
    // range as it was.
    settings.setFlag(entry::PrintRangeOnly, true);
    settings.setDate(entry::PrintRangeFirst, *first);
    settings.setDate(entry::PrintRangeLast, *last);
    m_showRange(shownDateText(*first) + QStringLiteral(" - ") + shownDateText(*last));
}

void PrintDateRange::clearClicked()
{
    try {
        m_dateFrom->clear();
        m_dateTo->clear();
        // After the boxes are emptied, since clearing them can tick From.
        m_all->setChecked(true);
        m_state.settings.setEntry(entry::PrintRangeFirst, QString());
        m_state.settings.setEntry(entry::PrintRangeLast, QString());
    } catch (...) {
        tellUser(QStringLiteral("Error clearing print date range form: ") + OdovaError::current().text());
    }
    // With All ticked this drops the range flag and updates the caption.
    setClicked();
}

} // namespace odova
