#include "Assembly.h"

#include "platform/QtPrinter.h"
#include "shell/Application.h"
#include "worksheet/WorksheetWorkingWindow.h"

shell::WorkingWindowFactory worksheetWindows()
{
    return worksheet::makeWorksheetWindow;
}

int runWorksheetProgram(int argc, char *argv[], shell::Program program)
{
    return shell::runProgram(argc, argv, shell::variant(program), worksheetWindows(),
                             platform::makeQtPrinterProvider());
}
