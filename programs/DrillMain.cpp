#include "Assembly.h"

#include "drill/DrillWorkingWindow.h"

#include "platform/QtPrinter.h"
#include "results/ResultsView.h"
#include "shell/Application.h"

int runDrillProgram(int argc, char *argv[], shell::Program program)
{
    platform::installFontSubstitutes();
    return shell::runProgram(
        argc, argv, shell::variant(program),
        [](shell::Session &session) { return drill::makeDrillWindow(session, results::makeResultsView); },
        platform::makeQtPrinterProvider());
}
