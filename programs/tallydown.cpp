// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assembly.h"

// The id selects both the catalogue row and the shell's variant.
int main(int argc, char *argv[])
{
    return runDrillProgram(argc, argv, shell::Program::tallydown);
}
