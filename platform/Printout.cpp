// SPDX-License-Identifier: GPL-3.0-or-later
#include "Printout.h"

#include "PrintMessages.h"

#include <memory>

namespace platform {

// Gathers the notice of a page that was taken, or the words for a PrinterError, into one string
// that is shown once at the end; while it stays empty no box appears.
void runPrintout(Platform &platform, QWidget *parent, const QString &title,
                 const std::function<void(Printer &)> &compose)
{
    std::unique_ptr<Printer> printer;
    QString message;
    try {
        printer = platform.printers.open();
        compose(*printer);
        message = printer->notice();
    } catch (const PrinterError &error) {
        // Still null when open() itself threw: there is then no page to abandon.
        if (printer) {
            try {
                printer->killDoc();
            } catch (const PrinterError &) {
                // The page is lost either way; the user hears about it below.
            }
        }
        message = error.message().isEmpty() ? printMessages::printerProblem() : error.message();
    }
    if (!message.isEmpty())
        platform.messages.show(parent, message, title, MessageButtons::Ok);
}

} // namespace platform
