// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "tools/PartialFillups.h"

#include "core/AlertColours.h"
#include "core/AppState.h"
#include "core/CategoryColumns.h"
#include "core/ColumnTitles.h"
#include "core/ErrorReport.h"
#include "core/FormatPattern.h"
#include "core/KeyRules.h"
#include "core/MainWindowLink.h"
#include "core/MessageService.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"
#include "core/ui/FilteringDelegate.h"
#include "core/ui/GridKeyFilter.h"
#include "core/ui/GridRows.h"
#include "core/ui/HelpKey.h"
#include "core/ui/UnboundGridModel.h"
#include "tools/ToolPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace odova {

namespace {

// Runs a calculator window in which the user types partial fill-ups and gets the totals for one
// fuel entry. The typed texts live in m_sheet and the figures derived from them in m_totals; a
// stored cell, a change in an open cell or a clear leads to RecalculatePfc and then showTotals.
// The constructor builds the widgets first, since loading, layout and totals use them.
// enterIntoRow copies totals to the main window's current row, and done saves the sheet and resets
// the row marker when the window closes.
constexpr int kCellPadding = 12;

// Auto-default makes Return press the button that has the focus, which filterKey counts on when it
// handles Return for the grid alone.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);
    return button;
}

// Costs and prices: digits, the point and control keys.
int amountKey(int code)
{
    // The decimal mark is converted before the test, because a comma (44) left as it is falls in
    // the refused range 32 to 45, while a point (46) passes. Codes below 32 go through, so editing
    // keys such as Backspace (8) still work.
    code = typedDecimalMark(code);
    const bool refused = (code >= 32 && code <= 45) || code == 47 || code > 57;
    return refused ? 0 : code;
}

} // namespace

PartialFillups::PartialFillups(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    addHelpKey(this, QStringLiteral("partial-fillups"));
    try {
        buildWidgets();
        setWindowTitle(QStringLiteral("Partial Fillups Calculator:  ") +
                       m_state.settings.entry(entry::VehicleName));
        // The row that will receive the data stands out while the window is open.
        m_state.mainWindow->setMarkerStyle(3);
        const PfcLoad load = LoadPfcData(fileName(), QDate::currentDate());
        m_sheet = load.sheet;
        // Kept for done, which hands it to SavePfcData together with the sheet.
        m_loadedFile = load.file;
        // Without a complete load the headings set in buildWidgets stay.
        if (load.complete)
            setUnitHeaders();
        layOutSheet();
        placeToolWindow(*this, *m_state.mainWindow);
        // The fuel column is read from m_totals, so the totals have to be worked out once for a
        // loaded sheet before anything is typed.
        m_totals = RecalculatePfc(m_sheet);
        showTotals();
    } catch (...) {
        ReportError(QStringLiteral("Error loading PFC"), OdovaError::current(), 1);
    }
}

QString PartialFillups::fileName() const
{
    // Loading and saving both ask for the name here, so they reach the same file as long as the
    // BaseName entry is unchanged.
    return vehicleFileName(m_state.settings.entry(entry::BaseName), QStringLiteral(".PFC"));
}

