// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Program.h"

#include <QString>

namespace suite {

// Answers --help and --version in Italian on standard output, before any window is made or any
// display is opened, so that both work on a machine without one. Returns the exit status when it
// answered, or -1 when the program should start; any other argument is left to the toolkit.
int answerCommandLine(int argc, char *argv[], const QString &program, const QString &description);
// The same for one of the fourteen programs, described by its row of the catalogue.
int answerProgramCommandLine(int argc, char *argv[], shell::Program program);

} // namespace suite
