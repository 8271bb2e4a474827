// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assembly.h"
#include "CommandLine.h"

#include "platform/QtPrinter.h"
#include "shell/Application.h"
#include "worksheet/WorksheetWorkingWindow.h"

shell::WorkingWindowFactory worksheetWindows()
{
    // The maker already has the factory's form and nothing needs binding to it, so no lambda is
    // wrapped around it.
    return worksheet::makeWorksheetWindow;
}

int runWorksheetProgram(int argc, char *argv[], shell::Program program)
{
    // A status of 0 or 1 ends the program before the shell is entered; -1 falls through to it.
    if (const int answered = suite::answerProgramCommandLine(argc, argv, program); answered >= 0)
        return answered;
    return shell::runProgram(argc, argv, shell::variant(program), worksheetWindows(),
                             platform::makeQtPrinterProvider());
}
