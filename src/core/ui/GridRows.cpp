#include "core/ui/GridRows.h"

#include <QHeaderView>
#include <QTableView>

namespace odova {

namespace {
constexpr int kRowPadding = 6;
}

void fitRowsToFont(QTableView& grid)
{
    grid.verticalHeader()->setMinimumSectionSize(0);
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + kRowPadding);
}

} // namespace odova
