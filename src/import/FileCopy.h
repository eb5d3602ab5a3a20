#pragma once

#include <QString>

namespace odova {

// Copies a file over another in one piece: the target is replaced only once
// the whole copy is on disk, so a failed copy leaves it as it was. Throws
// OdovaError when the source cannot be read or the target written.
void copyFileOver(const QString& source, const QString& target);

} // namespace odova
