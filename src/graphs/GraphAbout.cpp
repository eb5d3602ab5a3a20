// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/GraphAbout.h"

#include "core/AlertColours.h"
#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/PanelLook.h"
#include "core/ui/WindowPlacement.h"
#include "graphs/GraphState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Builds the About window and places it over the graph window. All of it happens in the
// constructor: the parts are made first, then put into a fixed-size layout, and the window is
// placed last, once it has taken its size.
constexpr int kTopTwips = 900;
constexpr int kNameplatePoints = 16;

} // namespace

GraphAbout::GraphAbout(const GraphState& state, QWidget* graphWindow) : QDialog(graphWindow)
{
    addHelpKey(this, QStringLiteral("graph-about"));
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Odova Graphs"));
    // An error is reported here and does not leave the constructor, so the caller still gets a
    // window, though perhaps one without all its parts.
    try {
        auto* nameplate = new QLabel(QStringLiteral("Odova Graphs"));
        nameplate->setObjectName(QStringLiteral("Nameplate"));
        QFont font = nameplate->font();
        font.setPointSize(kNameplatePoints);
        font.setBold(true);
        nameplate->setFont(font);
        nameplate->setAlignment(Qt::AlignCenter);
        nameplate->setMargin(12);
        setPanelBackground(*nameplate,
                           accentColours(colourFromNumber(state.settings.number(entry::AccentColour))));
        auto* version = new QLabel(QStringLiteral("Odova Vehicle Management, version ") +
                                   QCoreApplication::applicationVersion());
        version->setObjectName(QStringLiteral("VersionLabel"));
        auto* close = new QPushButton(QStringLiteral("&Close"));
        close->setObjectName(QStringLiteral("CloseButton"));
        close->setDefault(true);
        connect(close, &QPushButton::clicked, this, &GraphAbout::accept);
        // The labels and the button were made without a parent; adding them to this layout makes
        // the dialog their owner.
        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(nameplate);
        layout->addWidget(version, 0, Qt::AlignHCenter);
        layout->addWidget(close, 0, Qt::AlignHCenter);
        adjustSize();
        // Without a graph window the dialog is centred over the screen. adjustSize() comes first
        // because centring depends on the final size.
        placeCentredOver(*this, graphWindow ? graphWindow->frameGeometry() : screenRectOf(*this),
                         screenTwipsToPixels(kTopTwips, *this));
    } catch (...) {
        ReportError(QStringLiteral("Error loading 'About' form"), OdovaError::current(), 1);
    }
}

} // namespace odova
