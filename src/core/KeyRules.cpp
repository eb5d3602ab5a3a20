/*
 * Screens character codes by refused ranges: 47 passes, 58 gives 0.
 */
#include "core/KeyRules.h"

namespace odova {

int filterDateKey(int code)
{
    const bool refused =
        (code >= 33 && code <= 44) || (code >= 58 && code <= 64) || (code >= 91 && code <= 96) || code > 122;
    return refused ? 0 : code;
}

} // namespace odova
