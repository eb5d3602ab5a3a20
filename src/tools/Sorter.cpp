// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "tools/Sorter.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "core/ErrorReport.h"
#include "core/MainWindowLink.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "tools/SortTable.h"
#include "tools/ToolPlacement.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Shows the table sort dialog and runs the sorts chosen in it. The constructor builds four frames
// of column options and shows the one that fits the current category. An option's button id is its
// table column number, which links the captions, m_sortColumn and the sort itself. Pressing Sort
// reloads the category from its file and hands the chosen column and direction to SortTable; the
// dialog stays open, so further sorts can follow. The application state is held by reference and
// must outlive the dialog.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);
    return button;
}

// Finds the button through the group that addColumnFrame makes a child of the frame. The index
// must be one of the ids given there, since the callers use the result without a null test.
QRadioButton* option(const QGroupBox* frame, int index)
{
    const auto* group = frame->findChild<QButtonGroup*>();
    return qobject_cast<QRadioButton*>(group->button(index));
}

QString sortTitle(const QString& categoryTitle)
{
    return QStringLiteral("Sort ") + categoryTitle + QStringLiteral(" Table By:");
}

} // namespace

Sorter::Sorter(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    addHelpKey(this, QStringLiteral("table-sort"));
    try {
        buildWidgets();
        // Matches the option that addColumnFrame checks in each frame. That check happens before
        // the signal is connected, so it does not set the column itself.
        m_sortColumn = 1;
        showFrameOfCategory();
        placeToolWindow(*this, *m_state.mainWindow);
    } catch (...) {
        // The exception ends here, so the constructor still completes and the caller gets a
        // dialog, with whatever was built up to that point.
        ReportError(QStringLiteral("Error setting up sorting form"), OdovaError::current(), 1);
    }
}

QGroupBox* Sorter::addColumnFrame(const char* frameName, const char* optionName, const QStringList& captions)
{
    auto* frame = new QGroupBox(QStringLiteral("Sort Table By:"), this);
    frame->setObjectName(QLatin1String(frameName));
    auto* options = new QVBoxLayout(frame);
    // The frame must be the parent, because option() looks for the group among the frame's
    // children.
    auto* group = new QButtonGroup(frame);
    for (int index = 1; index <= captions.size(); ++index) {
        auto* button = new QRadioButton(captions[index - 1], frame);
        button->setObjectName(QLatin1String(optionName) + QString::number(index));
        // The explicit id makes the option number equal to the column number. Without it
        // QButtonGroup would hand out negative ids of its own.
        group->addButton(button, index);
        options->addWidget(button);
    }
    group->button(1)->setChecked(true);
    connect(group, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        try {
            // A change of option raises the signal twice, once for the button that goes off and
            // once for the one that goes on; only the latter names the new column.
            if (checked)
                m_sortColumn = index;
        } catch (...) {
            ReportError(QStringLiteral("Error selecting sort option"), OdovaError::current(), 1, index);
        }
    });
    // Every frame starts hidden, and showFrameOfCategory shows at most one of them.
    frame->hide();
    return frame;
}

