// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "tools/TableFiller.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/KeyRules.h"
#include "core/MainWindowLink.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "core/ui/DateBox.h"
#include "core/ui/HelpKey.h"
#include "core/ui/TextBoxFilter.h"
#include "tools/ToolPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Codes from 0 to 30 count as control keys, such as 8 for Backspace and 13 for Return.
constexpr int kLastControlCode = 30;

bool isDigit(int code)
{
    return code >= '0' && code <= '9';
}

// Whole numbers: digits and control keys.
int wholeNumberKey(int code)
{
    // The conditional binds last, so both tests decide it: '7' (55) comes back as 55, 'a' (97) as
    // 0, which TextBoxFilter drops.
    return isDigit(code) || code <= kLastControlCode ? code : 0;
}

// Readings and costs: digits, the point and control keys; a minus sign
// where negative values are allowed.
int amountKey(int code, bool minusAllowed)
{
    code = typedDecimalMark(code);
    if (isDigit(code) || code == '.' || code <= kLastControlCode || (minusAllowed && code == '-'))
        return code;
    return 0;
}

// The data files delimit text with double quotes.
int descriptionKey(int code)
{
    // Swapped rather than dropped, so the text keeps its length: 5" hose becomes 5, hose.
    return code == '"' ? ',' : code;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);
    return button;
}

} // namespace

TableFiller::TableFiller(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    addHelpKey(this, QStringLiteral("table-filler"));
    try {
        const int category = m_state.currentCategory;
        if (category >= category::Fuel && category <= category::Repairs)
            ReportProgramError(QStringLiteral("Table Filler loaded for category ") +
                               QString::number(category) +
                               QStringLiteral(" (it shouldn't be).  Please contact Quillon Software."));
        buildWidgets();
        setUpKeyRules();
        setUpUnits();
        placeToolWindow(*this, *m_state.mainWindow);
    } catch (...) {
        ReportError(QStringLiteral("Error loading Table Filler"), OdovaError::current(), 1);
    }
}

// One row of the form: its caption (the box's buddy), the box and, when
// given, a unit caption right after the box.
QLineEdit* TableFiller::addBox(QGridLayout* grid, int row, const char* name, const QString& caption,
                               int widthCharacters, QLabel* unit)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    placeBox(grid, row, box, caption, widthCharacters, unit);
    return box;
}

void TableFiller::placeBox(QGridLayout* grid, int row, QLineEdit* box, const QString& caption,
                           int widthCharacters, QLabel* unit)
{
    auto* label = new QLabel(caption, this);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    auto* field = new QHBoxLayout;
    field->addWidget(box);
    if (widthCharacters > 0) {
        const QFontMetrics metrics(box->font());
        box->setFixedWidth(metrics.horizontalAdvance(QString(widthCharacters, QLatin1Char('0'))) +
                           2 * metrics.averageCharWidth());
        if (unit)
            field->addWidget(unit);
        field->addStretch();
    }
    grid->addLayout(field, row, 1);
}

void TableFiller::buildWidgets()
{
    setObjectName(QStringLiteral("TableFiller"));
    setWindowTitle(QStringLiteral("Table Filler"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    m_dateBox = new DateBox(QStringLiteral("DateBox"),
                            QStringLiteral("Error checking starting date of Table Filler"), this);
    placeBox(grid, 0, m_dateBox, QStringLiteral("&Starting Date:"),
             std::max<int>(10, shownDateText(QDate(2000, 12, 28)).size()));
    m_monthsBox = addBox(grid, 1, "MonthsBox", QStringLiteral("Increment &Date By:"), 4,
                         new QLabel(QStringLiteral("Mo."), this));
    m_qtyBox = addBox(grid, 2, "QtyBox", QStringLiteral("&Number of Entries:"), 4);
    m_descriptionBox = addBox(grid, 3, "DescriptionBox", QStringLiteral("Descri&ption:"), 0);
    m_descriptionBox->setMinimumWidth(m_descriptionBox->fontMetrics().averageCharWidth() * 36);
    m_mileCostBox = addBox(grid, 4, "MileCostBox", QStringLiteral("C&ost:"), 10);
    m_mileCostLabel = qobject_cast<QLabel*>(grid->itemAtPosition(4, 0)->widget());
    m_incMileUnit = new QLabel(this);
    m_incMileBox = addBox(grid, 5, "IncMileBox", QString(), 10, m_incMileUnit);
    m_incMileLabel = qobject_cast<QLabel*>(grid->itemAtPosition(5, 0)->widget());

    m_testButton = makeButton(this, "TestButton", QStringLiteral("&Test"));
    m_enterButton = makeButton(this, "EnterButton", QStringLiteral("&Enter Into Table"));
    m_closeButton = makeButton(this, "CloseButton", QStringLiteral("&Close"));
    // Return checks the entries; filling takes a deliberate press.
    m_testButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_testButton, m_enterButton, m_closeButton})
        buttons->addWidget(button);
    outer->addLayout(buttons);

    connect(m_dateBox, &QLineEdit::editingFinished, this, &TableFiller::checkStartingDate);
    connect(m_testButton, &QPushButton::clicked, this, &TableFiller::testFill);
    connect(m_enterButton, &QPushButton::clicked, this, &TableFiller::enterFill);
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        try {
            reject();
        } catch (...) {
            ReportError(QStringLiteral("Error closing table filler"), OdovaError::current(), 1);
        }
    });
}

