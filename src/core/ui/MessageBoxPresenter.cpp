// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/MessageBoxPresenter.h"

#include "core/MessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace odova {

namespace {

// Shows the message service's messages in a QMessageBox and turns the button clicked into the
// service's answer number. One style number carries both choices, the buttons in its low three
// bits and the icon in the next three: 36 is 32 + 4, a question with Yes and No. The caller is
// held in the box's own event loop until it closes.
struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// The order matters to showMessageBox: the first button becomes the default, and the last one's
// answer stands for a box closed without a button.
QList<ButtonAnswer> buttonsOf(int style)
{
    using B = QMessageBox;
    switch (style & 7) {
    case 1:
        return {{B::Ok, MessageService::Ok}, {B::Cancel, MessageService::Cancel}};
    case 2:
        return {{B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}};
    case 3:
        return {
            {B::Yes, MessageService::Yes}, {B::No, MessageService::No}, {B::Cancel, MessageService::Cancel}};
    case 4:
        return {{B::Yes, MessageService::Yes}, {B::No, MessageService::No}};
    case 5:
        return {{B::Retry, 4}, {B::Cancel, MessageService::Cancel}};
    default:
        return {{B::Ok, MessageService::Ok}};
    }
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

// The caption is measured here, so the box must already have its window title.
void widenForCaption(QMessageBox& box)
{
    // QMessageBox sizes itself by its text alone; a short text would cut the
    // caption in the title bar. Room is kept for the title bar's buttons.
    constexpr int kTitleBarButtons = 120;
    const int captionWidth =
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle());
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // An empty row of no height below the others, spanning every column, forces the width: a
    // caption of 300 pixels keeps the grid at least 420 wide. The layout takes ownership of the
    // spacer.
    grid->addItem(
        new QSpacerItem(captionWidth + kTitleBarButtons, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

namespace {

int showMessageBox(const QString& text, int style, const QString& caption)
{
    QMessageBox box(iconOf(style), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    const QList<ButtonAnswer> buttons = buttonsOf(style);
    for (const ButtonAnswer& b : buttons)
        box.addButton(b.button);
    box.setDefaultButton(buttons.first().button);
    widenForCaption(box);
    // For standard buttons exec() returns the button's own value, which the loop below looks up in
    // the same list.
    const auto clicked = QMessageBox::StandardButton(box.exec());
    for (const ButtonAnswer& b : buttons)
        if (b.button == clicked)
            return b.answer;
    // Closed without a button: the box's cancelling answer, else its first.
    return buttons.size() > 1 ? buttons.last().answer : buttons.first().answer;
}

} // namespace

void installMessageBoxPresenter()
{
    MessageService::setResponder(showMessageBox);
}

} // namespace odova
