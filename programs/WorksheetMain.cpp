#include "Assembly.h"

#include "platform/QtPrinter.h"
#include "shell/Application.h"
#include "worksheet/WorksheetWorkingWindow.h"

int runWorksheetProgram(int argc, char *argv[], shell::Program program)
{
    return shell::runProgram(argc, argv, shell::variant(program), worksheet::makeWorksheetWindow,
                             platform::makeQtPrinterProvider());
}