void Sorter::buildWidgets()
{
    setObjectName(QStringLiteral("Sorter"));
    setWindowTitle(QStringLiteral("Table Sort"));

    auto* typeFrame = new QGroupBox(QStringLiteral("Sort Type"), this);
    typeFrame->setObjectName(QStringLiteral("SortFrame"));
    auto* typeOptions = new QVBoxLayout(typeFrame);
    // Radio buttons exclude each other within one parent, so the direction and the column are
    // chosen independently. Only this button is kept as a member: when it is not checked,
    // sortPressed takes the direction as descending.
    m_ascending = new QRadioButton(QStringLiteral("&Ascending"), typeFrame);
    m_ascending->setObjectName(QStringLiteral("Sort1"));
    auto* descending = new QRadioButton(QStringLiteral("&Descending"), typeFrame);
    descending->setObjectName(QStringLiteral("Sort2"));
    m_ascending->setChecked(true);
    typeOptions->addWidget(m_ascending);
    typeOptions->addWidget(descending);

    // The captions must stand in the order of the table's columns, since the position in the list
    // becomes the column to sort by. They are defaults, which setColumnCaption replaces where a
    // title is configured.
    m_gasFrame =
        addColumnFrame("GasFrame", "GOB",
                       {"Date", "Start Mi.", "End Mi.", "Cost", "$/Gal.", "Notes", "Miles", "Gal.", "MPG"});
    m_maintFrame =
        addColumnFrame("MaintFrame", "MaintOB", {"Date", "Mile", "Description", "Mechanic", "Cost", "Notes"});
    m_threeColFrame = addColumnFrame("ThreeColFrame", "OOB", {"Date", "Description", "Cost"});
    m_alertFrame = addColumnFrame("AlertFrame", "AlertOB", {"Date Due", "Mi. Due", "Description"});
    // Set once here, because showFrameOfCategory gives the other three frames a title with the
    // category's name but leaves this one alone.
    m_alertFrame->setTitle(QStringLiteral("Sort Alerts By:"));

    auto* frames = new QHBoxLayout;
    frames->addWidget(typeFrame, 0, Qt::AlignTop);
    for (QGroupBox* frame : {m_gasFrame, m_maintFrame, m_threeColFrame, m_alertFrame})
        frames->addWidget(frame);

    m_sortButton = makeButton(this, "SortButton", QStringLiteral("&Sort"));
    m_sortButton->setDefault(true);
    m_closeButton = makeButton(this, "CloseButton", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sortButton);
    buttons->addWidget(m_closeButton);

    auto* layout = new QVBoxLayout(this);
    // Keeps the window at the size its contents ask for, so it fits the one visible column frame
    // and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    connect(m_sortButton, &QPushButton::clicked, this, &Sorter::sortPressed);
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        try {
            reject();
        } catch (...) {
            ReportError(QStringLiteral("Error closing sort form"), OdovaError::current(), 1);
        }
    });
    // QDialog emits finished for Escape as well as for the Close button, since both go through
    // reject(), so the column is cleared either way.
    connect(this, &QDialog::finished, this, [this] { m_sortColumn = 0; });
}

// The title is found in two steps: the column configuration gives a slot number for this category
// and column, and the titles hold the text of that slot. The column also serves as the option's id
// within the frame.
void Sorter::setColumnCaption(QGroupBox* frame, int category, int column) const
{
    // A column without a title keeps its design caption.
    const int slot = m_state.columns.value(category, column, ColumnConfig::TitleSlot);
    if (slot > 0)
        option(frame, column)->setText(m_state.titles.slot(slot));
}

// Only the frame of the shown category is visible, captioned with the
// current column titles.
void Sorter::showFrameOfCategory()
{
    const int category = m_state.currentCategory;
    QGroupBox* frame = nullptr;
    if (category == category::Fuel) {
        frame = m_gasFrame;
        frame->setTitle(sortTitle(categoryTitle(m_state.settings, category)));
        // Covers the stored and the derived columns alike; option 1, the date, keeps its fixed
        // caption.
        for (int column = fuelColumn::StartReading; column <= fuelColumn::Efficiency; ++column)
            setColumnCaption(frame, category, column);
    } else if (category == category::Maintenance || category == category::Repairs) {
        // Maintenance and repairs share one frame, and only the caption of the reading column is
        // looked up for them.
        frame = m_maintFrame;
        frame->setTitle(sortTitle(categoryTitle(m_state.settings, category)));
        setColumnCaption(frame, category, workColumn::Reading);
    } else if (category >= category::FirstExpense && category <= category::LastExpense) {
        frame = m_threeColFrame;
        frame->setTitle(sortTitle(categoryTitle(m_state.settings, category)));
    } else if (category == category::Alerts) {
        frame = m_alertFrame;
        setColumnCaption(frame, category, alertColumn::DueReading);
    }
    // A category that matches none of the branches leaves the pointer null, and then no column
    // frame appears.
    if (frame) {
        frame->show();
        option(frame, 1)->setFocus();
    }
}

void Sorter::sortPressed()
{
    try {
        const int category = m_state.currentCategory;
        // Without a valid category the press does nothing and gives no message.
        if (category < 1 || category > category::Count)
            return;
        // Today is read once for every date of the sort.
        const QDate today = QDate::currentDate();
        // Sorting starts from the rows in the file, not from those in memory. If moving the rows
        // fails, SortTable loads this same category again, which brings back the state reached
        // here.
        LoadCategory(m_state, category);
        // Set before the sort, so it stays true even when the sort fails or has nothing to do.
        m_reloaded = true;
        const int kind = sortKindOf(category, m_sortColumn);
        const int direction = m_ascending->isChecked() ? sort::Ascending : sort::Descending;
        SortTable(m_state, kind, m_sortColumn, direction, today);
        // A table too short to sort is shown as reloaded.
        if (m_state.table.rowCount() < 2)
            m_state.mainWindow->redrawGrid();
    } catch (...) {
        ReportError(QStringLiteral("Error preparing for sorting"), OdovaError::current(), 1, m_sortColumn, 0,
                    0, QStringLiteral("Table not sorted."));
    }
}

} // namespace odova
