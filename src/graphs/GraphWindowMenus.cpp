// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The menus of the graph window.
#include "graphs/GraphWindow.h"

#include "core/ui/HelpKey.h"

#include <QMenuBar>

namespace odova {

namespace {

// Builds the graph window's menu bar and ties its items to the window's own slots. createMenus
// adds File, Graph, Options and Help in that order, calling createOptionsMenu partway because the
// bar shows entries in the order they are added. Plain items each lead to a slot of their own,
// while the check items made by addCheckItem share applyOptions. The helpers give what they create
// an object name, and the items needed later are kept in members.
QAction* addItem(QMenu* menu, const QString& caption, const QString& name)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QMenu* addMenu(QMenu* parent, const QString& caption, const QString& name)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    // A menu and the action that shows it in its parent are two objects. Both get the name, so a
    // search by name finds either one.
    menu->menuAction()->setObjectName(name);
    return menu;
}

} // namespace

QAction* GraphWindow::addCheckItem(QMenu* menu, const QString& caption, const QString& name)
{
    QAction* action = addItem(menu, caption, name);
    action->setCheckable(true);
    // triggered comes after the check mark has changed, so applyOptions sees the new state.
    // setChecked does not emit it, so code can set the marks without running applyOptions.
    connect(action, &QAction::triggered, this, &GraphWindow::applyOptions);
    return action;
}

void GraphWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MFile"));
    m_printAction = addItem(file, QStringLiteral("&Print..."), QStringLiteral("MPrint"));
    connect(m_printAction, &QAction::triggered, this, &GraphWindow::OpenPrintSetup);
    m_copyMenu = addMenu(file, QStringLiteral("&Copy"), QStringLiteral("MCopy"));
    // In a caption a single "&" marks the shortcut letter and "&&" shows one ampersand, so this
    // reads "Black & White" with B as its letter.
    connect(addItem(m_copyMenu, QStringLiteral("&Black && White"), QStringLiteral("MCopyBW")),
            &QAction::triggered, this, &GraphWindow::CopyBlackAndWhite);
    connect(addItem(m_copyMenu, QStringLiteral("C&olor"), QStringLiteral("MCopyColor")), &QAction::triggered,
            this, &GraphWindow::CopyColour);
    file->addSeparator();
    connect(addItem(file, QStringLiteral("E&xit Graphs"), QStringLiteral("MExit")), &QAction::triggered, this,
            &GraphWindow::ExitGraphs);

    // Graph is a plain action on the bar with no menu under it, so one click opens the selection.
    m_graphAction = menuBar()->addAction(QStringLiteral("&Graph"));
    m_graphAction->setObjectName(QStringLiteral("MGraphs"));
    connect(m_graphAction, &QAction::triggered, this, &GraphWindow::OpenGraphSelection);

    createOptionsMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MHelp"));
    QAction* helpItem = addItem(help, QStringLiteral("&Help"), QStringLiteral("MVHelp"));
    showHelpKey(helpItem);
    connect(helpItem, &QAction::triggered, this, &GraphWindow::OpenHelp);
    connect(addItem(help, QStringLiteral("&About"), QStringLiteral("MAbout")), &QAction::triggered, this,
            &GraphWindow::OpenAbout);
    addHelpKey(this, QStringLiteral("graph-window"));
}

void GraphWindow::createOptionsMenu()
{
    m_optionsMenu = menuBar()->addMenu(QStringLiteral("&Options"));
    m_optionsMenu->setObjectName(QStringLiteral("MOptions"));
    m_optionsMenu->menuAction()->setObjectName(QStringLiteral("MOptions"));
    connect(addItem(m_optionsMenu, QStringLiteral("&Titles..."), QStringLiteral("MOTitles")),
            &QAction::triggered, this, &GraphWindow::OpenTitles);
    m_gridMenu = addMenu(m_optionsMenu, QStringLiteral("&Grid"), QStringLiteral("MOGrid"));
    // The position in the list matches the digit that ends the object name: 0 is horizontal, 1 is
    // vertical. The statistics and line items follow the same rule, so a new item must keep list
    // and names in step.
    m_gridItems = {addCheckItem(m_gridMenu, QStringLiteral("&Horizontal"), QStringLiteral("MGG0")),
                   addCheckItem(m_gridMenu, QStringLiteral("&Vertical"), QStringLiteral("MGG1"))};
    m_statisticsMenu =
        addMenu(m_optionsMenu, QStringLiteral("Graphs &Stats"), QStringLiteral("MOGraphStats"));
    m_statisticsItems = {
        addCheckItem(m_statisticsMenu, QStringLiteral("&1 - Mean"), QStringLiteral("MGS0")),
        addCheckItem(m_statisticsMenu, QStringLiteral("&2 - Min. && Max."), QStringLiteral("MGS1")),
        addCheckItem(m_statisticsMenu, QStringLiteral("&3 - Standard Deviation"), QStringLiteral("MGS2")),
        addCheckItem(m_statisticsMenu, QStringLiteral("&4 - Best Fit"), QStringLiteral("MGS3"))};
    // These two sit directly in the Options menu, not in a submenu.
    m_lineItems = {addCheckItem(m_optionsMenu, QStringLiteral("Thick &Lines"), QStringLiteral("MGO0")),
                   addCheckItem(m_optionsMenu, QStringLiteral("&Y Origin @ 0"), QStringLiteral("MGO1"))};
}

} // namespace odova
