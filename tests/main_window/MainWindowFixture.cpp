#include "MainWindowFixture.h"

#include "core/Regional.h"
#include "core/SettingsFiles.h"
#include "main_window/CategoryGrid.h"

#include <QLineEdit>
#include <QTest>

namespace odova::test {

MainWindowFixture::MainWindowFixture(int category, const QMap<int, QString>& entries)
{
    RegionalSettings::setCurrent(RegionalSettings::fromLocale(QLocale("en_US")));
    state.settings.setEntry(entry::BaseName, "CAR");
    state.settings.setEntry(entry::VehicleName, "My Car");
    state.settings.setEntry(entry::StartReading, "12000");
    state.settings.setEntry(entry::VehicleType, "Mile");
    for (auto it = entries.begin(); it != entries.end(); ++it)
        state.settings.setEntry(it.key(), it.value());
    LoadColumnWidths(state);
    window = std::make_unique<MainWindow>(state);
    window->show();
    state.currentCategory = category;
    window->SetWindow();
}

MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::select(int row, int column)
{
    CategoryGrid* grid = window->grid();
    grid->setCurrentIndex(grid->model()->index(row - 1, column - 1));
}

void MainWindowFixture::type(int row, int column, const QString& text, bool commit)
{
    CategoryGrid* grid = window->grid();
    select(row, column);
    auto editor = [grid]() -> QWidget* {
        for (QLineEdit* line : grid->findChildren<QLineEdit*>())
            if (line->isVisible())
                return line;
        return grid;
    };
    for (const QChar c : text)
        QTest::keyClicks(editor(), QString(c));
    if (commit && grid->isEditing()) {
        QTest::keyClick(editor(), Qt::Key_Return);
        // The grid commits an edit ended with Enter from its event loop.
        QTRY_VERIFY(!grid->isEditing());
    }
}

QString MainWindowFixture::shown(int row, int column, int role) const
{
    const QAbstractItemModel* model = window->grid()->model();
    return model->data(model->index(row - 1, column - 1), role).toString();
}

} // namespace odova::test
