// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgramVariant.h"
#include "WorkingWindow.h"

#include <memory>

namespace platform {
class PrinterProvider;
}

namespace shell {

// The whole of a program's main(): the application in Italian, the machine's platform,
// the background window, and the event loop until the last window closes.
int runProgram(int argc, char *argv[], const ProgramVariant &variant, const WorkingWindowFactory &working,
               std::unique_ptr<platform::PrinterProvider> printers);

// What every program sets on its application before the first window, after the font
// substitutes: its name, the style and Qt's own texts in Italian.
void prepareApplication(const ProgramVariant &variant);

// Qt's own texts (Yes, No, the standard dialogs) in Italian; false when they are missing.
bool loadItalianTranslations();

} // namespace shell
