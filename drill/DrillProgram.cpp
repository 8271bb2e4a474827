#include "DrillProgram.h"

#include "results/PrinterProvider.h"
#include "shell/Application.h"

namespace drill {

int run(int argc, char *argv[], shell::Program program)
{
    return shell::runProgram(argc, argv, shell::variant(program), shell::makeStandInWindow,
                             results::makeSystemPrinterProvider());
}

} // namespace drill
