// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <functional>

namespace odova {

// Every message box of both programs goes through here: text, style and
// caption in, the answer out. Tests install a responder so no real dialog
// ever waits for a click.
class MessageService {
public:
    // Style numbers: buttons plus icon.
    enum Style {
        OkOnly = 0,
        OkCancel = 1,
        YesNo = 4,
        Critical = 16,
        Question = 32,
        Exclamation = 48,
        OkCancelQuestion = 33,
        YesNoQuestion = 36,
        YesNoExclamation = 52,
    };
    enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    using Responder = std::function<int(const QString& text, int style, const QString& caption)>;

    static int show(const QString& text, int style, const QString& caption);
    // The programs install the real message box here at start; tests install
    // a scripted responder. With none installed the text goes to standard
    // error and the box's first button is the answer.
    static void setResponder(Responder responder);
    static Responder responder();

    // The answer of the first button of a style (OK or Yes).
    static int defaultAnswer(int style);
};

} // namespace odova