void PartialFillups::buildWidgets()
{
    setObjectName(QStringLiteral("PartialFillups"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    UnboundGridModel::Source source;
    // These callbacks take rows and columns counted from 1, while the QModelIndex positions used
    // elsewhere in this class count from 0.
    source.cellText = [this](int row, int column) { return cellText(row, column); };
    source.validate = [this](int row, int column, QString& text) { validateCell(row, column, text); };
    source.store = [this](int row, int column, const QString& text) { storeCell(row, column, text); };
    source.colours = [this](int row, int column) { return cellColours(row, column); };
    source.editable = [](int, int column) { return column != FuelColumn; };
    m_model = new UnboundGridModel(std::move(source), this);
    // FuelColumn is the number of the last column and so also the column count.
    m_model->setShape(PfcSheet::Rows, FuelColumn);
    m_model->setHeaders(
        {QStringLiteral("Date"), QStringLiteral("Cost"), QStringLiteral("$/Gal."), QStringLiteral("Gal.")});
    m_grid->setModel(m_model);
    m_keyFilter =
        new GridKeyFilter(m_grid, [this](int code, bool editing) { return filterKey(code, editing); });
    m_delegate = new FilteringDelegate(m_keyFilter, m_grid);
    m_delegate->setEditorSetup(
        [this](QWidget* editor, int row, int column) { watchEditor(editor, row, column); });
    // An edit given up leaves the totals of the stored sheet.
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this, [this] {
        // m_totals may still hold figures of a half-typed cell from watchEditor. That draft never
        // touched m_sheet, so a fresh calculation is enough to undo it.
        m_totals = RecalculatePfc(m_sheet);
        showTotals();
    });
    m_grid->setItemDelegate(m_delegate);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setCurrentIndex(m_model->index(0, 0));

    m_partialLabel = new QLabel(QStringLiteral("Partial Fillups:"), this);
    m_completeLabel = new QLabel(QStringLiteral("Complete Fillup:"), this);
    m_dataLabel = new QLabel(QStringLiteral("Data to Enter:"), this);
    m_dataLabel->setObjectName(QStringLiteral("TLabel"));
    // The order must match the texts in showTotals, which fills the labels by position.
    const std::array<const char*, 4> names{"TDate", "TCost", "TCPG", "TGals"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(names.at(i)));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        m_totalLabels.at(i) = label;
    }

    m_closeButton = makeButton(this, "CloseButton", QStringLiteral("&Close"));
    m_clearButton = makeButton(this, "ClearButton", QStringLiteral("C&lear"));
    m_enterButton = makeButton(this, "EnterPFButton", QStringLiteral("&Enter into Highlighted Row"));
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        try {
            // reject leads to done, so this button saves the sheet just as Escape does.
            reject();
        } catch (...) {
            ReportError(QStringLiteral("Error closing PFC"), OdovaError::current(), 1);
        }
    });
    connect(m_clearButton, &QPushButton::clicked, this, &PartialFillups::clearSheet);
    connect(m_enterButton, &QPushButton::clicked, this, &PartialFillups::enterIntoRow);
}

void PartialFillups::setUnitHeaders()
{
    const bool metric = m_state.settings.flag(entry::UnitSystem);
    const QString symbol = currencySymbol(m_state.settings);
    m_model->setHeader(3, symbol + (metric ? QStringLiteral("/Lit.") : QStringLiteral("/Gal.")));
    m_model->setHeader(4, metric ? QStringLiteral("Lit.") : QStringLiteral("Gal."));
}

// The sheet shows all eight rows without scrolling; the row labels stand
// beside rows 1 and 8 and the totals under the columns they sum.
void PartialFillups::layOutSheet()
{
    fitRowsToFont(*m_grid);
    const QFontMetrics metrics(m_grid->font());
    // These are sample texts, not limits: a column is made wide enough for its sample or its
    // heading, whichever needs more. A sample 60 pixels wide needs 60 + 12 = 72, so a heading of
    // 50 makes no difference.
    const std::array<QString, FuelColumn> widest{shownDateText(QDate(2000, 12, 28)),
                                                 QStringLiteral("00000.00"), QStringLiteral("000.000"),
                                                 QStringLiteral("0000.00")};
    int width = 2 * m_grid->frameWidth();
    for (int column = 0; column < FuelColumn; ++column) {
        const int pixels = std::max(metrics.horizontalAdvance(widest.at(std::size_t(column))) + kCellPadding,
                                    m_grid->horizontalHeader()->sectionSizeHint(column));
        m_grid->setColumnWidth(column, pixels);
        m_totalLabels.at(std::size_t(column))->setFixedWidth(pixels);
        width += pixels;
    }
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    const int headerHeight = m_grid->horizontalHeader()->sizeHint().height();
    // Both frame edges, the heading and the rows add up exactly. With a frame of 1, a heading of
    // 24 and 8 rows of 20, the height is 2 + 24 + 160 = 186.
    m_grid->setFixedSize(width, 2 * m_grid->frameWidth() + headerHeight + PfcSheet::Rows * rowHeight);

    auto* rowLabels = new QVBoxLayout;
    rowLabels->setSpacing(0);
    // Skips the grid's frame and heading so that the first label starts level with row 1; the
    // stretch further down pushes the second one to the last row.
    rowLabels->addSpacing(m_grid->frameWidth() + headerHeight);
    m_partialLabel->setFixedHeight(rowHeight);
    m_completeLabel->setFixedHeight(rowHeight);
    rowLabels->addWidget(m_partialLabel);
    rowLabels->addStretch();
    rowLabels->addWidget(m_completeLabel);
    rowLabels->addSpacing(m_grid->frameWidth());

    auto* totals = new QHBoxLayout;
    totals->setSpacing(0);
    // The margins equal the grid's frame, which keeps the totals exactly under their columns.
    totals->setContentsMargins(m_grid->frameWidth(), 0, m_grid->frameWidth(), 0);
    for (QLabel* label : m_totalLabels)
        totals->addWidget(label);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_closeButton, m_clearButton, m_enterButton})
        buttons->addWidget(button);

    auto* layout = new QGridLayout(this);
    // Holds the window at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(rowLabels, 0, 0);
    layout->addWidget(m_grid, 0, 1);
    layout->addWidget(m_dataLabel, 1, 0);
    layout->addLayout(totals, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
}

