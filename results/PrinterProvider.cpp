/*
 * Supplies a printer provider with no printer behind it: the caller owns the object it gets, and
 * open() reports by throwing platform::PrinterError, not by returning null.
 */
#include "PrinterProvider.h"

namespace results {

namespace {

class UnavailablePrinters final : public platform::PrinterProvider
{
public:
    std::unique_ptr<platform::Printer> open() override
    {
        throw platform::PrinterError("printing is not available in this build");
    }
};

} // namespace

std::unique_ptr<platform::PrinterProvider> makeSystemPrinterProvider()
{
    return std::make_unique<UnavailablePrinters>();
}

} // namespace results
