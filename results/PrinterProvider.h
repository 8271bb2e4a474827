#pragma once

#include "platform/Printer.h"

#include <memory>

namespace results {

// The machine's printer for the printouts of every program.
std::unique_ptr<platform::PrinterProvider> makeSystemPrinterProvider();

} // namespace results
