#include "printing/PrintCategory.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/Hourglass.h"
#include "core/ui/ModalWindow.h"
#include "printing/CategoryPrintout.h"
#include "printing/PrintSetup.h"
#include "printing/PrinterChoice.h"

namespace odova {

void PrintCategory(AppState& state, const CategoryPrintLink& link)
{
    if (state.commitPendingEdit)
        state.commitPendingEdit();
    const Settings& settings = state.settings;
    PrinterChoice::current().setDocument(
        {settings.entry(entry::VehicleName), categoryTitle(settings, state.currentCategory)});
    PrintSetup setup(state, PrintSetup::Form::Full, link.window);
    openModal(setup);
    if (!setup.printConfirmed())
        return;
    Hourglass hourglass;
    printCategoryTable(PrinterChoice::current().surface(), state, {link.gridRows, link.derivedText},
                       QDate::currentDate());
}

} // namespace odova
