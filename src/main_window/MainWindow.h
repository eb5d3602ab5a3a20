#pragma once

#include <QMainWindow>
#include <array>

class QAction;
class QFrame;
class QMenu;
class QPushButton;
class QTableView;

namespace odova {

struct AppState;

// The main window "Odova": one category table of the current vehicle in the
// grid, the category buttons above it and the command buttons below.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);

    // Brings the window into the state of the current vehicle and category.
    void SetWindow();
    // Applies one display state: caption, and which parts show or work.
    void WindowFeatures(const QString& caption, bool grid, bool top, bool analyze, bool print, bool bottom);
    // The "Exit" command: asks about unsaved edits, saves settings and
    // widths, ends the program.
    void ExitCommand();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createButtons();
    // Saves what the program keeps between runs; false when the user chose
    // to stay with unsaved edits.
    bool confirmAndSaveForExit();

    AppState& m_state;
    QTableView* m_grid = nullptr;
    QFrame* m_topBar = nullptr;
    QFrame* m_bottomBar = nullptr;
    std::array<QPushButton*, 9> m_topButtons{};
    std::array<QPushButton*, 5> m_bottomButtons{};
    QMenu* m_analyzeMenu = nullptr;
    QAction* m_printAction = nullptr;
    bool m_exiting = false;
};

} // namespace odova
