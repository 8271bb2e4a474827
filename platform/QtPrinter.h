// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageDrawing.h"
#include "PdfFile.h"
#include "Printer.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {

// Asked for a PDF file when no printer can take the page; the argument is the dialog's title,
// which says why. An empty answer means cancel.
using PdfFileQuestion = std::function<QString(const QString &title)>;

// How long a page may take from the print button to what the teacher is told, at most.
constexpr int printBoundMs = 3500;

// The system's default printer (the default queue, else the first), looked up when a page is
// done; one job per page. With no printer, or a print service that does not answer, the page
// can go into a PDF file that askForFile names. While the print service is asked, on a thread
// of its own, the windows paint, take no input and keep any close asked for until the teacher
// has been told what became of the page.
std::unique_ptr<PrinterProvider> makeQtPrinterProvider(PdfFileQuestion askForFile);
std::unique_ptr<PrinterProvider> makeQtPrinterProvider();

} // namespace platform
