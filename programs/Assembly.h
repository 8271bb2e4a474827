// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Program.h"
#include "shell/WorkingWindow.h"

// main() of a drill program and of a worksheet program: the shell with the family's windows.
int runDrillProgram(int argc, char *argv[], shell::Program program);
int runWorksheetProgram(int argc, char *argv[], shell::Program program);

// Each family's working windows, as the programs assemble them.
shell::WorkingWindowFactory drillWindows();
shell::WorkingWindowFactory worksheetWindows();
