// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/MessageService.h"

#include <cstdio>

namespace odova {

namespace {
MessageService::Responder& installed()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static MessageService::Responder responder;
    return responder;
}
} // namespace

int MessageService::show(const QString& text, int style, const QString& caption)
{
    if (installed())
        return installed()(text, style, caption);
    std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
    return defaultAnswer(style);
}

void MessageService::setResponder(Responder responder)
{
    // An empty responder brings back the standard error fallback of show().
    installed() = std::move(responder);
}

MessageService::Responder MessageService::responder()
{
    return installed();
}

int MessageService::defaultAnswer(int style)
{
    // The low three bits hold the buttons: 36 gives 4, so Yes; 33 gives 1, so Ok.
    const int buttons = style & 7;
    return (buttons == 3 || buttons == 4) ? Yes : Ok;
}

} // namespace odova
