#include "QtPrinter.h"

namespace platform {

namespace {

class UnavailablePrinters final : public PrinterProvider
{
public:
    std::unique_ptr<Printer> open() override { throw PrinterError("printing is not available in this build"); }
};

} // namespace

std::unique_ptr<PrinterProvider> makeQtPrinterProvider()
{
    return std::make_unique<UnavailablePrinters>();
}

} // namespace platform
