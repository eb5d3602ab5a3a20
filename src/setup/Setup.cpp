// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "setup/Setup.h"

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/MainWindowLink.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Settings.h"
#include "core/ui/HelpKey.h"
#include "core/ui/ModalWindow.h"
#include "core/ui/TextBoxFilter.h"
#include "core/ui/WindowPlacement.h"
#include "printing/PrintLog.h"
#include "printing/TypedCharacters.h"
#include "setup/International.h"
#include "setup/SetupAdv.h"
#include "setup/SetupRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace odova {

namespace {

// Runs the main setup dialog, in which each control writes its own setting as soon as it is
// changed, so closing saves nothing more. The constructor builds four framed groups, connects the
// handlers, sets the tab order and then loads the settings into the controls. That order makes
// loading responsible for keeping the text handlers quiet. Most handlers also tell the main
// window, so that captions, colours and fonts follow at once. Other setup windows open modally
// from here, and two of them can change settings that this dialog shows, so their results are read
// back.
constexpr int kTopTwips = 1100;
// This id and the next belong to the two start-category options that stand for no particular
// title; the options beside the titles use the title's own number.
constexpr int kLastSelectedOption = 10;
constexpr int kNoCategoryOption = 11;

// What sets each early-warning box apart.
struct WarningBoxRule {
    const char* name;
    // The ampersand marks the access key. It is empty for the distance box, whose caption depends
    // on the unit system and is set by fill().
    const char* caption;
    // Number of the settings entry that holds this margin.
    int entry;
    // The most digits that can be typed; a longer stored margin is still shown.
    int digits;
    // Reported when the key filter throws; the next text is for a failure to store the changed
    // margin.
    const char* keyFailure;
    const char* changeFailure;
};

// The order has to match the indexes Days, Distance and Hours, because m_warnings is filled and
// read by the same positions.
constexpr std::array<WarningBoxRule, 3> kWarningBoxes{{
    {"DaysBox", "&Days:", entry::WarningDays, 2, "Error filtering MW days input",
     "Error with alerts advanced warning days setup key filter"},
    {"MilesBox", "", entry::WarningDistance, 4, "Error filtering alerts early warning miles input",
     "Error setting alerts early warning distance"},
    {"HoursBox", "&Hours:", entry::WarningHours, 3, "Error filtering alerts early warning hours input",
     "Error setting alerts early warning hours"},
}};

constexpr std::size_t kDistanceWarningBox = 1; // "MilesBox"

// The index becomes both the group's id, which the click handlers receive, and the end of the
// object name, as in "DM3" or "DV0".
QRadioButton* addOption(QButtonGroup* group, int index, const char* namePrefix, const QString& caption)
{
    auto* option = new QRadioButton(caption);
    option->setObjectName(QLatin1String(namePrefix) + QString::number(index));
    group->addButton(option, index);
    return option;
}

QPushButton* namedButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    // Lets Enter press the button that has the focus; otherwise it would go to Close, the dialog's
    // default button.
    button->setAutoDefault(true);
    return button;
}

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Frames and rows sit one or two pixels apart, as the original's layout did.
void tighten(QLayout* layout)
{
    layout->setSpacing(2);
}

// Each call runs while an exception is being handled, the key filter's failure callback included,
// since the error is taken from there. The title and option handlers pass their index as the
// location, which tells which one failed.
void report(const char* message, int location = 1)
{
    ReportError(QLatin1String(message), OdovaError::current(), location);
}

} // namespace

Setup::Setup(AppState& state, QWidget* mainWindow) : QDialog(mainWindow), m_state(state)
{
    addHelpKey(this, QStringLiteral("setup"));
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(QStringLiteral("Setup"));
    auto* columns = new QGridLayout;
    columns->addWidget(buildCategories(), 0, 0);
    columns->addWidget(buildDefaultVehicle(), 1, 0);
    columns->addWidget(buildAlerts(), 0, 1);
    columns->addWidget(buildMisc(), 1, 1);
    m_closeButton = namedButton("CloseButton", QStringLiteral("Close"));
    m_closeButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The nested grid hands its frames to the dialog here, which orderFocus() relies on:
    // setTabOrder() works only between widgets of the same window.
    layout->addLayout(columns);
    layout->addWidget(m_closeButton, 0, Qt::AlignHCenter);
    connectHandlers();
    orderFocus();
    load();
}

