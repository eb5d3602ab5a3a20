// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "printing/PrintSurface.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace odova {

// A surface that records what is drawn instead of printing it, for checking
// layouts: a character is size x 10 twips wide and a line size x 20 high.
// Fonts it knows and sizes it refuses can be set.
class RecordingSurface : public PrintSurface {
public:
    struct Op {
        enum Kind { Text, Line, Box };
        Kind kind;
        int page;
        int x, y, x2, y2; // x2 and y2: the other end of a line or box
        QString text;
        QString font;
        double size;
        bool bold;
        bool underline;
    };

    static inline const QString kDefaultFont = QStringLiteral("Surface Sans");

    explicit RecordingSurface(int width = 10000, int height = 14000);

    void setKnownFonts(const QStringList& names) { m_knownFonts = names; }
    void setSizeRefusal(std::function<bool(double points)> refuses) { m_refusesSize = std::move(refuses); }
    // The next job fails to start, as a printer that is off line.
    void failNextStart() { m_failStart = true; }

    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    QString fontName() const override { return m_font; }
    bool setFontName(const QString& name) override;
    double fontSize() const override { return m_size; }
    bool setFontSize(double points) override;
    void setBold(bool bold) override { m_bold = bold; }
    void setUnderline(bool underline) override { m_underline = underline; }
    int textWidth(const QString& text) override;
    int textHeight() override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void fillBox(int x1, int y1, int x2, int y2) override;
    void newPage() override;
    void endJob() override;

    const std::vector<Op>& ops() const { return m_ops; }
    // Texts in the order drawn, of one page or of all (page 0).
    QStringList texts(int page = 0) const;
    const Op* findText(const QString& text) const;
    int pages() const { return m_page; }
    int jobsEnded() const { return m_jobsEnded; }
    bool jobOpen() const { return m_jobOpen; }

private:
    void startJobIfNeeded();
    void record(Op::Kind kind, int x, int y, int x2, int y2, const QString& text);

    int m_width;
    int m_height;
    QStringList m_knownFonts{kDefaultFont, QStringLiteral("Surface Serif")};
    std::function<bool(double)> m_refusesSize;
    QString m_font = kDefaultFont;
    double m_size = 10;
    bool m_bold = false;
    bool m_underline = false;
    bool m_failStart = false;
    bool m_jobOpen = false;
    int m_page = 0;
    int m_jobsEnded = 0;
    std::vector<Op> m_ops;
};

} // namespace odova
