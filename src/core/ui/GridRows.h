#pragma once

class QTableView;

namespace odova {

// Makes a grid's rows as high as its font needs, with a little room around
// the text; call again after the font changes.
void fitRowsToFont(QTableView& grid);

} // namespace odova
