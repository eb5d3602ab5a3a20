// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The graph window's commands: the other windows, copying, printing, help
// and the end of the program.
#include "graphs/GraphWindow.h"

#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/ModalWindow.h"
#include "core/ui/PrinterDialog.h"
#include "graphs/ChartOutput.h"
#include "graphs/ChooseGraph.h"
#include "graphs/GraphAbout.h"
#include "graphs/GraphDefaults.h"
#include "graphs/GraphPrintSetup.h"
#include "graphs/GraphState.h"
#include "graphs/GraphTitles.h"

#include <QChartView>
#include <QScopeGuard>

namespace odova {

// Carries out the window's menu commands. The dialogs are built anew for each opening and run
// modally, and an error from building or running one is reported under that command's own message.
// Copying and printing work on the chart in the view: they switch it to a look on white, which
// rebuilds it, produce the output and then bring back the look that was shown. Leaving the program
// saves the defaults first and then closes the window.
void GraphWindow::OpenGraphSelection()
{
    try {
        Hourglass hourglass;
        ChooseGraph window(m_state, *this);
        openModal(window);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting graph selection form"), OdovaError::current(), 1);
    }
}

void GraphWindow::OpenTitles()
{
    try {
        GraphTitles window(m_state, *this);
        openModal(window);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting graph title setup form"), OdovaError::current(), 1);
    }
}

void GraphWindow::OpenPrintSetup()
{
    try {
        GraphPrintSetup window(*this);
        openModal(window);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting print setup form"), OdovaError::current(), 1);
    }
}

void GraphWindow::OpenAbout()
{
    try {
        GraphAbout window(m_state, this);
        openModal(window);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting graphs' \"About\" form"), OdovaError::current(), 1);
    }
}

// The help menu opens the graphs program's part of the shared help.
void GraphWindow::OpenHelp()
{
    openHelp(QStringLiteral("graphs"));
}

void GraphWindow::CopyBlackAndWhite()
{
    // Kept before the switch, since setLook overwrites m_look. The copy is taken from the view, so
    // the chart must already be rebuilt in the new look.
    const ChartLook shown = m_look;
    setLook(shown.onWhite(true));
    try {
        copyChartPicture(*m_view, true);
    } catch (...) {
        ReportError(QStringLiteral("Error copying B&W graph to clipboard"), OdovaError::current(), 1);
    }
    // After the catch, so the screen look returns whether or not the copy worked; an error is
    // reported while the white chart still shows.
    setLook(shown);
}

void GraphWindow::CopyColour()
{
    const ChartLook shown = m_look;
    setLook(shown.onWhite(false));
    try {
        copyChartPicture(*m_view, false);
    } catch (...) {
        ReportError(QStringLiteral("Error copying color graph to clipboard"), OdovaError::current(), 1);
    }
    setLook(shown);
}

void GraphWindow::PrintBlackAndWhite()
{
    // The look is derived from the one on screen at this moment; print() puts that one back.
    print(m_look.onWhite(true), QStringLiteral("Error printing B&W graph"));
}

void GraphWindow::PrintColour()
{
    print(m_look.onWhite(false), QStringLiteral("Error printing color graph"));
}

DocumentName GraphWindow::document() const
{
    return m_graph ? m_graph->document : DocumentName();
}

// Prints in the look given, then shows the chart as before in every case.
void GraphWindow::print(const ChartLook& look, const QString& errorMessage)
{
    Hourglass hourglass;
    // Names the job before printing starts; without a graph it gets the empty DocumentName that
    // document() returns.
    nameJobs(m_printer, document());
    const ChartLook shown = m_look;
    // Set up before the look changes, so the old look also comes back when setLook itself throws.
    // It runs as the function ends, after any error message, and holds its own copy of the look.
    const auto restore = qScopeGuard([this, shown] { setLook(shown); });
    setLook(look);
    try {
        printChart(*m_view, m_printer);
    } catch (...) {
        // Fetched inside the catch, where the exception is still the current one.
        const OdovaError error = OdovaError::current();
        // A cancelled or failed printer gets a plain notice; other errors are reported under the
        // caller's message, which tells black and white from colour.
        if (error.number() == OdovaError::Printer)
            tellUser(QStringLiteral("Printer cancellation or error.  Cancelling print request..."));
        else
            ReportError(errorMessage, error, 1);
    }
}

void GraphWindow::ExitGraphs()
{
    try {
        // SaveGraphDefaults reports its own errors and returns, so a failed save still leads on to
        // the close. The flag must be set before close(), because closeEvent runs within that call
        // and would save again.
        SaveGraphDefaults(m_state);
        m_defaultsSaved = true;
        close();
    } catch (...) {
        tellUser(QStringLiteral("Error exiting graphing module: ") + OdovaError::current().text());
    }
}

} // namespace odova
