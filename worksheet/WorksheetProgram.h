#pragma once

#include "shell/Program.h"

namespace worksheet {

// main() of a worksheet program.
int run(int argc, char *argv[], shell::Program program);

} // namespace worksheet