void TableFiller::setUpKeyRules()
{
    const bool negativeCosts = m_state.currentCategory != category::Alerts;
    new TextBoxFilter(m_monthsBox, wholeNumberKey,
                      QStringLiteral("Error filtering table filler input for date increment"));
    new TextBoxFilter(m_qtyBox, wholeNumberKey,
                      QStringLiteral("Error filtering input of table filler quantity"));
    new TextBoxFilter(m_descriptionBox, descriptionKey, QStringLiteral("Error filtering description input"));
    new TextBoxFilter(
        m_mileCostBox, [negativeCosts](int code) { return amountKey(code, negativeCosts); },
        QStringLiteral("Error filtering table filler input (7pz)"));
    new TextBoxFilter(
        m_incMileBox, [](int code) { return amountKey(code, false); },
        QStringLiteral("Error filtering table filler input (8zp)"));
}

// Alerts fill due readings: the cost box takes the first reading and the
// step row shows; the other categories have no step row.
void TableFiller::setUpUnits()
{
    const bool alerts = m_state.currentCategory == category::Alerts;
    const QString unit = unitWord(m_state.settings);
    // If unitWord gives Mile, the captions read Starting Mile and Increment Mile By:, with Miles
    // after the box.
    if (alerts) {
        m_mileCostLabel->setText(QStringLiteral("St&arting ") + unit);
        m_incMileLabel->setText(QStringLiteral("Incre&ment ") + unit + QStringLiteral(" By:"));
        m_incMileUnit->setText(unit + QStringLiteral("s"));
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{m_incMileLabel, m_incMileBox, m_incMileUnit})
        widget->setVisible(alerts);
}

FillerInput TableFiller::input() const
{
    // Filled by position with six texts, so a swap of two could compile unnoticed; keep to the
    // order of FillerInput.
    return {m_dateBox->text(),        m_monthsBox->text(),   m_qtyBox->text(),
            m_descriptionBox->text(), m_mileCostBox->text(), m_incMileBox->text()};
}

void TableFiller::checkStartingDate()
{
    if (m_checkingDate)
        return;
    m_checkingDate = true;
    try {
        const QString text = m_dateBox->text();
        if (!text.isEmpty()) {
            const auto date = m_dateBox->date(QDate::currentDate());
            if (!date) {
                tellUser(QStringLiteral("Starting Date is not in a valid format"));
                m_dateBox->clear();
            } else {
                m_dateBox->setDate(*date);
            }
        }
    } catch (...) {
        ReportError(QStringLiteral("Error checking starting date of Table Filler"), OdovaError::current(), 1);
    }
    m_checkingDate = false;
}

void TableFiller::testFill()
{
    try {
        FillerTest(m_state, m_state.mainWindow->rowsOffered(), input(), true, QDate::currentDate());
    } catch (...) {
        ReportError(QStringLiteral("Error with Table Filler test button"), OdovaError::current(), 1);
    }
}

void TableFiller::enterFill()
{
    FillTable(m_state, input(), QDate::currentDate());
}

} // namespace odova
