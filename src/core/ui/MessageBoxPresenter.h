#pragma once

namespace odova {

// Installs the real message box as the program's message service.
void installMessageBoxPresenter();

} // namespace odova
