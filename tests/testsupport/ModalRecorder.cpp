// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/ModalRecorder.h"

#include "core/ui/ModalWindow.h"

namespace odova::test {

ModalRecorder::ModalRecorder()
{
    setModalRunner([this](QDialog& dialog) {
        m_opened << dialog.objectName();
        dialog.show();
        // A window without a driver yields an empty function, which tests false, so it is only
        // shown and hidden.
        if (const auto driver = m_drivers.value(dialog.objectName()))
            driver(dialog);
        dialog.hide();
        // The result is whatever the driver set, for example through accept().
        return dialog.result();
    });
}

ModalRecorder::~ModalRecorder()
{
    setModalRunner({});
}

} // namespace odova::test
