// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "setup/WelcomeIntro.h"

#include "core/ui/HelpKey.h"
#include "core/ui/ModalWindow.h"
#include "core/ui/WindowPlacement.h"
#include "setup/International.h"
#include "setup/ProgramArt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Builds a small greeting dialog, entirely from its constructor: the help key first, then the
// widgets, then the position, which has to come last because it depends on the finished size. A
// grid puts two pictures in the left column and the texts and buttons in the right. One button
// opens the International window on the AppState the dialog holds by reference, so that state must
// outlive the dialog. The other closes the dialog as accepted.
constexpr int kTopTwips = 1500;
constexpr int kPictureSide = 96;
constexpr int kTextWidth = 380;

// Wrapping at a fixed width lets a long text grow downwards instead of widening the window. The
// label starts without a parent; the dialog takes ownership once the layout holding it is
// installed.
QLabel* textLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    return label;
}

QLabel* pictureLabel(const QPixmap& picture)
{
    auto* label = new QLabel;
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return label;
}

QPushButton* button(const char* name, const QString& caption)
{
    auto* result = new QPushButton(caption);
    result->setObjectName(QLatin1String(name));
    return result;
}

} // namespace

WelcomeIntro::WelcomeIntro(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    addHelpKey(this, QStringLiteral("welcome"));
    buildWidgets();
    place();
}

void WelcomeIntro::buildWidgets()
{
    setObjectName(QStringLiteral("WelcomeIntro"));
    setWindowTitle(QStringLiteral("Odova - New User Introduction"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(textLabel(QStringLiteral("Welcome, and thank you for trying out Odova.")));
    texts->addWidget(textLabel(QStringLiteral("A few details before starting:")));
    texts->addWidget(textLabel(QStringLiteral(
        "For those living outside the United States, you'll probably want to set the \"International\" "
        "settings to suit your particular situation.  The \"default\" is U.S..  Press the button below to "
        "change it now, or it can also be changed later through the Setup form.")));
    texts->addWidget(
        textLabel(QStringLiteral("The Help file includes a section for new Odova users - - "
                                 "\"Getting Started\".  Check that out if you have difficulty.")));
    texts->addWidget(textLabel(
        QStringLiteral("Feel free to contact Quillon Software with question, comments, suggestions,...")));
    // Takes up the spare height, so the texts stay together at the top when the picture beside
    // them is taller.
    texts->addStretch();

    QPushButton* setupButton = button("ISetupButton", QStringLiteral("International Setup..."));
    QPushButton* continueButton = button("ContinueButton", QStringLiteral("Continue"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setupButton);
    buttons->addStretch();
    buttons->addWidget(continueButton);

    auto* layout = new QGridLayout(this);
    // Ties the dialog to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(pictureLabel(carPicture(kPictureSide)), 0, 0);
    layout->addLayout(texts, 0, 1);
    layout->addWidget(pictureLabel(fuelPumpPicture(kPictureSide)), 1, 0);
    layout->addLayout(buttons, 1, 1, Qt::AlignBottom);

    connect(setupButton, &QPushButton::clicked, this, &WelcomeIntro::openInternationalSetup);
    connect(continueButton, &QPushButton::clicked, this, &WelcomeIntro::accept);
}

// Centred on the screen, its top 1500 twips below the top of the screen.
void WelcomeIntro::place()
{
    // The window has not been shown yet, so it must take its layout's size before it can be
    // centred by that size.
    adjustSize();
    placeCentredOver(*this, screenRectOf(*this), screenTwipsToPixels(kTopTwips, *this));
}

void WelcomeIntro::openInternationalSetup()
{
    // The window lives on the stack, so openModal must not return before it is closed.
    International window(m_state, true, this);
    openModal(window);
}

} // namespace odova
