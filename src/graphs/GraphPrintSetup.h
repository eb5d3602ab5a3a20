// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace odova {

class GraphWindow;

// The print setup window "PrintSetup": the printer, chosen with the
// printer dialog behind "PrinterSUButton", black and white or colour, and
// "PrintButton", available while there is a printer.
class GraphPrintSetup : public QDialog {
    Q_OBJECT
public:
    explicit GraphPrintSetup(GraphWindow& window);

    void choosePrinter();
    void print();

private:
    void buildWidgets();
    void showPrinter();
    void place();

    GraphWindow& m_window;
    QPushButton* m_printer = nullptr;
    QRadioButton* m_colour = nullptr;
    QPushButton* m_print = nullptr;
};

} // namespace odova
