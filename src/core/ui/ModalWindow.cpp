// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/ModalWindow.h"

#include <QDialog>

namespace odova {

namespace {
ModalRunner& installed()
{
    // Created at first use, empty until set.
    static ModalRunner runner;
    return runner;
}
} // namespace

int openModal(QDialog& dialog)
{
    if (installed())
        return installed()(dialog);
    return dialog.exec();
}

void setModalRunner(ModalRunner runner)
{
    installed() = std::move(runner);
}

} // namespace odova
