// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "setup/About.h"

#include "core/AlertColours.h"
#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/ProgramVersion.h"
#include "core/ui/HelpKey.h"
#include "core/ui/PanelLook.h"
#include "core/ui/WindowPlacement.h"
#include "setup/ProgramArt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Builds a fixed-size dialog that shows the program's name above its version and upgrade number,
// which stand between two drawn pictures. The constructor's order matters: buildWidgets creates
// the labels, and load then colours the nameplate, fills the numbers in and positions the window.
// Closing goes through the dialog's own accept. The settings are only read here, for the accent
// colour.
constexpr int kTopTwips = 900;
constexpr int kPictureSide = 80;
constexpr int kNameplatePointSize = 18;

QLabel* pictureLabel(const QPixmap& picture)
{
    // Made without a parent; the label gets one when its layout is installed in the dialog.
    auto* label = new QLabel;
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* namedLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    return label;
}

QFont nameplateFont()
{
    QFont font(QStringLiteral("Times New Roman"), kNameplatePointSize, QFont::Bold);
    font.setStyleHint(QFont::Serif); // where Times New Roman is not installed
    return font;
}

} // namespace

About::About(const AppState& state, QWidget* mainWindow) : QDialog(mainWindow), m_state(state)
{
    addHelpKey(this, QStringLiteral("about"));
    buildWidgets();
    load();
}

void About::buildWidgets()
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About This Software"));

    m_nameplate = namedLabel("Nameplate");
    m_nameplate->setText(QStringLiteral("Odova Vehicle Management"));
    m_nameplate->setFont(nameplateFont());
    m_nameplate->setAlignment(Qt::AlignCenter);
    m_nameplate->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_nameplate->setMargin(12);

    // Both labels stay empty until load() writes the numbers into them.
    m_version = namedLabel("VersionLabel");
    m_upgrade = namedLabel("UpgradeLabel");
    auto* numbers = new QGridLayout;
    numbers->addWidget(new QLabel(QStringLiteral("Version:")), 0, 0);
    numbers->addWidget(m_version, 0, 1);
    numbers->addWidget(new QLabel(QStringLiteral("Upgrade #:")), 1, 0);
    numbers->addWidget(m_upgrade, 1, 1);

    auto* closeButton = new QPushButton(QStringLiteral("Close"));
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    connect(closeButton, &QPushButton::clicked, this, &About::accept);

    auto* middle = new QHBoxLayout;
    middle->addWidget(pictureLabel(carPicture(kPictureSide)));
    middle->addStretch();
    middle->addLayout(numbers);
    // Keeps the two rows of numbers at mid-height beside the 80-pixel pictures instead of
    // stretching them over the full height.
    middle->setAlignment(numbers, Qt::AlignVCenter);
    middle->addStretch();
    middle->addWidget(pictureLabel(fuelPumpPicture(kPictureSide)));

    // A layout installed on the dialog makes the dialog the parent of the widgets in it and in its
    // nested layouts, so none of them is deleted by hand.
    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to its size hint, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_nameplate);
    layout->addLayout(middle);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);
}

// A failed step is reported and the window still opens.
void About::load()
{
    // Passed on as the error's location: 1 is the colour, 2 the numbers, 3 the placing. One try
    // covers them all, so a failure in step 1 also leaves the numbers empty and the window
    // unplaced.
    int step = 1;
    try {
        setPanelBackground(*m_nameplate,
                           accentColours(colourFromNumber(m_state.settings.number(entry::AccentColour))));
        step = 2;
        m_version->setText(QString::fromLatin1(kVersionText));
        m_upgrade->setText(QString::number(kUpgradeNumber));
        step = 3;
        place();
    } catch (...) {
        ReportError(QStringLiteral("Error loading 'About' form"), OdovaError::current(), step);
    }
}

// Centred over the main window, its top 900 twips below the main window's top.
void About::place()
{
    // The texts are in by now, so the centring works with the final size.
    adjustSize();
    // Without a parent the window is placed by its screen instead.
    const QWidget* mainWindow = parentWidget() ? parentWidget()->window() : nullptr;
    placeCentredOver(*this, mainWindow ? mainWindow->frameGeometry() : screenRectOf(*this),
                     screenTwipsToPixels(kTopTwips, *this));
}

} // namespace odova
