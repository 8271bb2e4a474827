// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Soak.h"

namespace soak {

// The program's working windows as the program itself assembles them, and the invariants of
// its family.
Family family(shell::Program program);

} // namespace soak
