// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "DrawnCaptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

namespace odova::test {

namespace {

// Measures each text a window draws, so that a test can tell whether it is cut. visibleCaptions
// walks the window's child widgets, picks the room and need helpers by the kind of widget, and
// hands both results to caption, which moves the room into window coordinates and adds the part of
// the widget its parents leave visible. clipping then works on the stored numbers alone, while
// describe still reads the widget through its guarded pointer. The numbers are those of the moment
// of the call, so the window has to be laid out first.
QRect inWindow(const QWidget& widget, const QWidget& window, const QRect& rect)
{
    return rect.translated(widget.mapTo(&window, QPoint(0, 0)));
}

// The text as drawn: an access-key marker "&" is not shown, "&&" shows "&".
QString shownText(QString text)
{
    // The order matters: "&&" is parked as \x01 before the single markers go, so "Save && E&xit"
    // becomes "Save & Exit" and not "Save  Exit".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Text width and line height in the widget's font.
QSize lineNeeds(const QWidget& widget, const QString& text)
{
    return QSize(widget.fontMetrics().horizontalAdvance(text), widget.fontMetrics().height());
}

// Rebuilds by hand the option a button gives its style for painting, because initStyleOption is
// protected in Qt's button classes.
QStyleOptionButton buttonOption(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

QRect buttonRoom(const QAbstractButton& button)
{
    const QStyleOptionButton option = buttonOption(button);
    // A button that is neither a check box nor a radio button is measured as a push button.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(contents, &option, &button);
}

// The label's text rectangle as QLabel lays it out: inside the frame and
// margin, less the indent on the side the text is aligned to.
QRect labelRoom(const QLabel& label)
{
    const int margin = label.margin();
    // contentsRect already leaves out the frame, so only the margin is taken off here: with a
    // margin of 2, 100x20 becomes 96x16.
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    // A negative indent means automatic: half the width of "x" for a label with a frame, none for
    // one without, which then skips the block below.
    if (indent < 0 && label.frameWidth())
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        // In a right-to-left layout a left alignment is drawn on the right, so the indent has to
        // follow the visual side. Centred text has none of the four flags and keeps its full room.
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

bool isRichText(const QLabel& label)
{
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// The room is passed in because the height of wrapped text depends on the width it may use. Rich
// text is measured by a document, plain text by the font.
QSize labelNeeds(const QLabel& label, const QRect& room)
{
    if (isRichText(label)) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        // The document's default margin would otherwise be counted as part of the text's need.
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(room.width());
        // Fractions round up, so a width of 40.2 needs 41 pixels. idealWidth gives the width the
        // lines use, not the text width set above.
        return QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
    }
    // QLabel treats "&" as an access-key marker only when the label has a buddy; otherwise the
    // character is drawn and must be measured.
    const QString text = label.buddy() ? shownText(label.text()) : label.text();
    if (!label.wordWrap() && !text.contains(QLatin1Char('\n')))
        return lineNeeds(label, text);
    // The very tall rectangle leaves the height open, so only the room's width shapes the lines.
    return label.fontMetrics()
        .boundingRect(QRect(0, 0, room.width(), 1 << 20), label.wordWrap() ? Qt::TextWordWrap : 0, text)
        .size();
}

DrawnCaption caption(QWidget& widget, QWidget& window, const QString& text, const QRect& room,
                     const QSize& needed)
{
    // The values follow the order of DrawnCaption's fields. The text keeps its "&" markers,
    // although the needed size was measured without them.
    return DrawnCaption{&widget,
                        text,
                        inWindow(widget, window, room),
                        needed,
                        visiblePart(widget, window),
                        widget.font().bold() || widget.font().weight() >= QFont::DemiBold};
}

} // namespace

// Starts from the widget's own rectangle and cuts it by each ancestor's, the window's included. A
// widget 100 wide at x 250 in a parent 300 wide keeps 50. Siblings lying on top are not
// considered.
QRect visiblePart(const QWidget& widget, const QWidget& window)
{
    QRect visible = inWindow(widget, window, widget.rect());
    for (const QWidget* part = &widget; part != &window && part->parentWidget(); part = part->parentWidget())
        visible &= inWindow(*part->parentWidget(), window, part->parentWidget()->rect());
    return visible;
}

QString DrawnCaption::clipping() const
{
    if (room.width() < needed.width() || room.height() < needed.height())
        return QStringLiteral("needs %1x%2, has %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    // The text is centred or aligned in its room: what shows of the room is
    // what shows of the text, as long as the needed part of it shows.
    const QRect shown = room & visible;
    // A room 100 wide that is cut to 70 still passes a text needing 60, but fails one needing 80.
    if (shown.width() < needed.width() || shown.height() < needed.height())
        return QStringLiteral("cut by its parents to %1x%2").arg(shown.width()).arg(shown.height());
    return QString();
}

QString DrawnCaption::describe() const
{
    // One arg call with three values fills the places in a single pass, so a "%1" inside the
    // caption text stays as it is.
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(widget ? QLatin1String(widget->metaObject()->className()) : QLatin1String("(gone)"),
             widget ? widget->objectName() : QString(), text);
}

QList<DrawnCaption> visibleCaptions(QWidget& window)
{
    QList<DrawnCaption> captions;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo drops widgets on hidden pages. The second test drops dialogs and other
        // windows that are children only in the object tree, and everything inside them.
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            captions << caption(*button, window, button->text(), buttonRoom(*button),
                                lineNeeds(*button, shownText(button->text())));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QRect room = labelRoom(*label);
            captions << caption(*label, window, label->text(), room, labelNeeds(*label, room));
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            if (box->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.textAlignment = Qt::Alignment(box->alignment());
            // The style sizes the title's rectangle to the text; the box may cut it.
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // The need is the title's full size and the room is what the box leaves of it, so a
            // title 120 wide with 100 inside the box is reported as too wide.
            captions << caption(*box, window, box->title(), title & box->rect(), title.size());
        }
    }
    return captions;
}

} // namespace odova::test
