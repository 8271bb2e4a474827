#pragma once

#include "shell/Program.h"

// main() of a drill program and of a worksheet program: the shell with the family's windows.
int runDrillProgram(int argc, char *argv[], shell::Program program);
int runWorksheetProgram(int argc, char *argv[], shell::Program program);
