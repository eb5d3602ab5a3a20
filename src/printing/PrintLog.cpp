// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrintLog.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/WindowPlacement.h"
#include "printing/FuelNotebook.h"
#include "printing/PrintSurface.h"
#include "printing/PrintWindowPlacement.h"
#include "printing/PrinterChoice.h"
#include "printing/PrinterFont.h"
#include "printing/TypedCharacters.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Prints a page of the fuel notebook from a small window where printer, font and scale are chosen.
// load() titles the window, names the print document and fills the controls; showPrinter() runs
// again when another printer is chosen. The font and the scale are kept in the settings, the
// printer in the shared PrinterChoice, whose surface receives the page. The scale is stored as
// typed and its range is checked in two places: when it is shown on opening and when Print is
// pressed.
constexpr int kTopTwips = 1500;
constexpr int kSmallestScale = 50;
constexpr int kLargestScale = 100;

QPushButton* makeButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);
    return button;
}

// The word "None" counts as well: printerClicked() puts it on the button when choosing fails.
bool noPrinter(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("None");
}

} // namespace

// A stored value outside 50 to 100, both included, is replaced by the default for display only: 75
// is shown as it is, 40 is not.
QString shownScale(const QString& entry)
{
    const double scale = leadingNumber(entry);
    return scale >= kSmallestScale && scale <= kLargestScale ? plainNumber(scale)
                                                             : settingDefault(entry::NotebookScale);
}

PrintLog::PrintLog(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    addHelpKey(this, QStringLiteral("fuel-notebook"));
    buildWidgets();
    // The printer's name sets the window's width.
    keepCentredAsItResizes(*this);
    try {
        load();
    } catch (...) {
        ReportError(QStringLiteral("Error loading 'print fuel notebook' form"), OdovaError::current(), 1);
    }
}

QString PrintLog::notebookTitle() const
{
    return categoryTitle(m_state.settings, category::Fuel);
}

void PrintLog::buildWidgets()
{
    setObjectName(QStringLiteral("PrintLog"));
    m_printerButton = makeButton("PrinterSUButton", QString());
    m_fontButton = makeButton("FontButton", QString());
    m_scaleBox = new QLineEdit;
    m_scaleBox->setObjectName(QStringLiteral("ScaleBox"));
    m_scaleBox->setMaxLength(3);
    m_scaleBox->setFixedWidth(m_scaleBox->fontMetrics().horizontalAdvance(QStringLiteral("0000")) +
                              m_scaleBox->fontMetrics().averageCharWidth() * 2);
    // Lets only digits through as they are typed. Three characters still leave room for a value
    // such as 999, so the range is checked later.
    filterTypedCharacters(
        m_scaleBox, [](int code) { return code >= '0' && code <= '9'; },
        [] {
            ReportError(QStringLiteral("Error filtering fuel notebook scale input"), OdovaError::current(),
                        1);
        });

    auto* form = new QFormLayout;
    const auto addRow = [form](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(QStringLiteral("P&rinter:"), m_printerButton);
    addRow(QStringLiteral("&Font:"), m_fontButton);
    addRow(QStringLiteral("&Scaling (as % of page size, 50 - 100):"), m_scaleBox);
    m_printerButton->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('X')) * 24);

    m_printButton = makeButton("PrintButton", QStringLiteral("&Print"));
    m_printButton->setDefault(true);
    auto* closeButton = makeButton("CancelButton", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_printButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    // Keeps the window at the size its contents ask for, so a longer printer name can widen it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(m_printerButton, &QPushButton::clicked, this, &PrintLog::printerClicked);
    connect(m_fontButton, &QPushButton::clicked, this, &PrintLog::fontClicked);
    connect(m_scaleBox, &QLineEdit::textChanged, this, &PrintLog::scaleChanged);
    connect(m_printButton, &QPushButton::clicked, this, &PrintLog::printClicked);
    connect(closeButton, &QPushButton::clicked, this, &PrintLog::accept);
}

void PrintLog::load()
{
    const QString notebook = notebookTitle() + QStringLiteral(" Notebook");
    setWindowTitle(QStringLiteral("Print ") + notebook);
    Settings& settings = m_state.settings;
    PrinterChoice::current().setDocument({settings.entry(entry::VehicleName), notebook});
    // The box shows the scale without writing it back until it is changed.
    {
        // setText() would otherwise reach scaleChanged(), and merely opening the window would
        // replace a stored 30 with the default.
        const QSignalBlocker quiet(m_scaleBox);
        m_scaleBox->setText(shownScale(settings.entry(entry::NotebookScale)));
    }
    place();
    showPrinter();
}

