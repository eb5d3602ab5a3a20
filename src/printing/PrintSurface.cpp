/*
 * Gives surfaces one place to raise the shared printer error.
 */
#include "printing/PrintSurface.h"

#include "core/OdovaError.h"

namespace odova {

void throwPrinterError()
{
    throw OdovaError(OdovaError::Printer);
}

} // namespace odova
