// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "import/ImportWindow.h"

#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/ModalWindow.h"
#include "core/ui/WindowPlacement.h"
#include "import/OldFiles.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Builds the dialog that imports one earlier version's data and runs the import from it. The
// constructor creates the widgets and then places the window at its finished size. Begin clears
// the status labels and hands RunImport a callback, through which each progress text reaches the
// label of its step. The import runs inside the click handler, so the labels are repainted after
// each text instead of waiting for the event loop.
constexpr int kTopTwips = 1100;
// The warning sets the window's width; the status labels fill it and are at
// least two lines high, so the progress texts do not make the window jump.
constexpr int kWarningCharacters = 60;

QLabel* statusLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Room for two text lines plus the frame above and below: a line spacing of 16 and a frame
    // width of 1 give 34 pixels.
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * 2 + 2 * label->frameWidth());
    return label;
}

QLabel* warningPanel()
{
    auto* panel = new QLabel(QStringLiteral(
        "WARNING:  An import deletes all current data (vehicle list, settings, column widths and vehicle "
        "data) and replaces it with the imported data."));
    panel->setObjectName(QStringLiteral("WarningPanel"));
    panel->setTextFormat(Qt::PlainText);
    panel->setWordWrap(true);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setMargin(panel->fontMetrics().averageCharWidth());
    QFont bold = panel->font();
    bold.setBold(true);
    panel->setFont(bold);
    // Measured after the bold font is set, so the width fits the letters shown: an average width
    // of 7 pixels gives 420.
    panel->setFixedWidth(panel->fontMetrics().averageCharWidth() * kWarningCharacters);
    return panel;
}

} // namespace

ImportWindow::ImportWindow(int version, AppState& state, QWidget* parent)
    : QDialog(parent), m_version(version), m_state(state)
{
    addHelpKey(this, QStringLiteral("import-earlier"));
    // Tells the error report how far loading came: 1 while the widgets are built, 2 while the
    // window is placed.
    int step = 1;
    try {
        buildWidgets();
        step = 2;
        place();
    } catch (...) {
        ReportError(QStringLiteral("Error loading %1 import form").arg(versionTag(version)),
                    OdovaError::current(), step);
    }
}

void ImportWindow::buildWidgets()
{
    const QString tag = versionTag(m_version);
    setObjectName(QStringLiteral("Import") + tag);
    setWindowTitle(QStringLiteral("Odova %1 Import").arg(tag));

    auto* statusRows = new QFormLayout;
    statusRows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The rows must stand in the order of ImportStep, whose value is the index into m_status:
    // Settings (0) is DSLabel, ColumnWidths (3) is CWLabel. In another order the texts would
    // appear beside the wrong captions.
    const std::array<std::pair<const char*, QString>, 4> rows{{
        {"DSLabel", QStringLiteral("Default settings:")},
        {"VLLabel", QStringLiteral("Vehicle list:")},
        {"VDLabel", QStringLiteral("Vehicle data:")},
        {"CWLabel", QStringLiteral("Column widths:")},
    }};
    for (std::size_t step = 0; step < rows.size(); ++step) {
        m_status[step] = statusLabel(rows[step].first);
        statusRows->addRow(rows[step].second, m_status[step]);
    }

    auto* layout = new QVBoxLayout(this);
    // The window keeps to the size its layout asks for: the user cannot resize it, and it grows
    // when a status text needs more than two lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(warningPanel());
    layout->addLayout(statusRows);
    // For version 3 the box is not made and m_duplicate stays null, which begin() has to test for.
    if (m_version != 3) {
        m_duplicate = new QCheckBox(QStringLiteral("&Duplicate \"Maintenance\" in \"Repairs\""));
        m_duplicate->setObjectName(QStringLiteral("DuplicateCB"));
        layout->addWidget(m_duplicate);
    }

    m_beginButton = new QPushButton(QStringLiteral("&Begin %1 Import").arg(tag));
    m_beginButton->setObjectName(QStringLiteral("BeginButton"));
    m_beginButton->setAutoDefault(true);
    auto* closeButton = new QPushButton(QStringLiteral("&Close"));
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_beginButton);
    buttons->addWidget(closeButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Comes after addLayout, which makes the button a child of the dialog. Begin is an
    // auto-default button and would answer Return if it held the focus instead.
    closeButton->setFocus(Qt::OtherFocusReason);

    connect(m_beginButton, &QPushButton::clicked, this, &ImportWindow::begin);
    connect(closeButton, &QPushButton::clicked, this, &ImportWindow::accept);
}

// Centred on the screen, its top 1100 twips below the top of the screen.
void ImportWindow::place()
{
    adjustSize();
    // A twip is 1/1440 inch, so 1100 of them are about 73 pixels at 96 dots per inch.
    placeCentredOver(*this, screenRectOf(*this), screenTwipsToPixels(kTopTwips, *this));
}

QString ImportWindow::statusText(ImportStep step) const
{
    return m_status[std::size_t(step)]->text();
}

void ImportWindow::showStatus(ImportStep step, const QString& text)
{
    m_status[std::size_t(step)]->setText(text);
    letWindowRepaint();
}

void ImportWindow::begin()
{
    m_beginButton->setEnabled(false);
    for (QLabel* label : m_status)
        label->clear();
    const ImportRequest request{m_version, m_duplicate && m_duplicate->isChecked()};
    // The callback may hold this because RunImport returns only when the run is over, while the
    // window still exists.
    RunImport(m_state, request, QDate::currentDate(),
              [this](ImportStep step, const QString& text) { showStatus(step, text); });
    m_beginButton->setEnabled(true);
}

void OpenImport(int version, AppState& state, QWidget* parent)
{
    ImportWindow window(version, state, parent);
    openModal(window);
}

} // namespace odova
