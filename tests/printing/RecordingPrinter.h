// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "printing/PrinterChoice.h"
#include "printing/RecordingSurface.h"

#include <QString>

namespace odova::test {

// Makes a recording surface under a printer name the program's printer
// while alive ("None": no printer).
class RecordingPrinter {
public:
    explicit RecordingPrinter(const QString& name = "Test Printer")
        : m_choice(std::make_unique<RecordingSurface>(), name)
    {
        PrinterChoice::setCurrent(&m_choice);
    }
    ~RecordingPrinter() { PrinterChoice::setCurrent(nullptr); }
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    RecordingSurface& surface() { return static_cast<RecordingSurface&>(m_choice.surface()); }

private:
    PrinterChoice m_choice;
};

} // namespace odova::test
