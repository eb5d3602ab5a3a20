// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// What every printout draws on: a page in twips from the top left corner of
// the printable area, with a current font. The first output starts the print
// job; a job that cannot start, or is cancelled, throws OdovaError 482.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Size of the printable area.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    // The font. A name or size the printer does not take is refused (false)
    // and the font stays as it was.
    virtual QString fontName() const = 0;
    virtual bool setFontName(const QString& name) = 0;
    virtual double fontSize() const = 0;
    virtual bool setFontSize(double points) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setUnderline(bool underline) = 0;

    virtual int textWidth(const QString& text) = 0;
    // The height of one printed line of the current font.
    virtual int textHeight() = 0;

    // Text with its top at y.
    virtual void drawText(int x, int y, const QString& text) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // A box filled black between two corners.
    virtual void fillBox(int x1, int y1, int x2, int y2) = 0;
    virtual void newPage() = 0;
    // Sends the pages of the job to the printer; nothing when no job is open.
    virtual void endJob() = 0;
};

// Throws the printer error (482) with its platform text.
[[noreturn]] void throwPrinterError();

} // namespace odova
