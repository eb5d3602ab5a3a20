// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrinterFont.h"

#include "core/ErrorReport.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Settings.h"
#include "core/ui/ModalWindow.h"
#include "printing/FontSubstitute.h"
#include "printing/PrintSurface.h"

#include <QFontDatabase>
#include <QFontDialog>

namespace odova {

namespace {

// Keeps the printer font in the settings and on the print surface in step. applyPrinterFont()
// takes the stored font to the surface and writes back what the surface has where it is refused;
// choosePrinterFont() takes a font from a dialog to both. Either way a positive size below 6
// points becomes 6, and one above 30 becomes the default size. SetPrinterFont() changes the
// surface alone and leaves the settings as they are.
constexpr double kSmallest = 6;
constexpr double kLargest = 30;

// The family's plain style by its own name ("Book", "Regular"): preset with
// none, the dialog shows the first style it lists, often an italic one.
QString uprightStyle(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    // The order is a preference: a family with both "Regular" and "Book" gives "Regular". With
    // none of these the result is empty and no style is preset.
    for (const char* plain : {"Regular", "Book", "Normal", "Roman", "Medium"})
        if (styles.contains(QLatin1String(plain)))
            return QLatin1String(plain);
    return QString();
}

} // namespace

// A size of 4 gives 6, while 0 and 36 give the default. A size within the limits comes back as the
// same text, so the entry is not reformatted.
QString limitedFontSize(const QString& size)
{
    const double points = leadingNumber(size);
    if (points > 0 && points < kSmallest)
        return plainNumber(kSmallest);
    if (points <= 0 || points > kLargest)
        return settingDefault(entry::PrinterFontSize);
    return size;
}

QString fontCaption(const Settings& settings)
{
    return settings.entry(entry::PrinterFontName) + QStringLiteral(", ") +
           settings.entry(entry::PrinterFontSize) + QStringLiteral(" Pt.");
}

void applyPrinterFont(Settings& settings, PrintSurface& surface, SizeFallbackWording wording)
{
    // Filled in first, so that the caption and the surface get a name to work with.
    if (settings.entry(entry::PrinterFontName).isEmpty())
        settings.setEntry(entry::PrinterFontName, settingDefault(entry::PrinterFontName));
    const QString name = settings.entry(entry::PrinterFontName);
    if (!surface.setFontName(name)) {
        tellUser(
            QStringLiteral("The currently selected font (") + name +
            QStringLiteral(") is incompatible with the currently selected printer.  Will use the printer's "
                           "default font instead (") +
            surface.fontName() + QStringLiteral(")."));
        // A refusal leaves the surface's font as it was, so storing its name makes the settings
        // match what will be printed.
        settings.setEntry(entry::PrinterFontName, surface.fontName());
    }
    // Corrected before the surface is asked, so an entry outside the limits is replaced without a
    // message.
    settings.setEntry(entry::PrinterFontSize, limitedFontSize(settings.entry(entry::PrinterFontSize)));
    const QString size = settings.entry(entry::PrinterFontSize);
    if (!surface.setFontSize(leadingNumber(size))) {
        const QString fallback = wording == SizeFallbackWording::DefaultFontSize
                                     ? QStringLiteral("Will use the default font size instead (")
                                     : QStringLiteral("Will use the printer's default font size instead (");
        tellUser(
            QStringLiteral("The currently selected font size (") + size +
            QStringLiteral(") is incompatible with the currently selected printer and/or printer font.  ") +
            fallback + plainNumber(surface.fontSize()) + QStringLiteral(")."));
        settings.setEntry(entry::PrinterFontSize, plainNumber(surface.fontSize()));
    }
}

bool choosePrinterFont(Settings& settings, PrintSurface& surface, QWidget* parent)
{
    // Happens before the dialog opens, so an open job is sent even if the user then cancels.
    surface.endJob();
    QFont preset(installedFamily(settings.entry(entry::PrinterFontName)));
    preset.setStyleName(uprightStyle(preset.family()));
    const double presetSize = leadingNumber(settings.entry(entry::PrinterFontSize));
    // Qt takes only sizes above zero; otherwise the preset keeps the default size of QFont.
    if (presetSize > 0)
        preset.setPointSizeF(presetSize);
    QFontDialog dialog(preset, parent);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    if (openModal(dialog) != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    // A font measured in pixels reports -1 here and so ends up at 6 points.
    double size = chosen.pointSizeF();
    if (size < kSmallest) {
        tellUser(QStringLiteral("Minimum font size for Odova is 6 point"));
        size = kSmallest;
    } else if (size > kLargest) {
        tellUser(QStringLiteral("Maximum font size for Odova is 30 point"));
        // As in limitedFontSize(), too large a size goes to the default and not to 30.
        size = settingDefaultNumber(entry::PrinterFontSize);
    }
    settings.setEntry(entry::PrinterFontName, chosen.family());
    settings.setEntry(entry::PrinterFontSize, plainNumber(size));
    // A refusal is not reported at this point; the surface keeps its font, and the next
    // applyPrinterFont() meets the same refusal and tells the user.
    surface.setFontName(chosen.family());
    surface.setFontSize(size);
    return true;
}

// Underlining is switched off on each call, so a caller that wants it must set it afterwards. A
// refused size is reported, and the surface stays at its former size.
void SetPrinterFont(PrintSurface& surface, double size, bool bold)
{
    surface.setBold(bold);
    surface.setUnderline(false);
    if (!surface.setFontSize(size))
        ReportError(
            QStringLiteral("Error setting printer font"),
            OdovaError(OdovaError::InvalidValue, QStringLiteral("The printer refuses this font size")), 1,
            int(size));
}

} // namespace odova
