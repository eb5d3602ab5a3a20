// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrintSetup.h"

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "core/ui/HelpKey.h"
#include "core/ui/ModalWindow.h"
#include "core/ui/WindowPlacement.h"
#include "printing/ColumnAdjust.h"
#include "printing/PrintDateRange.h"
#include "printing/PrintSurface.h"
#include "printing/PrintWindowPlacement.h"
#include "printing/PrintedRange.h"
#include "printing/PrinterChoice.h"
#include "printing/PrinterFont.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Runs the print setup dialog, which edits the shared settings in place and readies the current
// print surface for a printout. The constructor builds the widgets, then load() fills them, hides
// what the reduced form does not use and places the window; after that each button handler works
// on its own. The printer and font handlers act on PrinterChoice::current(), while the tick boxes
// write straight to the settings. Print applies the stored font to the surface and sets
// m_confirmed only when the surface has taken it. Handlers that open windows or reach the printer
// catch exceptions themselves, because Qt does not support exceptions thrown out of a slot.
constexpr int kTopTwips = 1500;

// The button has no parent yet: the layout it is added to hands it to the widget that layout
// manages, which then owns and deletes it.
QPushButton* makeButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    // Enter then presses the button that has the focus, rather than the window's default button.
    button->setAutoDefault(true);
    return button;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString dateRangeCaption(const AppState& state, QDate today)
{
    const auto range = printedRange(state.settings, today);
    // One end without a date is enough to read as "All"; half a range is never shown.
    if (!range)
        return QStringLiteral("All");
    return shownDateText(range->first) + QStringLiteral(" - ") + shownDateText(range->last);
}

PrintSetup::PrintSetup(AppState& state, Form form, QWidget* parent)
    : QDialog(parent), m_state(state), m_form(form)
{
    addHelpKey(this, QStringLiteral("print-setup"));
    buildWidgets();
    // The printer's name sets the window's width.
    keepCentredAsItResizes(*this);
    // A failure is reported here and construction still completes, so the caller gets a window
    // that may be only partly filled, with m_confirmed still false.
    try {
        load();
    } catch (...) {
        ReportError(QStringLiteral("Error loading print setup form"), OdovaError::current(), 1);
    }
}

