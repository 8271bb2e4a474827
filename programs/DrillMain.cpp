// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assembly.h"
#include "CommandLine.h"

#include "drill/DrillWorkingWindow.h"

#include "platform/QtPrinter.h"
#include "results/ResultsWindow.h"
#include "shell/Application.h"

shell::WorkingWindowFactory drillWindows()
{
    // The drill window is given the results view's maker as an argument, so the two families of
    // windows are joined here.
    return [](shell::Session &session) { return drill::makeDrillWindow(session, results::makeResultsView); };
}

int runDrillProgram(int argc, char *argv[], shell::Program program)
{
    // Zero is an answer too, the status of a help text that was written, hence the comparison
    // instead of a test for truth.
    if (const int answered = suite::answerProgramCommandLine(argc, argv, program); answered >= 0)
        return answered;
    return shell::runProgram(argc, argv, shell::variant(program), drillWindows(), platform::makeQtPrinterProvider());
}
