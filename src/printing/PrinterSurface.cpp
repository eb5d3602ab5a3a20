// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrinterSurface.h"

#include "printing/FontSubstitute.h"

#include <QFontDatabase>
#include <QPrinter>
#include <cmath>

namespace odova {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
// Lines a quarter point wide: thin, yet seen on paper and on screen.
constexpr double kLineWidth = 5;

} // namespace

PrinterSurface::PrinterSurface(QPrinter& printer) : m_printer(printer)
{
    m_name = defaultFontName();
    m_font.setFamily(m_name);
    // Measured and drawn at the same size, the hinting of screen fonts has no
    // say; without shaping (ligatures, kerning) text is measured by its
    // characters. Neither changes the look of the texts printed here.
    m_font.setHintingPreference(QFont::PreferNoHinting);
    m_font.setStyleStrategy(QFont::PreferNoShaping);
    m_font.setKerning(false);
    fontChanged();
}

PrinterSurface::~PrinterSurface()
{
    // Closing the painter still uses the printer, which must therefore outlive this surface.
    if (m_painter.isActive())
        m_painter.end();
}

QString PrinterSurface::defaultFontName()
{
    for (const QString& family :
         {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), QStringLiteral("DejaVu Sans")})
        if (QFontDatabase::hasFamily(family))
            return family;
    // With no font families at all this is an empty string.
    return QFontDatabase::families().value(0);
}

int PrinterSurface::pageWidth() const
{
    const QRectF area = m_printer.pageRect(QPrinter::DevicePixel);
    // Device pixels become twips: 4800 pixels at 600 per inch are 8 inches, or 11520 twips.
    return int(std::lround(area.width() * kTwipsPerInch / m_printer.resolution()));
}

int PrinterSurface::pageHeight() const
{
    const QRectF area = m_printer.pageRect(QPrinter::DevicePixel);
    return int(std::lround(area.height() * kTwipsPerInch / m_printer.resolution()));
}

// A family that is not installed prints in its metric-compatible substitute
// under its own name, so the settings keep the name chosen.
bool PrinterSurface::setFontName(const QString& name)
{
    const QString family = installedFamily(name);
    if (family.isEmpty())
        return false;
    m_name = name;
    m_font.setFamily(family);
    fontChanged();
    return true;
}

bool PrinterSurface::setFontSize(double points)
{
    // Outline fonts take any size.
    if (points <= 0)
        return false;
    // Setting the same size again must not throw away the cached measurements.
    if (points == m_points)
        return true;
    m_points = points;
    fontChanged();
    return true;
}

void PrinterSurface::setBold(bool bold)
{
    if (m_font.bold() == bold)
        return;
    m_font.setBold(bold);
    fontChanged();
}

void PrinterSurface::setUnderline(bool underline)
{
    if (m_font.underline() == underline)
        return;
    m_font.setUnderline(underline);
    fontChanged();
}

// Without shaping a text is as wide as its characters' advances together,
// which are measured once per font: far cheaper than laying out the text.
int PrinterSurface::textWidth(const QString& text)
{
    qreal width = 0;
    for (const QChar character : text) {
        // Surrogate pairs and combining marks have no width of their own per character, so the
        // whole text is measured at once and the sum so far is dropped.
        if (character.isSurrogate() || character.isMark())
            return int(std::lround(metrics().horizontalAdvance(text)));
        auto known = m_advances.constFind(character.unicode());
        if (known == m_advances.constEnd())
            known = m_advances.insert(character.unicode(), metrics().horizontalAdvance(character));
        width += *known;
    }
    // Rounding waits for the full sum: three characters of 100.4 give 301, where rounding each
    // would give 300.
    return int(std::lround(width));
}

int PrinterSurface::textHeight()
{
    return int(std::lround(metrics().height()));
}

void PrinterSurface::drawText(int x, int y, const QString& text)
{
    begin();
    // This check must follow begin(), which marks the font stale because a newly begun painter
    // does not have it yet.
    if (m_painterFontStale) {
        m_painter.setFont(m_font);
        m_painterFontStale = false;
    }
    // QPainter places text by its baseline, so the ascent is added to the top: y 1000 with an
    // ascent of 190 draws at 1190.
    m_painter.drawText(QPointF(x, y + metrics().ascent()), text);
}

void PrinterSurface::drawLine(int x1, int y1, int x2, int y2)
{
    begin();
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PrinterSurface::fillBox(int x1, int y1, int x2, int y2)
{
    begin();
    // Normalizing lets the two corners come in either order.
    m_painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), Qt::black);
}

void PrinterSurface::newPage()
{
    // As the first call of a job this opens page one and leaves it blank.
    begin();
    if (!m_printer.newPage())
        throwPrinterError();
}

void PrinterSurface::endJob()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PrinterSurface::begin()
{
    if (m_painter.isActive())
        return;
    if (!m_painter.begin(&m_printer))
        throwPrinterError();
    // At 600 pixels per inch the scale is 600 / 1440, so 1440 units cover one inch. A painter
    // loses its scale and pen between jobs, hence the setup here each time.
    const double scale = m_printer.resolution() / kTwipsPerInch;
    m_painter.scale(scale, scale);
    m_painter.setPen(QPen(Qt::black, kLineWidth));
    m_painterFontStale = true;
}

const QFontMetricsF& PrinterSurface::metrics()
{
    // The reference returned holds only until the next font change.
    if (!m_metrics)
        m_metrics.emplace(m_font, &m_printer);
    return *m_metrics;
}

void PrinterSurface::fontChanged()
{
    // One font pixel is one twip under the painter's scale: 10 points become 200. The lower bound
    // of 1 is there because Qt refuses a pixel size of 0, which tiny sizes would round to.
    m_font.setPixelSize(std::max(1, int(std::lround(m_points * kTwipsPerPoint))));
    m_metrics.reset();
    m_advances.clear();
    m_painterFontStale = true;
}

} // namespace odova
