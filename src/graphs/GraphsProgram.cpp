// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/GraphsProgram.h"

#include "core/DataDirectory.h"
#include "core/DataFolderAccess.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/Hourglass.h"
#include "core/MessageService.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/Regional.h"
#include "core/SettingsFiles.h"
#include "graphs/GraphDefaults.h"
#include "graphs/GraphState.h"
#include "graphs/GraphWindow.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <functional>

namespace odova {

namespace {

// One step of the start: a failure is reported and the start goes on.
void runStartStep(qint64 location, const std::function<void()>& step)
{
    // The five steps of start() share this text, so the location number is what tells them apart
    // in a report.
    Operation start(QStringLiteral("Error loading graphing form"));
    start.at(location);
    start.run(step);
}

} // namespace

// Argument 0, the program's own name, is left out by starting at 1. For "graphs --data-dir D 1"
// only "1" remains, which counts as started by the main program. The read-only switch is dropped
// as well, wherever it stands.
bool startedByMainProgram(const QStringList& arguments)
{
    QStringList rest;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--data-dir")) {
            // The folder is the next argument and must not be read as part of the number. When the
            // switch comes last, the index passes the end and the loop stops.
            ++i;
            continue;
        }
        if (!arguments[i].startsWith(QLatin1String("--data-dir=")) &&
            arguments[i] != QLatin1String(kReadOnlyArgument))
            rest << arguments[i];
    }
    return leadingNumber(rest.join(QLatin1Char(' '))) == 1;
}

GraphsProgram::GraphsProgram()
    : m_state(std::make_unique<GraphState>()),
      m_previousErrorCaption(setErrorCaption(QStringLiteral("Odova Graphs Error")))
{
}

// Puts back the caption that the constructor replaced and ends the read-only state that start()
// may have set, so neither outlasts this run. The members go afterwards in reverse order, the
// window before the state it was built on.
GraphsProgram::~GraphsProgram()
{
    setErrorCaption(m_previousErrorCaption);
    setDataFolderReadOnly(false);
}

bool GraphsProgram::ReadSettings()
{
    // Declared outside the try block so that the handler can still pass it to the report.
    int number = 0;
    try {
        if (!DataFileExists(kSettingsFile)) {
            tellUser(
                QStringLiteral("Error:  ODOVA-DF.DAT File Not Found.  Try restarting graphs from Odova.  "
                               "If unsuccesful, contact Quillon Software."));
            return false;
        }
        ReadSettingsFile(m_state->settings, number);
        return true;
    } catch (...) {
        ReportError(
            QStringLiteral("Error loading Odova defaults for graphing module"), OdovaError::current(), 1,
            number, 0, 0,
            QStringLiteral("Try reloading graphing module from Odova.  If unsuccessful, contact Quillon "
                           "Software."));
        return false;
    }
}

// Failures up to the reading of the settings end the start with false. The five numbered steps
// after that only report theirs, so the window can stay open with some of them undone.
bool GraphsProgram::start(const QStringList& arguments)
{
    if (!startedByMainProgram(arguments)) {
        tellUser(
            QStringLiteral("This is Odova's graphing module, which must be run through Odova's main module:  "
                           "odova60"));
        return false;
    }
    // Set before the data folder is entered, so the choice already holds when the folder is first
    // used.
    setDataFolderReadOnly(arguments.contains(QLatin1String(kReadOnlyArgument)));
    const QString dataDirectory = chooseDataDirectory(arguments, QProcessEnvironment::systemEnvironment());
    if (!enterDataDirectory(dataDirectory)) {
        MessageService::show(QStringLiteral("Odova cannot use the data folder ") +
                                 QDir::toNativeSeparators(dataDirectory) +
                                 QStringLiteral(": it cannot be created or opened."),
                             MessageService::Critical, programTitle());
        return false;
    }
    // The window is shown and repainted before the settings are read, so the user sees it while
    // loading goes on.
    m_window = std::make_unique<GraphWindow>(*m_state);
    m_window->show();
    letWindowRepaint();
    Hourglass hourglass;
    if (!ReadSettings()) {
        // Without settings the window already on screen must go; window() returns null from here
        // on.
        m_window.reset();
        return false;
    }
    runStartStep(1, [this] {
        // Both calls share one step: if loading the defaults throws, showPreferences is skipped.
        LoadGraphDefaults(*m_state);
        m_window->showPreferences();
    });
    runStartStep(2, [this] {
        m_window->setWindowTitle(QStringLiteral("Odova Graphs: ") +
                                 m_state->settings.entry(entry::VehicleName));
    });
    runStartStep(3, [this] { m_window->SetGraphMenus(true, false, false, false); });
    runStartStep(4, [this] {
        // Read once, so the fallback and the end date agree even when midnight passes between
        // them. Without a start date the state gets a null QDate.
        const QDate today = QDate::currentDate();
        m_state->graphStartDate = m_state->settings.date(entry::StartDate, today).value_or(QDate());
        m_state->graphEndDate = today;
    });
    // Comes last, when the settings, title, menus and dates have had their turn.
    runStartStep(5, [this] { m_window->OpenGraphSelection(); });
    return true;
}

int runGraphsProgram(QApplication& app)
{
    // Lives on this stack frame until app.exec() returns, which keeps the window and its state
    // alive for the whole event loop.
    GraphsProgram program;
    if (!program.start(app.arguments()))
        return 1;
    return app.exec();
}

} // namespace odova
