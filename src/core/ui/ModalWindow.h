// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <functional>

class QDialog;

namespace odova {

// Every modal window of the program opens through here, so tests can drive
// a window's handlers instead of waiting in its event loop.
using ModalRunner = std::function<int(QDialog& dialog)>;

int openModal(QDialog& dialog);
// Replaces how modal windows open; an empty runner restores exec().
void setModalRunner(ModalRunner runner);

} // namespace odova
