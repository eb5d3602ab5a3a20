// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "setup/SetupAdv.h"

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/MainWindowLink.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/WindowPlacement.h"
#include "import/ImportWindow.h"
#include "printing/TypedCharacters.h"
#include "setup/SetupRules.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Builds a dialog with a row-count group, an import group, a note and a Close button. The
// constructor creates the widgets first, then fills and positions them through load and place,
// which need them to exist. Set passes the typed count through the shared row rule and, if
// accepted, hands it to the display, the main window and the settings. The import buttons share
// one handler that gets the version number. The handlers and load catch exceptions themselves and
// turn them into a message or a report.
constexpr int kFirstVersion = 2;
constexpr int kLastVersion = 4;
constexpr int kLocation = 1;

const char* const kNote = "These settings have been called \"Advanced\", because careless settings can cause "
                          "problems.  See \"Help\" (Press F1) for details.";

// This window's own failure form: the fixed text, the error's description
// and " (Error #", number and location, each with a blank before it.
QString failureText(const QString& fixed, const QString& joining, const QString& ending)
{
    // Callers pass the punctuation because the endings differ: with error 53, a joining "-" and no
    // ending give " (Error # 53- 1", while no joining and ")" give " (Error # 53 1)".
    const OdovaError error = OdovaError::current();
    return fixed + error.text() + QStringLiteral(" (Error #") + leadingBlankNumber(error.number()) + joining +
           leadingBlankNumber(kLocation) + ending;
}

QLineEdit* rowsBox(const char* name, const QWidget& window)
{
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    // Five zeros plus 12 pixels leave room for one digit more than kRowDigits allows, in the
    // window's own font.
    box->setFixedWidth(window.fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return box;
}

} // namespace

SetupAdv::SetupAdv(AppState& state, QWidget* setupWindow) : QDialog(setupWindow), m_state(state)
{
    addHelpKey(this, QStringLiteral("advanced-setup"));
    setObjectName(QStringLiteral("SetupAdv"));
    setWindowTitle(QStringLiteral("Advanced Setup"));

    auto* note = new QLabel(QString::fromLatin1(kNote));
    note->setObjectName(QStringLiteral("NotePanel"));
    note->setWordWrap(true);
    note->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    note->setMargin(4);
    auto* closeButton = new QPushButton(QStringLiteral("Close"));
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    connect(closeButton, &QPushButton::clicked, this, &SetupAdv::closeClicked);

    auto* layout = new QVBoxLayout(this);
    // The layout keeps the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(buildRows());
    layout->addWidget(buildImport());
    layout->addWidget(note);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);
    // Comes last because load writes to a box made by buildRows, and place measures the finished
    // layout.
    load();
}

QWidget* SetupAdv::buildRows()
{
    auto* frame = new QGroupBox(QStringLiteral("Rows in Categories"));
    m_currentRows = rowsBox("CurrentRowsBox", *this);
    m_currentRows->setReadOnly(true);
    // Leaves the read-only box out of the Tab order while a click can still focus it, for instance
    // to select its text.
    m_currentRows->setFocusPolicy(Qt::ClickFocus);
    m_newRows = rowsBox("NewRowsBox", *this);
    // The length test counts what remains once the selection is replaced: with "1234" and "23"
    // selected, two characters are kept and a digit is accepted; with nothing selected, four are
    // kept and it is refused.
    filterTypedCharacters(
        m_newRows,
        [box = m_newRows](int code) {
            return acceptsDigit(code, int(box->text().size() - box->selectedText().size()), kRowDigits);
        },
        [] {
            tellUser(failureText(QStringLiteral("Error filtering new rows entry: "), QStringLiteral("-"),
                                 QString()));
        });
    m_setButton = new QPushButton(QStringLiteral("&Set"));
    m_setButton->setObjectName(QStringLiteral("SetButton"));
    // Return in the New box sets the rows typed there.
    m_setButton->setDefault(true);
    connect(m_setButton, &QPushButton::clicked, this, &SetupAdv::setClicked);

    auto* newLabel = new QLabel(QStringLiteral("&New:"));
    // The buddy makes Alt+N in the label move the focus to the New box.
    newLabel->setBuddy(m_newRows);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(QStringLiteral("Current:")));
    row->addWidget(m_currentRows);
    row->addSpacing(fontMetrics().averageCharWidth() * 2);
    row->addWidget(newLabel);
    row->addWidget(m_newRows);
    row->addWidget(m_setButton);
    row->addStretch();
    return frame;
}

// The import buttons in one row, all of one width.
QWidget* SetupAdv::buildImport()
{
    auto* frame = new QGroupBox(QStringLiteral("Import"));
    auto* row = new QHBoxLayout(frame);
    for (int version = kFirstVersion; version <= kLastVersion; ++version) {
        // The ampersand lands before the version digit, as in "Odova V&2.x...", so each button
        // gets its own Alt key.
        auto* button = new QPushButton(QStringLiteral("Odova V&%1.x...").arg(version));
        button->setObjectName(QStringLiteral("ImportButton%1").arg(version));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(button, 1);
        // The version is captured by value, because the loop variable no longer exists when the
        // button is clicked.
        connect(button, &QPushButton::clicked, this, [this, version] { importClicked(version); });
    }
    return frame;
}

void SetupAdv::load()
{
    try {
        // The count comes from the main window, not from the settings entry, so m_state.mainWindow
        // must be set before this dialog is constructed.
        m_currentRows->setText(QString::number(m_state.mainWindow->rowsOffered()));
        place();
    } catch (...) {
        ReportError(QStringLiteral("Error loading Advanced Setup form"), OdovaError::current(), kLocation);
    }
}

// Centred over the Setup window, with the same top edge.
void SetupAdv::place()
{
    adjustSize();
    // Without a parent, the screen's rectangle takes the place of the Setup window's frame.
    const QWidget* setup = parentWidget() ? parentWidget()->window() : nullptr;
    placeCentredOver(*this, setup ? setup->frameGeometry() : screenRectOf(*this), 0);
}

void SetupAdv::setClicked()
{
    try {
        // The count stays a double until it has passed the limits, so 2000.5 is refused instead of
        // being cut to 2000 first.
        const double rows = leadingNumber(m_newRows->text());
        if (const std::optional<QString> refusal = rowCountRefusal(rows)) {
            tellUser(*refusal);
            return;
        }
        const int count = int(rows);
        m_currentRows->setText(QString::number(count));
        // The settings entry is written after the main window has taken the count; an exception
        // there leaves the stored entry as it was.
        m_state.mainWindow->setRowsOffered(count);
        m_state.settings.setEntry(entry::RowsInCategories, QString::number(count));
    } catch (...) {
        tellUser(failureText(QStringLiteral("Error setting table rows: "), QString(), QStringLiteral(")")));
    }
}

// The main window rebuilds itself once Setup closes, whether or not the
// import ran: the import window may have changed the files it shows.
void SetupAdv::importClicked(int version)
{
    try {
        OpenImport(version, m_state, this);
        // Reached only when OpenImport returns normally; an exception skips it and is reported
        // along with the version.
        m_state.vehicleSelected = true;
    } catch (...) {
        ReportError(QStringLiteral("Error selecting import form"), OdovaError::current(), kLocation, version);
    }
}

void SetupAdv::closeClicked()
{
    try {
        // Nothing is saved here, since Set has already applied its change.
        accept();
    } catch (...) {
        tellUser(
            failureText(QStringLiteral("Error closing adv. setup form: "), QStringLiteral("-"), QString()));
    }
}

} // namespace odova
