// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace odova::test {

// A window's control by its object name (a button unless told).
template <typename T = QPushButton> T* child(QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}

// Clicks a button of a window, as the user would.
inline void click(QWidget* window, const QString& name)
{
    child(window, name)->click();
}

// Types text into a text box of a window, key by key.
inline void setBox(QWidget* window, const QString& name, const QString& text)
{
    QTest::keyClicks(child<QLineEdit>(window, name), text);
}

} // namespace odova::test
