// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/WorkingWindow.h"

#include <memory>

namespace shell {

// A plain window with the working window's form name, title and size: the start window's tests
// need a window to open, not the drill or the worksheet.
std::unique_ptr<WorkingWindow> makeStandInWindow(Session &session);

} // namespace shell