// Down the titles, then the start category and vehicle, the alerts, the
// other buttons and Close, rather than across each title row.
void Setup::orderFocus()
{
    QList<QWidget*> chain(m_titles.begin(), m_titles.end());
    // The group lists the options beside the titles first and then the two extra ones, in the
    // order they were added.
    for (QAbstractButton* option : m_defaultCategory->buttons())
        chain << option;
    for (QAbstractButton* option : m_defaultVehicle->buttons())
        chain << option;
    chain << m_warnings[Days] << m_warnings[Distance] << m_warnings[Hours] << m_setAlertsButton
          << m_advancedButton << m_colorButton << m_fontButton << m_printLogButton << m_internationalButton
          << m_aboutBox << m_columnWidthsBox << m_closeButton;
    // Each call places one widget directly after the one before it, so the pairs have to be linked
    // from front to back.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

QWidget* Setup::buildCategories()
{
    auto* frame = new QGroupBox(QStringLiteral("Categories"));
    auto* grid = new QGridLayout(frame);
    tighten(grid);
    grid->addWidget(heading(QStringLiteral("Title")), 0, 1);
    grid->addWidget(heading(QStringLiteral("Default")), 0, 2, Qt::AlignHCenter);
    m_defaultCategory = new QButtonGroup(this);
    // Room for a full-length title and four average characters more.
    const int titleWidth = fontMetrics().averageCharWidth() * (kTitleLength + 4);
    for (int i = 0; i < int(m_titles.size()); ++i) {
        auto* box = new QLineEdit;
        // Names, labels and option ids count from 1 while the array counts from 0: the box at
        // position 0 is "CT1" and goes with option 1.
        box->setObjectName(QStringLiteral("CT%1").arg(i + 1));
        box->setMaxLength(kTitleLength);
        box->setMinimumWidth(titleWidth);
        new TextBoxFilter(box, titleKey, QStringLiteral("Error with Setup category titles key filter"));
        auto* number = new QLabel(QStringLiteral("&%1.").arg(i + 1));
        // The access key of a label moves the focus to its buddy, so Alt+1 goes to the first title
        // box.
        number->setBuddy(box);
        grid->addWidget(number, i + 1, 0);
        grid->addWidget(box, i + 1, 1);
        grid->addWidget(addOption(m_defaultCategory, i + 1, "DM", QString()), i + 1, 2, Qt::AlignHCenter);
        m_titles[std::size_t(i)] = box;
    }
    // The captions stand left of their markers, so that every marker is in
    // the Default column; the access key moves to the marker.
    const int last = int(m_titles.size()) + 1;
    const std::array<std::pair<int, const char*>, 2> others{
        {{kLastSelectedOption, "&Last Selected"}, {kNoCategoryOption, "&None"}}};
    for (int i = 0; i < int(others.size()); ++i) {
        QRadioButton* option = addOption(m_defaultCategory, others[std::size_t(i)].first, "DM", QString());
        auto* caption = new QLabel(QLatin1String(others[std::size_t(i)].second));
        caption->setBuddy(option);
        grid->addWidget(caption, last + i, 1, Qt::AlignRight);
        grid->addWidget(option, last + i, 2, Qt::AlignHCenter);
    }
    return frame;
}

// The ids 0, 1 and 2 are what defaultVehicleClicked() stores and what defaultVehicleOption() has
// to give back in fill().
QWidget* Setup::buildDefaultVehicle()
{
    auto* frame = new QGroupBox(QStringLiteral("Default Vehicle"));
    auto* column = new QVBoxLayout(frame);
    tighten(column);
    m_defaultVehicle = new QButtonGroup(this);
    column->addWidget(addOption(m_defaultVehicle, 0, "DV", QStringLiteral("N&one")));
    column->addWidget(addOption(m_defaultVehicle, 1, "DV", QStringLiteral("Last &Selected")));
    column->addWidget(addOption(m_defaultVehicle, 2, "DV", QStringLiteral("Show &Vehicle List")));
    column->addStretch();
    return frame;
}

QWidget* Setup::buildAlerts()
{
    auto* frame = new QGroupBox(QStringLiteral("Alerts"));
    auto* inner = new QGroupBox(QStringLiteral("Early Warning"));
    auto* grid = new QGridLayout(inner);
    tighten(grid);
    // One width for the three boxes, five digits and a small margin, although they take two to
    // four digits.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("00000"));
    for (int i = 0; i < int(kWarningBoxes.size()); ++i) {
        const WarningBoxRule& rule = kWarningBoxes[std::size_t(i)];
        auto* box = new QLineEdit;
        box->setObjectName(QLatin1String(rule.name));
        box->setFixedWidth(boxWidth + 12);
        // Filtered by key, not by a length limit, so that a longer stored
        // margin still shows as it is.
        filterTypedCharacters(
            box,
            [box, digits = rule.digits](int code) {
                // A typed digit replaces the selected text, so the selection is taken off the
                // length. With "45" in the days box and one digit selected, the length passed is 2
                // - 1 = 1 against a limit of 2.
                return acceptsDigit(code, int(box->text().size() - box->selectedText().size()), digits);
            },
            [message = rule.keyFailure] { report(message); });
        auto* label = new QLabel(QString::fromLatin1(rule.caption));
        // The only label that is kept, since its text changes with the units: in fill() and
        // through the callback in internationalClicked().
        if (i == Distance) {
            label->setObjectName(QStringLiteral("EWDistanceLabel"));
            m_distanceLabel = label;
        }
        label->setBuddy(box);
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        m_warnings[std::size_t(i)] = box;
    }
    m_setAlertsButton = namedButton("MWSetButton", QStringLiteral("Se&t"));
    // Goes in the row after the last box and spans the label and box columns.
    grid->addWidget(m_setAlertsButton, int(kWarningBoxes.size()), 0, 1, 2, Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(inner);
    layout->addStretch();
    return frame;
}

QWidget* Setup::buildMisc()
{
    auto* frame = new QGroupBox(QStringLiteral("Misc."));
    auto* column = new QVBoxLayout(frame);
    tighten(column);
    m_advancedButton = namedButton("AdvSettingsButton", QStringLiteral("&Advanced Setup..."));
    m_colorButton = namedButton("ColorButton", QStringLiteral("&Color..."));
    m_fontButton = namedButton("FontButton", QStringLiteral("Table &Font..."));
    // Wide enough for the longest title, so the window keeps its size while one is typed.
    m_printLogButton =
        namedButton("PrintLogButton", printLogCaption(QString(kTitleLength, QLatin1Char('x'))));
    // Fixed while the button still holds the placeholder caption; fill() then puts the real one
    // in.
    m_printLogButton->setMinimumWidth(m_printLogButton->sizeHint().width());
    m_internationalButton =
        namedButton("InternationalSetupButton", QStringLiteral("&International Setup..."));
    for (QPushButton* button :
         {m_advancedButton, m_colorButton, m_fontButton, m_printLogButton, m_internationalButton})
        column->addWidget(button);
    m_aboutBox = new QCheckBox(QStringLiteral("Display \"About\" at sta&rtup"));
    m_aboutBox->setObjectName(QStringLiteral("AboutCB"));
    m_columnWidthsBox = new QCheckBox(QStringLiteral("Ad&justable column widths"));
    m_columnWidthsBox->setObjectName(QStringLiteral("ColumnWidthsCB"));
    column->addWidget(m_aboutBox);
    column->addWidget(m_columnWidthsBox);
    return frame;
}

void Setup::connectHandlers()
{
    // The position is captured by value, and the handler gets the title number counted from 1. The
    // warning boxes below pass their position unchanged, as it indexes kWarningBoxes.
    for (int i = 0; i < int(m_titles.size()); ++i)
        connect(m_titles[std::size_t(i)], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { titleChanged(i + 1, text); });
    for (int i = 0; i < int(m_warnings.size()); ++i)
        connect(m_warnings[std::size_t(i)], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { warningChanged(i, text); });
    connect(m_defaultCategory, &QButtonGroup::idClicked, this, &Setup::defaultCategoryClicked);
    connect(m_defaultVehicle, &QButtonGroup::idClicked, this, &Setup::defaultVehicleClicked);
    connect(m_setAlertsButton, &QPushButton::clicked, this, &Setup::setAlertsClicked);
    connect(m_colorButton, &QPushButton::clicked, this, &Setup::colorClicked);
    connect(m_fontButton, &QPushButton::clicked, this, &Setup::fontClicked);
    connect(m_advancedButton, &QPushButton::clicked, this, &Setup::advancedClicked);
    connect(m_printLogButton, &QPushButton::clicked, this, &Setup::printLogClicked);
    connect(m_internationalButton, &QPushButton::clicked, this, &Setup::internationalClicked);
    // clicked does not fire for setChecked(), unlike toggled, so fill() can set the boxes without
    // storing anything. The same holds for idClicked of the two groups.
    connect(m_aboutBox, &QCheckBox::clicked, this, &Setup::aboutClicked);
    connect(m_columnWidthsBox, &QCheckBox::clicked, this, &Setup::columnWidthsClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &Setup::closeClicked);
}

// Marking the options is not a click, so loading leaves entries 60 and 61
// as they are (61 = 9 keeps the main window starting on Alerts).
void Setup::load()
{
    // Two separate tries, so that the window is still placed when filling the controls fails.
    try {
        fill();
    } catch (...) {
        report("Error configuring Setup form");
    }
    try {
        place();
    } catch (...) {
        report("Error loading Setup form");
    }
}

// Copies the settings into the controls, at loading and again after the advanced window closes. It
// can be repeated because it sets each control afresh and keeps the text handlers from running.
void Setup::fill()
{
    Settings& settings = m_state.settings;
    // Set here directly, because titleChanged(), which otherwise keeps this caption in step with
    // the first title, is blocked below.
    m_printLogButton->setText(printLogCaption(settings.entry(entry::FirstCategoryTitle)));
    m_defaultCategory->button(defaultCategoryOption(settings.entry(entry::StartCategory)))->setChecked(true);
    for (int i = 0; i < int(m_titles.size()); ++i) {
        // Without it setText() would run titleChanged(), which writes the entry back and changes
        // the main window's caption. The blocker lasts for one pass of the loop.
        const QSignalBlocker quiet(m_titles[std::size_t(i)]);
        m_titles[std::size_t(i)]->setText(settings.entry(entry::FirstCategoryTitle + i));
    }
    m_defaultVehicle->button(defaultVehicleOption(settings.entry(entry::StartVehicle)))->setChecked(true);
    m_columnWidthsBox->setChecked(m_state.mainWindow->columnsResizable());
    // The entry says that the window is hidden and the box says that it is displayed, hence the
    // negation here and in aboutClicked().
    m_aboutBox->setChecked(!settings.flag(entry::HideAboutAtStart));
    for (int i = 0; i < int(m_warnings.size()); ++i) {
        const int number = kWarningBoxes[std::size_t(i)].entry;
        const QString shown = earlyWarningText(settings.entry(number));
        // The text that is shown is also written back, so the entry and the box agree even if
        // earlyWarningText() changed it.
        settings.setEntry(number, shown);
        const QSignalBlocker quiet(m_warnings[std::size_t(i)]);
        m_warnings[std::size_t(i)]->setText(shown);
    }
    m_distanceLabel->setText(distanceLabel(settings.flag(entry::UnitSystem)));
}

// Centred over the main window, its top 1100 twips below the main window's top.
void Setup::place()
{
    // Sizes the window to its filled controls first, because the centring depends on the width.
    adjustSize();
    const QWidget* mainWindow = parentWidget() ? parentWidget()->window() : nullptr;
    placeCentredOver(*this, mainWindow ? mainWindow->frameGeometry() : screenRectOf(*this),
                     screenTwipsToPixels(kTopTwips, *this));
}

void Setup::titleChanged(int index, const QString& text)
{
    try {
        // Title 1 goes to the first title entry itself and title 3 to the second entry after it.
        // This runs at every keystroke, so the main window's caption follows the typing.
        m_state.settings.setEntry(entry::FirstCategoryTitle + index - 1, text);
        m_state.mainWindow->setCategoryCaption(index, text);
        // Only the first category's title appears in the print log button's caption.
        if (index == 1)
            m_printLogButton->setText(printLogCaption(text));
    } catch (...) {
        report("Error setting category titles", index);
    }
}

void Setup::defaultCategoryClicked(int index)
{
    try {
        m_state.settings.setEntry(entry::StartCategory, leadingBlankNumber(index));
    } catch (...) {
        report("Error setting default category", index);
    }
}

void Setup::defaultVehicleClicked(int index)
{
    try {
        m_state.settings.setEntry(entry::StartVehicle, leadingBlankNumber(index));
    } catch (...) {
        report("Error setting default vehicle", index);
    }
}

// Stores the text as it stands after each change, an emptied box included. The alerts themselves
// are not redrawn until the Set button is pressed.
void Setup::warningChanged(int box, const QString& text)
{
    const WarningBoxRule& rule = kWarningBoxes.at(std::size_t(box));
    try {
        m_state.settings.setEntry(rule.entry, text);
    } catch (...) {
        report(rule.changeFailure);
    }
}

// Has nothing to store, as warningChanged() has already written the margins; it only brings the
// alerts button and the grid up to date with them.
void Setup::setAlertsClicked()
{
    try {
        m_state.mainWindow->updateAlertsButton();
        m_state.mainWindow->redrawGrid();
    } catch (...) {
        report("Error with alerts set button");
    }
}

void Setup::colorClicked()
{
    try {
        QColorDialog dialog(m_state.mainWindow->accentColour(), this);
        dialog.setObjectName(QStringLiteral("ColorDialog"));
        // Cancelling leaves both the setting and the main window as they were.
        if (openModal(dialog) != QDialog::Accepted)
            return;
        const QColor chosen = dialog.selectedColor();
        m_state.settings.setEntry(entry::AccentColour, colourEntryText(chosen));
        m_state.mainWindow->applyAccentColour(chosen);
    } catch (...) {
        report("Error setting color");
    }
}

void Setup::fontClicked()
{
    try {
        QFontDialog dialog(m_state.mainWindow->gridFont(), this);
        dialog.setObjectName(QStringLiteral("FontDialog"));
        if (openModal(dialog) != QDialog::Accepted)
            return;
        // Only what the settings keep is applied, so the grid looks the same
        // after a restart.
        const QFont chosen = dialog.selectedFont();
        // Starts from the grid's present font and takes over three properties, so italics or
        // underlining chosen in the dialog have no effect.
        QFont applied = m_state.mainWindow->gridFont();
        applied.setFamily(chosen.family());
        applied.setPointSizeF(chosen.pointSizeF());
        applied.setBold(chosen.bold());
        // Applied before anything is stored, so an error here leaves the font entries unchanged.
        m_state.mainWindow->setGridFont(applied);
        Settings& settings = m_state.settings;
        settings.setEntry(entry::GridFontName, chosen.family());
        settings.setEntry(entry::GridFontSize, plainNumber(chosen.pointSizeF()));
        // The flag has the opposite sense: choosing bold stores false.
        settings.setFlag(entry::GridFontWeight, !chosen.bold());
    } catch (...) {
        report("Error setting table font");
    }
}

void Setup::aboutClicked(bool ticked)
{
    try {
        m_state.settings.setFlag(entry::HideAboutAtStart, !ticked);
    } catch (...) {
        report("Error with Setup>About check box");
    }
}

void Setup::columnWidthsClicked(bool ticked)
{
    try {
        // The main window goes first; if it throws, the entry keeps its old value. The entry
        // stands for fixed widths, so the tick is negated.
        m_state.mainWindow->setColumnsResizable(ticked);
        m_state.settings.setFlag(entry::FixedColumnWidths, !ticked);
    } catch (...) {
        report("Error with Setup column widths check box");
    }
}

void Setup::advancedClicked()
{
    try {
        // The window lives on the stack and is gone when this handler ends, so fill() has to take
        // what changed from the settings.
        SetupAdv window(m_state, this);
        openModal(window);
        // An import there may have brought other titles and options.
        fill();
    } catch (...) {
        report("Error with Setup, Adv.Settings button");
    }
}

void Setup::printLogClicked()
{
    try {
        PrintLog window(m_state, this);
        openModal(window);
    } catch (...) {
        report("Error selecting print fuel notebook form");
    }
}

void Setup::internationalClicked()
{
    try {
        // False says that it was not opened from the Welcome window, so it may offer to convert
        // the records and will call the handler set below.
        International window(m_state, false, this);
        // Capturing this is sound because the window is a local of this method and ends before the
        // dialog does.
        window.setOnUnitsChanged([this](const QString& label) {
            m_distanceLabel->setText(label);
            // A conversion of the records converts the early-warning distance too.
            QLineEdit* distance = m_warnings[kDistanceWarningBox];
            // The converted distance is already in the settings when the handler is called, so the
            // box only has to show it. Without the blocker setText() would run warningChanged()
            // and store the same text again.
            const QSignalBlocker quiet(distance);
            distance->setText(m_state.settings.entry(entry::WarningDistance));
        });
        openModal(window);
    } catch (...) {
        report("Error selecting international setup form");
    }
}

void Setup::closeClicked()
{
    try {
        accept();
    } catch (...) {
        report("Error closing Setup form");
    }
}

} // namespace odova
