// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/GraphPrintSetup.h"

#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/PrinterDialog.h"
#include "core/ui/WindowPlacement.h"
#include "graphs/GraphWindow.h"
#include "graphs/PrinterName.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Lets the user pick a printer and a colour mode, then has the graph window do the printing. The
// printer belongs to the graph window, so a choice made here stays after the dialog closes. Both
// the first display and a new choice go through showPrinter, which puts the name on the button and
// decides whether Print is available. The colour mode is read when Print is pressed and is not
// kept.
constexpr int kTopTwips = 1500;

QPushButton* button(const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// The order matters: showPrinter needs the buttons from buildWidgets, and place needs the size
// that the printer's name gives the window. A failure is reported and the dialog object still
// exists, perhaps with only some of its widgets.
GraphPrintSetup::GraphPrintSetup(GraphWindow& window) : QDialog(&window), m_window(window)
{
    addHelpKey(this, QStringLiteral("graph-print-setup"));
    try {
        buildWidgets();
        showPrinter();
        place();
        // The printer's name sets the window's width.
        keepCentredAsItResizes(*this);
    } catch (...) {
        ReportError(QStringLiteral("Error loading Print Setup form for graphing module"),
                    OdovaError::current(), 1);
    }
}

void GraphPrintSetup::buildWidgets()
{
    setObjectName(QStringLiteral("PrintSetup"));
    setWindowTitle(QStringLiteral("Print Setup"));
    m_printer = button(QString(), "PrinterSUButton");
    // An auto-default button takes Return while it has the focus; without that, Return here goes
    // to the default button, Print.
    m_printer->setAutoDefault(false);
    connect(m_printer, &QPushButton::clicked, this, &GraphPrintSetup::choosePrinter);
    auto* printerLabel = new QLabel(QStringLiteral("P&rinter:"));
    printerLabel->setBuddy(m_printer);

    // The two options share a parent, so Qt lets only one be checked and print() needs to ask only
    // m_colour. In the caption "&&" gives a plain ampersand, while "&B" marks the shortcut letter.
    auto* blackAndWhite = new QRadioButton(QStringLiteral("&B && W"));
    blackAndWhite->setObjectName(QStringLiteral("ColorButton0"));
    blackAndWhite->setChecked(true);
    m_colour = new QRadioButton(QStringLiteral("C&olor"));
    m_colour->setObjectName(QStringLiteral("ColorButton1"));

    m_print = button(QStringLiteral("&Print"), "PrintButton");
    m_print->setDefault(true);
    connect(m_print, &QPushButton::clicked, this, &GraphPrintSetup::print);
    QPushButton* cancel = button(QStringLiteral("&Cancel"), "CancelButton");
    connect(cancel, &QPushButton::clicked, this, &GraphPrintSetup::reject);

    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(printerLabel);
    printerRow->addWidget(m_printer, 1);
    auto* modes = new QHBoxLayout;
    modes->addWidget(blackAndWhite);
    modes->addWidget(m_colour);
    modes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    // Ties the window to its layout's size hint, so it grows or shrinks when showPrinter puts in a
    // name of another length.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(printerRow);
    layout->addLayout(modes);
    layout->addLayout(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 45);
}

void GraphPrintSetup::showPrinter()
{
    const QString name = printerName(m_window.printer());
    m_printer->setText(name);
    // The style's padding comes on top of the text's own width.
    m_printer->setMinimumWidth(m_printer->fontMetrics().horizontalAdvance(name) +
                               4 * m_printer->fontMetrics().averageCharWidth());
    // "None" is the text that stands for no printer, so this comparison must match what
    // printerName returns.
    m_print->setEnabled(name != QLatin1String("None"));
}

// 1500 twips below the top of the graph window, centred over it.
void GraphPrintSetup::place()
{
    // Centring needs the final size, so the layout is settled first.
    adjustSize();
    placeCentredOver(*this, m_window.frameGeometry(), screenTwipsToPixels(kTopTwips, *this));
}

void GraphPrintSetup::choosePrinter()
{
    try {
        openPrintDialog(m_window.printer(), m_window.document(), this, QStringLiteral("PrinterDialog"));
        // Runs whatever the printer dialog's outcome, as its result is not looked at; after a
        // cancel it shows the printer still set.
        showPrinter();
    } catch (...) {
        ReportError(QStringLiteral("Error selecting printer"), OdovaError::current(), 1);
    }
}

void GraphPrintSetup::print()
{
    if (m_colour->isChecked())
        m_window.PrintColour();
    else
        m_window.PrintBlackAndWhite();
    // Reached after a failed print too, since the graph window reports printing errors itself and
    // returns normally.
    accept();
}

} // namespace odova
