#pragma once

#include "Printer.h"

#include <memory>

namespace platform {

// The system's default printer through Qt Print Support, looked up at each open().
std::unique_ptr<PrinterProvider> makeQtPrinterProvider();

} // namespace platform
