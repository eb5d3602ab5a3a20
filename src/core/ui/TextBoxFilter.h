// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

namespace odova {

// Passes every character that reaches a text box, typed or pasted, through
// a key rule: the rule returns the character's code, another code, or 0 to
// drop it. A failing rule is reported with the box's message and the
// character is dropped.
class TextBoxFilter : public QValidator {
    Q_OBJECT
public:
    using Rule = std::function<int(int code)>;

    TextBoxFilter(QLineEdit* box, Rule rule, QString errorMessage);

    State validate(QString& input, int& pos) const override;

private:
    Rule m_rule;
    QString m_errorMessage;
};

} // namespace odova