void PartialFillups::showTotals()
{
    const std::array<const QString*, 4> texts{&m_totals.date, &m_totals.cost, &m_totals.pricePerUnit,
                                              &m_totals.fuelTotal};
    for (std::size_t i = 0; i < texts.size(); ++i)
        m_totalLabels.at(i)->setText(*texts.at(i));
    // A repaint asks for every cell again; a model refresh would also reset
    // the text of a cell being typed.
    m_grid->viewport()->update();
}

QString PartialFillups::cellText(int row, int column) const
{
    if (column == FuelColumn)
        return m_totals.fuel.at(std::size_t(row - 1));
    return m_sheet.cell(row, column);
}

std::optional<ColourPair> PartialFillups::cellColours(int row, int column) const
{
    // Row and column are packed into one number, row 3 column 2 being 32. Columns stay below 10,
    // so no two cells share a code, and 0 matches none because rows start at 1.
    if (row * 10 + column == m_refusedCell)
        return dueColours();
    // The computed fuel takes the main grid's derived-column colours.
    if (column == FuelColumn)
        return derivedColours();
    return std::nullopt;
}

// Colours the cell and its open editor, tells the user, and then takes the colours away again. The
// mark has to be set before the row is refreshed, because cellColours compares against it.
void PartialFillups::refuseCell(int row, int column, const QString& message)
{
    const ColourPair refused = dueColours();
    const QString refusedLook =
        QStringLiteral("color: %1; background-color: %2;").arg(refused.text.name(), refused.back.name());
    m_refusedCell = row * 10 + column;
    if (m_editor)
        m_editor->setStyleSheet(refusedLook);
    m_model->refreshRow(row);
    tellUser(message);
    m_refusedCell = 0;
    if (m_editor)
        m_editor->setStyleSheet(QString());
    m_model->refreshRow(row);
}

// Refused text is emptied; accepted text is shown in its standard form.
void PartialFillups::validateCell(int row, int column, QString& text)
{
    try {
        // Empty text is accepted without a message, so a cell can be cleared.
        if (text.isEmpty())
            return;
        if (column == 1) {
            const auto date = shownDate(text, QDate::currentDate());
            if (!date) {
                refuseCell(row, column, QStringLiteral("Invalid date format"));
                text.clear();
                return;
            }
            text = shownDateText(*date);
        } else if (!isNumber(text)) {
            refuseCell(row, column, QStringLiteral("Invalid number format"));
            text.clear();
        } else {
            // A cost gets two decimals and a price three: 12.5 becomes 12.50 as a cost and 12.500
            // as a price.
            text = formatPattern(leadingNumber(text),
                                 column == 2 ? QStringLiteral("#0.00") : QStringLiteral("#0.000"));
        }
    } catch (...) {
        ReportError(QStringLiteral("Error validating PFC data, partial fillups"), OdovaError::current(), 1,
                    row, column);
    }
}

void PartialFillups::storeCell(int row, int column, const QString& text)
{
    try {
        m_sheet.cell(row, column) = text;
        m_totals = RecalculatePfc(m_sheet);
        showTotals();
    } catch (...) {
        ReportError(QStringLiteral("Error recalculating PFC"), OdovaError::current(), 1, row, column);
    }
}

