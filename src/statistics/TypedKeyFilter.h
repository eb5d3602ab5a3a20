// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

namespace odova {

// Passes each character typed into a text box through a key rule and drops
// the keys it refuses (code 0); a key the rule replaces goes in as its
// replacement. Keys without a character are not filtered.
// A rule that fails reports the given message and lets the key pass.
class TypedKeyFilter : public QObject {
    Q_OBJECT
public:
    using Rule = std::function<int(int code)>;

    TypedKeyFilter(QLineEdit* box, Rule rule, QString failureMessage);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Rule m_rule;
    QString m_failureMessage;
};

} // namespace odova
