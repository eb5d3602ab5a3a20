// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "printing/PrintSurface.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <optional>

class QPrinter;

namespace odova {

// The surface of a real printer (or PDF file): a painter on the printer,
// scaled so that one unit is one twip. The painter begins with the first
// output, so the font can be set and measured while no job is open.
class PrinterSurface : public PrintSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    // The font a printer starts with: the desktop's general font.
    static QString defaultFontName();
    // The font texts are drawn in, in twips.
    const QFont& font() const { return m_font; }

    int pageWidth() const override;
    int pageHeight() const override;
    QString fontName() const override { return m_name; }
    bool setFontName(const QString& name) override;
    double fontSize() const override { return m_points; }
    bool setFontSize(double points) override;
    void setBold(bool bold) override;
    void setUnderline(bool underline) override;
    int textWidth(const QString& text) override;
    int textHeight() override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void fillBox(int x1, int y1, int x2, int y2) override;
    void newPage() override;
    void endJob() override;

private:
    void begin();
    const QFontMetricsF& metrics();
    void fontChanged();

    QPrinter& m_printer;
    QPainter m_painter;
    QString m_name; // the family asked for; m_font holds the one installed
    QFont m_font;
    double m_points = 10;
    // Measuring and setting a font cost more than drawing a short text, so
    // both wait for a change of the font.
    std::optional<QFontMetricsF> m_metrics;
    bool m_painterFontStale = true;
    QHash<char16_t, qreal> m_advances;
};

} // namespace odova
