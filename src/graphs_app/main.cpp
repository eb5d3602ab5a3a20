#include "core/ui/MessageBoxPresenter.h"
#include "graphs/GraphsProgram.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Odova"));
    QApplication::setApplicationVersion(QStringLiteral("6.0"));
    odova::installMessageBoxPresenter();
    return odova::runGraphsProgram(app);
}
