/*
 * Routes dialogs through one shared runner, with exec() as fallback.
 */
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
