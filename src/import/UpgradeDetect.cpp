// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "import/UpgradeDetect.h"

#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/WindowPlacement.h"
#include "import/ImportWindow.h"
#include "import/OldFiles.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Builds a dialog that leads to the import window of a chosen old version or lets the start go on.
// The constructor creates the widgets and then places the window, since centring needs the
// finished size. Each import button carries its version as its group id, which importClicked
// passes to OpenImport along with the application state. Both the constructor and importClicked
// catch every exception and turn it into a message.
constexpr int kTopTwips = 1100;
constexpr int kTextCharacters = 64;

} // namespace

UpgradeDetect::UpgradeDetect(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    addHelpKey(this, QStringLiteral("upgrade-detection"));
    // Both counters live outside the try block so the handler can show how far the work got. A
    // failure while the V3 button is made ends the message in "-1-3"; one in place() ends it in
    // "-2-5", because the loop leaves button one past version 4.
    int step = 1;
    int button = 0;
    try {
        buildWidgets(button);
        step = 2;
        place();
    } catch (...) {
        const OdovaError error = OdovaError::current();
        tellUser(QStringLiteral("Error loading Upgrade Detect form: ") + error.text() +
                 QStringLiteral("  Error #") + QString::number(error.number()) + QLatin1Char('-') +
                 QString::number(step) + QLatin1Char('-') + QString::number(button));
    }
}

// The caller's variable serves as the loop counter, so it still holds the version being worked on
// if something throws.
void UpgradeDetect::buildWidgets(int& button)
{
    setObjectName(QStringLiteral("UGDetect"));
    setWindowTitle(QStringLiteral("Odova Upgrade Detection"));

    auto* text = new QLabel(QStringLiteral(
        "Odova has detected that you may be upgrading to V6 from a previous version (V2 - V4).  If you are, "
        "then pressing one of the buttons below will take you to the appropriate form to import the data "
        "from "
        "your previous version.  An import may also be done at a later time through the \"Advanced Setup\" "
        "form (File > Setup > Advanced Setup)."));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    // A wrapping label has no natural line length, so its width is set from the font: about 64
    // average characters.
    text->setFixedWidth(text->fontMetrics().averageCharWidth() * kTextCharacters);

    auto* buttons = new QHBoxLayout;
    auto* imports = new QButtonGroup(this);
    for (button = kFirstOldVersion; button <= kLastOldVersion; ++button) {
        auto* importButton = new QPushButton(QStringLiteral("Import V&%1...").arg(button));
        importButton->setObjectName(QStringLiteral("ImportButton%1").arg(button));
        // While an import button has the focus, Enter presses it instead of Continue.
        importButton->setAutoDefault(true);
        imports->addButton(importButton, button);
        buttons->addWidget(importButton);
    }
    buttons->addStretch();
    auto* continueButton = new QPushButton(QStringLiteral("&Continue"));
    continueButton->setObjectName(QStringLiteral("ContinueButton"));
    continueButton->setDefault(true);
    buttons->addWidget(continueButton);
    continueButton->setFocus(Qt::OtherFocusReason);

    // The widgets above were made without a parent; adding them to the dialog's layout makes the
    // dialog their owner.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(text);
    layout->addLayout(buttons);

    connect(imports, &QButtonGroup::idClicked, this, &UpgradeDetect::importClicked);
    connect(continueButton, &QPushButton::clicked, this, &UpgradeDetect::accept);
}

// Centred on the screen, its top 1100 twips below the top of the screen.
void UpgradeDetect::place()
{
    adjustSize();
    placeCentredOver(*this, screenRectOf(*this), screenTwipsToPixels(kTopTwips, *this));
}

// Caught here because Qt does not support exceptions passing out of a slot into its event
// handling.
void UpgradeDetect::importClicked(int version)
{
    try {
        OpenImport(version, m_state, this);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting import form from upgrade detection form"),
                    OdovaError::current(), 1, version);
    }
}

} // namespace odova
