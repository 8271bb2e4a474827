/*
 * Hands main's arguments to shell::runProgram with the program's variant and a system printer
 * provider, and returns its result.
 */
#include "WorksheetProgram.h"

#include "results/PrinterProvider.h"
#include "shell/Application.h"

namespace worksheet {

int run(int argc, char *argv[], shell::Program program)
{
    return shell::runProgram(argc, argv, shell::variant(program), shell::makeStandInWindow,
                             results::makeSystemPrinterProvider());
}

} // namespace worksheet
