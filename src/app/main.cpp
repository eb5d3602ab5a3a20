#include "core/ui/MessageBoxPresenter.h"
#include "main_window/StartUp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Odova"));
    QApplication::setApplicationVersion(QStringLiteral("6.0"));
    // The desktop entry's id, so the desktop shows the windows under its name and icon.
    QApplication::setDesktopFileName(QStringLiteral(ODOVA_APP_ID));
    odova::installMessageBoxPresenter();
    return odova::runMainProgram(app);
}
