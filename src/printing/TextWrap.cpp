// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/TextWrap.h"

namespace odova {

namespace {

bool isBreak(QChar character)
{
    return character == u' ' || character == u'-';
}

// The first index from `start` whose character makes the line overflow,
// given that the whole rest overflows. Widths grow with the length, so a
// binary search measures a few prefixes instead of one per character.
qsizetype firstOverflow(const QString& text, qsizetype start, int available,
                        const std::function<int(const QString&)>& width)
{
    qsizetype low = start;
    qsizetype high = text.size() - 1;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (width(text.mid(start, middle - start + 1)) > available)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

QStringList wrapText(const QString& text, int available, const std::function<int(const QString&)>& width,
                     int maxLines)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && lines.size() < maxLines) {
        const QString rest = text.mid(start);
        if (width(rest) <= available) {
            lines << rest;
            break;
        }
        const qsizetype overflow = firstOverflow(text, start, available, width);
        qsizetype breakAt = overflow;
        while (breakAt > start && !isBreak(text.at(breakAt)))
            --breakAt;
        if (breakAt > start) {
            lines << text.mid(start, breakAt - start);
            start = breakAt + 1;
        } else {
            // A character wider than the column still takes a line of its own.
            const qsizetype end = std::max(overflow, start + 1);
            lines << text.mid(start, end - start);
            start = end;
        }
    }
    return lines;
}

} // namespace odova
