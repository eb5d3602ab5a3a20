#pragma once

#include <QString>

namespace odova {

// The program's own help, "odova60.html" in the program's directory.
QString helpFilePath();

} // namespace odova
