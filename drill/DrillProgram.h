#pragma once

#include "shell/Program.h"

namespace drill {

// main() of a drill program.
int run(int argc, char *argv[], shell::Program program);

} // namespace drill