// While a cost or price is typed the totals follow it; the completing
// fill-up's date is the date to enter.
void PartialFillups::watchEditor(QWidget* editor, int row, int column)
{
    // An editor that is not a line edit gives null here and simply gets no live totals.
    m_editor = qobject_cast<QLineEdit*>(editor);
    if (!m_editor)
        return;
    connect(m_editor, &QLineEdit::textChanged, this, [this, row, column](const QString& text) {
        try {
            // Works on a copy so that text not yet validated stays out of m_sheet; a finished cell
            // goes in through storeCell.
            PfcSheet draft = m_sheet;
            draft.cell(row, column) = text;
            m_totals = RecalculatePfc(draft);
            showTotals();
        } catch (...) {
            ReportError(QStringLiteral("Error initiallizing recalculation of PFC"), OdovaError::current(), 1,
                        row * 10 + column);
        }
    });
}

// Returns the code to let through, or 0 when the key has been dealt with or refused.
int PartialFillups::filterKey(int code, bool editing)
{
    const QModelIndex current = m_grid->currentIndex();
    const int column = current.column() + 1;
    // Return in the sheet goes down a row, as after a typed cell; the
    // buttons take Return when they have the focus.
    if (!editing && (code == '\r' || code == '\n')) {
        // On the last row the selection stays put, but the key is still used up.
        if (current.row() + 1 < PfcSheet::Rows)
            m_grid->setCurrentIndex(m_model->index(current.row() + 1, current.column()));
        return 0;
    }
    // Tested before filterDateKey so that X enters today's date instead of being judged as a date
    // character. With an open editor the date goes into it; otherwise, or if that does not
    // succeed, it is set through the model.
    if (column == 1 && (code == 'x' || code == 'X')) {
        const QString today = shownDateText(QDate::currentDate());
        if (!editing || !m_delegate->setEditorText(today))
            m_model->setData(current, today, Qt::EditRole);
        return 0;
    }
    if (column == 1)
        return filterDateKey(code);
    if (column == 2 || column == 3)
        return amountKey(code);
    return code;
}

void PartialFillups::clearSheet()
{
    try {
        if (MessageService::show(QStringLiteral("Clear Calculator?"), MessageService::YesNoQuestion,
                                 programTitle()) == MessageService::No)
            return;
        // Only the sheet in memory is emptied here; the file follows when done saves it.
        m_sheet = PfcSheet();
        m_totals = RecalculatePfc(m_sheet);
        showTotals();
        m_state.mainWindow->plainPfcButton();
    } catch (...) {
        ReportError(QStringLiteral("Error clearing PFC"), OdovaError::current(), 1);
    }
}

void PartialFillups::enterIntoRow()
{
    try {
        // Commits a cell still being typed, so that its value is in m_totals before the totals are
        // read.
        m_delegate->commitOpenEditor();
        MainWindowLink& mainWindow = *m_state.mainWindow;
        const int row = mainWindow.currentRow();
        if (row < 1)
            return;
        // The sheet keeps each date as read when typed, in the user's form.
        if (const auto date = shownDate(m_totals.date, QDate::currentDate()))
            mainWindow.writeCell(row, fuelColumn::Date, CellValue::fromDate(*date));
        // A total that is not above 0 leaves the row's own cell as it is. The fuel total is not
        // sent at all.
        const double cost = leadingNumber(m_totals.cost);
        if (cost > 0)
            mainWindow.writeCell(row, fuelColumn::Cost, CellValue::fromText(plainNumber(cost)));
        const double price = leadingNumber(m_totals.pricePerUnit);
        if (price > 0)
            mainWindow.writeCell(row, fuelColumn::Price, CellValue::fromText(plainNumber(price)));
    } catch (...) {
        ReportError(QStringLiteral("Error entering PFC data into ") +
                        m_state.settings.entry(entry::FirstCategoryTitle) + QStringLiteral(" table"),
                    OdovaError::current(), 1);
    }
}

// Saving and unmarking have separate handlers, so a failed save does not leave the marker set, and
// the window closes even when both fail.
void PartialFillups::done(int result)
{
    try {
        // Must precede the save, or the text of an open cell would be missing from the file.
        m_delegate->commitOpenEditor();
        SavePfcData(fileName(), m_sheet, QDate::currentDate(), m_loadedFile);
    } catch (...) {
        ReportError(QStringLiteral("Error saving PFC data"), OdovaError::current(), 1);
    }
    try {
        m_state.mainWindow->setMarkerStyle(0);
    } catch (...) {
        ReportError(QStringLiteral("Error unloading PFC"), OdovaError::current(), 1);
    }
    QDialog::done(result);
}

} // namespace odova