// Creates the controls of both forms alike; load() later hides those the reduced form lacks. The
// printer and font captions stay empty until showPrinter() fills them.
void PrintSetup::buildWidgets()
{
    setObjectName(QStringLiteral("PrintSetup"));
    setWindowTitle(QStringLiteral("Print Setup"));

    m_printerButton = makeButton("PrinterSUButton", QString());
    m_fontButton = makeButton("FontButton", QString());
    m_dateRangeButton = makeButton("DateRangeButton", QStringLiteral("All"));
    m_columnWidthsButton = makeButton("CWButton", QStringLiteral("Column &Widths..."));
    auto* square = new QFrame;
    square->setObjectName(QStringLiteral("ButtonSquare"));
    square->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* grid = new QGridLayout(square);
    // Returns the label because load() has to hide the date range label along with its button; the
    // other two labels are not kept. The buddy makes the mnemonic in the caption reach the button
    // beside it.
    const auto addRow = [grid](int row, const QString& caption, QPushButton* button) {
        auto* label = new QLabel(caption);
        label->setBuddy(button);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(button, row, 1);
        return label;
    };
    addRow(0, QStringLiteral("P&rinter:"), m_printerButton);
    addRow(1, QStringLiteral("&Font:"), m_fontButton);
    m_dateRangeLabel = addRow(2, QStringLiteral("&Date Range:"), m_dateRangeButton);
    grid->addWidget(m_columnWidthsButton, 3, 1);
    // Room for the longest printer names without clipping the captions.
    grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QLatin1Char('X')) * 24);

    m_horizontalLines = new QCheckBox(QStringLiteral("&Horizontal Lines"));
    m_horizontalLines->setObjectName(QStringLiteral("HLinesCB"));
    m_verticalLines = new QCheckBox(QStringLiteral("&Vertical Lines"));
    m_verticalLines->setObjectName(QStringLiteral("VLinesCB"));
    auto* lines = new QHBoxLayout;
    lines->addWidget(m_horizontalLines);
    lines->addWidget(m_verticalLines);

    m_printButton = makeButton("PrintButton", QStringLiteral("&Print"));
    m_printButton->setDefault(true);
    m_cancelButton = makeButton("CancelButton", QStringLiteral("Cancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_printButton);
    bottom->addWidget(m_cancelButton);

    auto* layout = new QVBoxLayout(this);
    // Ties the window to the layout's size hint: the user cannot resize it, and it adapts by
    // itself when a caption changes or rows are hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(square);
    layout->addLayout(lines);
    layout->addLayout(bottom);

    connect(m_printerButton, &QPushButton::clicked, this, &PrintSetup::printerClicked);
    connect(m_fontButton, &QPushButton::clicked, this, &PrintSetup::fontClicked);
    connect(m_dateRangeButton, &QPushButton::clicked, this, &PrintSetup::dateRangeClicked);
    connect(m_columnWidthsButton, &QPushButton::clicked, this, &PrintSetup::columnWidthsClicked);
    // clicked is emitted for a press, not for setChecked(), so filling the boxes in load() does
    // not write the settings back.
    connect(m_horizontalLines, &QCheckBox::clicked, this, &PrintSetup::horizontalLinesClicked);
    connect(m_verticalLines, &QCheckBox::clicked, this, &PrintSetup::verticalLinesClicked);
    connect(m_printButton, &QPushButton::clicked, this, &PrintSetup::printClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &PrintSetup::cancelClicked);
}

void PrintSetup::load()
{
    Settings& settings = m_state.settings;
    if (m_form == Form::Full) {
        m_horizontalLines->setChecked(settings.flag(entry::PrintHorizontalLines));
        m_verticalLines->setChecked(settings.flag(entry::PrintVerticalLines));
        showDateRange(dateRangeCaption(m_state, QDate::currentDate()));
    } else {
        // Hidden widgets take no room in the layout, so the reduced form shrinks to the printer
        // and font rows above Print and Cancel.
        for (QWidget* fullOnly :
             std::initializer_list<QWidget*>{m_dateRangeLabel, m_dateRangeButton, m_columnWidthsButton,
                                             m_horizontalLines, m_verticalLines})
            fullOnly->hide();
    }
    m_confirmed = false;
    // Placed before showPrinter(), which can put up messages about the font and can change the
    // window's width; the centring set up in the constructor deals with the latter.
    place();
    showPrinter();
}

// The printer's name and, with a printer, its font as corrected from the
// settings. Without a printer at opening the font is corrected once one is
// chosen, so that Print never meets an empty font name.
void PrintSetup::showPrinter()
{
    // "None" stands for no printer and also for a failed lookup, which GetDefaultPrinterName() has
    // already reported.
    const QString printer = GetDefaultPrinterName();
    m_printerButton->setText(printer);
    enablePrinting(printer != QLatin1String("None"));
    if (printer == QLatin1String("None"))
        return;
    // This may rewrite the font entries, so the caption is read only afterwards. A stored size of
    // 4, for example, is raised to 6 first, and the button shows 6 if the printer takes it.
    applyPrinterFont(m_state.settings, PrinterChoice::current().surface(),
                     SizeFallbackWording::PrintersDefaultFontSize);
    m_fontButton->setText(fontCaption(m_state.settings));
}

// Its top 1500 twips below the main window's top, centred over it.
void PrintSetup::place()
{
    placeOverMainWindow(*this, kTopTwips);
}

// Leaves the printer button alone, as that is the way out of the state without a printer.
void PrintSetup::enablePrinting(bool printer)
{
    m_printButton->setEnabled(printer);
    m_fontButton->setEnabled(printer);
}

void PrintSetup::showDateRange(const QString& caption)
{
    m_dateRangeButton->setText(caption);
}

void PrintSetup::printerClicked()
{
    try {
        // On cancel the captions still hold. After a choice, showPrinter() checks the stored font
        // against the new printer, which may correct the entries, and switches Print on or off.
        if (PrinterChoice::current().choose(this))
            showPrinter();
    } catch (...) {
        ReportError(QStringLiteral("Error selecting printer"), OdovaError::current(), 1);
    }
}

void PrintSetup::fontClicked()
{
    try {
        if (choosePrinterFont(m_state.settings, PrinterChoice::current().surface(), this))
            m_fontButton->setText(fontCaption(m_state.settings));
    } catch (...) {
        ReportError(QStringLiteral("Error setting printer font"), OdovaError::current(), 1);
        // The failure may have come after the font entries were written, so the button shows a
        // neutral caption instead of a font that may not be in force.
        m_fontButton->setText(QStringLiteral("Font:"));
    }
}

void PrintSetup::dateRangeClicked()
{
    try {
        // The window gets a callback into this dialog for the caption of the date range button. It
        // is a local of this block, so the captured this outlives it.
        PrintDateRange window(
            m_state, [this](const QString& caption) { showDateRange(caption); }, this);
        openModal(window);
    } catch (...) {
        tellUser(QStringLiteral("Error with 'Dates Included' button on Print Setup form:  ") +
                 OdovaError::current().text());
    }
}

void PrintSetup::columnWidthsClicked()
{
    try {
        ColumnAdjust window(m_state, this);
        openModal(window);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting print setup column adjustment"), OdovaError::current(),
                    1);
    }
}

