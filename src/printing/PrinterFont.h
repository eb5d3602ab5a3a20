// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

class QWidget;

namespace odova {

class PrintSurface;
class Settings;

// Entry 66 within the sizes the program prints in: above 0 and below 6
// becomes "6"; 0, empty, negative or above 30 becomes "10".
QString limitedFontSize(const QString& size);

// "Arial, 10 Pt.": the caption of a font button, from entries 65 and 66.
QString fontCaption(const Settings& settings);

// How the message about a refused size names the size used instead.
enum class SizeFallbackWording { DefaultFontSize, PrintersDefaultFontSize };

// Gives the printer the font of entries 65 (empty: "Arial") and 66 (within
// its limits). A name or size the printer refuses is told to the user and
// replaced in the entry by the printer's own.
void applyPrinterFont(Settings& settings, PrintSurface& surface, SizeFallbackWording wording);

// The font dialog, preset with entries 65 and 66. The size chosen is held
// within 6 to 30 with a message (above 30 becomes 10); the entries and the
// printer take the font. False when the dialog is cancelled.
bool choosePrinterFont(Settings& settings, PrintSurface& surface, QWidget* parent);

// Sets the size of the printer font, reporting a size the printer refuses
// (the printout goes on in the size it had).
void SetPrinterFont(PrintSurface& surface, double size, bool bold);

} // namespace odova
