#include "core/ui/MessageBoxPresenter.h"
#include "graphs/GraphsProgram.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Odova"));
    QApplication::setApplicationVersion(QStringLiteral("6.0"));
    // The main program's desktop entry: the graphs windows belong to it on the desktop.
    QApplication::setDesktopFileName(QStringLiteral(ODOVA_APP_ID));
    odova::installMessageBoxPresenter();
    return odova::runGraphsProgram(app);
}
