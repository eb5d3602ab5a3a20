// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The fuel view of the statistics window: the fuel figures of the last run
// and the expense calculator.
#include "statistics/Statistics.h"

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "core/ui/PanelLook.h"
#include "statistics/ExpenseCalculator.h"
#include "statistics/FuelStatistics.h"
#include "statistics/ReadingKeys.h"
#include "statistics/TypedKeyFilter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace odova {

namespace {

// Measured to set the least width of the values, calculator boxes and results; it isn't shown.
const QString kValueSample = QStringLiteral("99999999.000");

// A value label: white text on the accent colour, on this one label.
QLabel* fuelValue(QWidget* parent, int index, const QColor& accent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("GS%1").arg(index));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setPanelBackground(*label, accentColours(accent));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(kValueSample) + 12);
    return label;
}

QLabel* sectionHead(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // Bold is set on a copy of the label's own font, so family and size stay as they are. The copy
    // has no effect until setFont hands it back.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

void Statistics::buildFuelPanel(QWidget* area)
{
    // Read from the settings directly, since this runs during building, before setCaptions has
    // given the accent to the meter.
    const QColor accent = colourFromNumber(m_state.settings.number(entry::AccentColour));
    m_fuelPanel = new QGroupBox(area);
    m_fuelPanel->setObjectName(QStringLiteral("GasPanel"));
    // The captions are created empty and get their texts in setCaptions. Captions and values start
    // as children of the panel; adding them to the grid of a group box below makes them children
    // of that box.
    for (int index = 1; index <= 16; ++index) {
        auto* caption = new QLabel(m_fuelPanel);
        caption->setObjectName(QStringLiteral("GasLabel%1").arg(index));
        m_fuelCaptions.at(std::size_t(index - 1)) = caption;
    }
    for (int index = 1; index <= 11; ++index)
        m_fuelValues.at(std::size_t(index - 1)) = fuelValue(m_fuelPanel, index, accent);

    auto* overall = new QGroupBox(QStringLiteral("Overall"), m_fuelPanel);
    auto* overallGrid = new QGridLayout(overall);
    // In the seven overall rows, caption and value have the same index. From index 7 on they no
    // longer match.
    for (int row = 0; row < 7; ++row) {
        overallGrid->addWidget(m_fuelCaptions.at(std::size_t(row)), row, 0);
        overallGrid->addWidget(m_fuelValues.at(std::size_t(row)), row, 1);
    }
    auto* fillups = new QGroupBox(QStringLiteral("Fillups"), m_fuelPanel);
    auto* fillupGrid = new QGridLayout(fillups);
    // Captions 8 and 10, "High" and "Low", head the two columns, and 7 and 9 name the rows. The
    // values run row by row: 7 and 8 are the high and low efficiency, 9 and 10 the high and low
    // price.
    fillupGrid->addWidget(m_fuelCaptions[8], 0, 1, Qt::AlignHCenter);
    fillupGrid->addWidget(m_fuelCaptions[10], 0, 2, Qt::AlignHCenter);
    fillupGrid->addWidget(m_fuelCaptions[7], 1, 0);
    fillupGrid->addWidget(m_fuelValues[7], 1, 1);
    fillupGrid->addWidget(m_fuelValues[8], 1, 2);
    fillupGrid->addWidget(m_fuelCaptions[9], 2, 0);
    fillupGrid->addWidget(m_fuelValues[9], 2, 1);
    fillupGrid->addWidget(m_fuelValues[10], 2, 2);

    m_calculatorFrame = new QGroupBox(m_fuelPanel);
    m_calculatorFrame->setObjectName(QStringLiteral("FuelCalcFrame"));
    auto* calculator = new QGridLayout(m_calculatorFrame);
    calculator->addWidget(sectionHead(m_calculatorFrame, QStringLiteral("Adjust These")), 0, 0, 1, 2);
    for (int index = 1; index <= 3; ++index) {
        auto* box = new QLineEdit(m_calculatorFrame);
        box->setObjectName(QStringLiteral("Calc%1").arg(index));
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(kValueSample) + 16);
        new TypedKeyFilter(box, filterReadingKey, QStringLiteral("Error filtering Fuel Costs Calculator"));
        // textChanged is also emitted when code sets a text, so showFuelFigures gets new results
        // without calling calculatorChanged itself. No text may be set here, because the result
        // labels that the handler writes to are created further down.
        connect(box, &QLineEdit::textChanged, this, &Statistics::calculatorChanged);
        // Boxes 1 to 3 take captions 11 to 13, and the two results below take 14 and 15.
        QLabel* caption = m_fuelCaptions.at(std::size_t(10 + index));
        caption->setBuddy(box);
        calculator->addWidget(caption, index, 0);
        calculator->addWidget(box, index, 1);
        m_calculatorBoxes.at(std::size_t(index - 1)) = box;
    }
    calculator->addWidget(sectionHead(m_calculatorFrame, QStringLiteral("Results")), 4, 0, 1, 2);
    for (int index = 1; index <= 2; ++index) {
        auto* result = new QLabel(m_calculatorFrame);
        result->setObjectName(QStringLiteral("CalcLabel%1").arg(index));
        result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        result->setMinimumWidth(result->fontMetrics().horizontalAdvance(kValueSample) + 12);
        calculator->addWidget(m_fuelCaptions.at(std::size_t(13 + index)), 4 + index, 0);
        calculator->addWidget(result, 4 + index, 1);
        m_calculatorResults.at(std::size_t(index - 1)) = result;
    }
    // An empty row below the results takes up the spare height, so that the rows above stay
    // together at the top.
    calculator->setRowStretch(7, 1);

    auto* figures = new QVBoxLayout;
    figures->addWidget(overall);
    figures->addWidget(fillups);
    auto* layout = new QHBoxLayout(m_fuelPanel);
    layout->addLayout(figures);
    layout->addWidget(m_calculatorFrame);
}

void Statistics::showFuelFigures(const FuelFigures& figures)
{
    const std::array<QString, 11> texts = fuelTexts(figures);
    for (std::size_t i = 0; i < texts.size(); ++i)
        m_fuelValues.at(i)->setText(texts.at(i));
    // Each changed text runs calculatorChanged, so up to three times here. Until the last box is
    // set, the results come from a mix of old and new entries; the last change puts them right. A
    // text equal to the one already there emits nothing.
    const std::array<QString, 3> start = calculatorStart(figures);
    for (std::size_t i = 0; i < start.size(); ++i)
        m_calculatorBoxes.at(i)->setText(start.at(i));
}

void Statistics::calculatorChanged()
{
    // Runs after each keystroke, so the boxes may be empty or half typed, and their texts are
    // passed on as they stand. The exceptions are caught here because they must not pass out of a
    // slot into Qt's event handling. If the calculation throws, neither label has been touched and
    // the earlier results stay.
    try {
        const CalculatorResults results =
            calculatorResults(m_calculatorBoxes[0]->text(), m_calculatorBoxes[1]->text(),
                              m_calculatorBoxes[2]->text(), m_units.rule);
        m_calculatorResults[0]->setText(results.costPerDistance);
        m_calculatorResults[1]->setText(results.totalCost);
    } catch (...) {
        const OdovaError error = OdovaError::current();
        // The "-1" is a fixed ending after the error's number: number 13 is shown as "Error
        // #13-1".
        tellUser(QStringLiteral("Error with fuel efficiency calculator: ") + error.text() +
                 QStringLiteral(".  Error #") + QString::number(error.number()) + QStringLiteral("-1"));
    }
}

} // namespace odova