// The printer's name and, with a printer, its font as corrected from the
// settings (once more when a printer is chosen where there was none).
void PrintLog::showPrinter()
{
    const QString printer = GetDefaultPrinterName();
    m_printerButton->setText(printer);
    // Without a printer the font cannot be chosen, and the font button's caption stays as it was.
    m_fontButton->setEnabled(!noPrinter(printer));
    if (noPrinter(printer))
        return;
    applyPrinterFont(m_state.settings, PrinterChoice::current().surface(),
                     SizeFallbackWording::DefaultFontSize);
    m_fontButton->setText(fontCaption(m_state.settings));
}

// Its top 1500 twips below the main window's top, centred over it.
void PrintLog::place()
{
    placeOverMainWindow(*this, kTopTwips);
}

void PrintLog::printerClicked()
{
    try {
        // When choose() returns false, the printer and font captions stay untouched.
        if (PrinterChoice::current().choose(this))
            showPrinter();
    } catch (...) {
        ReportError(QStringLiteral("Error setting printer"), OdovaError::current(), 1);
        // noPrinter() recognises this text, so Print refuses until a later choice succeeds.
        m_printerButton->setText(QStringLiteral("None"));
    }
}

void PrintLog::fontClicked()
{
    try {
        if (choosePrinterFont(m_state.settings, PrinterChoice::current().surface(), this))
            m_fontButton->setText(fontCaption(m_state.settings));
    } catch (...) {
        ReportError(QStringLiteral("Error setting printer font for ") + notebookTitle() +
                        QStringLiteral(" notebook"),
                    OdovaError::current(), 1);
        m_fontButton->setText(QString());
    }
}

void PrintLog::scaleChanged(const QString& text)
{
    try {
        // Stored at every change, also halfway: typing 75 stores 7 first. shownScale() and
        // printClicked() do the range checks.
        m_state.settings.setEntry(entry::NotebookScale, text);
    } catch (...) {
        tellUser(QStringLiteral("Error changing size scale of Fuel Notebook: ") +
                 OdovaError::current().text());
    }
}

void PrintLog::printClicked()
{
    // Goes by the button's text rather than asking for the printer again, so the "None" left by a
    // failed choice blocks printing.
    if (noPrinter(m_printerButton->text())) {
        tellUser(QStringLiteral("A printer must be selected before printing."));
        return;
    }
    const double scale = leadingNumber(m_scaleBox->text());
    // Both limits are allowed values: 50 and 100 print, 49 and 101 are refused.
    if (scale < kSmallestScale) {
        tellUser(QStringLiteral("Minimum scaling value is 50%"));
        return;
    }
    if (scale > kLargestScale) {
        tellUser(QStringLiteral("Maximum scaling value is 100%"));
        return;
    }
    // Fetched before the try, because the handler needs it too to end the job.
    PrintSurface& surface = PrinterChoice::current().surface();
    try {
        // Lives inside the try, so it is gone before the handler shows a message.
        Hourglass hourglass;
        // Filled in field order: column 3 of the Fuel category gives the end reading title, column
        // 5 the price title.
        const NotebookTitles titles{
            m_state.titles.slot(m_state.columns.value(category::Fuel, 3, ColumnConfig::TitleSlot)),
            m_state.titles.slot(m_state.columns.value(category::Fuel, 5, ColumnConfig::TitleSlot))};
        printFuelNotebook(surface, titles, int(scale));
        surface.endJob();
    } catch (...) {
        // A printer error, which the message treats together with a cancelled job, gets a plain
        // notice; other errors go to ReportError().
        const OdovaError error = OdovaError::current();
        if (error.number() == OdovaError::Printer)
            tellUser(QStringLiteral("Printer Error or Cancellation"));
        else
            ReportError(QStringLiteral("Error printing ") + notebookTitle() +
                            QStringLiteral(" fuel notebook"),
                        error, 1);
        // The job is ended on failure too, so that it is not left open for the next print.
        surface.endJob();
    }
}

} // namespace odova
