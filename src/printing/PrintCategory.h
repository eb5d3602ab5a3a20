#pragma once

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace odova {

struct AppState;

// What the "Print..." command needs of the main window.
struct CategoryPrintLink {
    QWidget* window = nullptr; // the print setup window opens over it
    int gridRows = 0;          // the rows the main grid offers
    // A derived Fuel cell (columns 7 to 9) as the grid shows it.
    std::function<QString(int row, int column, QDate today)> derivedText;
};

// The "Print..." command: a pending edit is stored, the print setup window
// decides, and the current category is printed on the chosen printer.
void PrintCategory(AppState& state, const CategoryPrintLink& link);

} // namespace odova