void PrintSetup::horizontalLinesClicked(bool ticked)
{
    m_state.settings.setFlag(entry::PrintHorizontalLines, ticked);
}

void PrintSetup::verticalLinesClicked(bool ticked)
{
    m_state.settings.setFlag(entry::PrintVerticalLines, ticked);
}

void PrintSetup::printClicked()
{
    // The stage reached, which goes into the error messages: 2 while an open job is closed, 3 for
    // the font name, 4 for the font size. A refused size therefore ends in "-4" after the error
    // code.
    int step = 1;
    try {
        const QString printer = m_printerButton->text();
        // showPrinter() disables Print when there is no printer, but this slot is public and can
        // be called directly, so it checks for itself. The caption is empty when load() failed
        // before the name was set.
        if (printer.isEmpty() || printer == QLatin1String("None")) {
            tellUser(QStringLiteral("A printer must be selected before printing."));
            return;
        }
        step = 2;
        PrintSurface& surface = PrinterChoice::current().surface();
        // A job left open would otherwise take the pages of this printout as well.
        surface.endJob();
        step = 3;
        const QString name = m_state.settings.entry(entry::PrinterFontName);
        // The stored name is taken as it stands: a refusal stops the printout and leaves the
        // window open, whereas applyPrinterFont() falls back to the printer's own font.
        if (!surface.setFontName(name)) {
            tellUser(QStringLiteral("Error setting printer font: ") + quoted(name) +
                     QStringLiteral(", Error #%1-%2").arg(int(OdovaError::InvalidValue)).arg(step));
            return;
        }
        step = 4;
        if (!surface.setFontSize(leadingNumber(m_state.settings.entry(entry::PrinterFontSize)))) {
            tellUser(QStringLiteral("Error setting font size of current printer font.\", Error #%1-%2")
                         .arg(int(OdovaError::InvalidValue))
                         .arg(step));
            return;
        }
        // Reached only when the surface has taken both name and size, and set before accept() so
        // that whoever reacts to the closing already sees the confirmation.
        m_confirmed = true;
        accept();
    } catch (...) {
        ReportError(QStringLiteral("Error commencing printing"), OdovaError::current(), step);
    }
}

void PrintSetup::cancelClicked()
{
    // Escape and closing do not pass through here; for them m_confirmed keeps the false set in
    // load().
    m_confirmed = false;
    reject();
}

} // namespace odova
