#include "Assembly.h"

#include "drill/DrillWorkingWindow.h"

#include "platform/QtPrinter.h"
#include "results/ResultsView.h"
#include "shell/Application.h"

shell::WorkingWindowFactory drillWindows()
{
    return [](shell::Session &session) { return drill::makeDrillWindow(session, results::makeResultsView); };
}

int runDrillProgram(int argc, char *argv[], shell::Program program)
{
    return shell::runProgram(argc, argv, shell::variant(program), drillWindows(), platform::makeQtPrinterProvider());
}
