// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/WorkingWindow.h"

#include <memory>

namespace support {

// A plain window with the working window's form name, title and size, made when it is first
// opened: the start window's tests need a window to open, and a printout's a window beneath the
// results window (none at all until it is opened), not the drill or the worksheet.
std::unique_ptr<shell::WorkingWindow> makeStandInWindow(shell::Session &session);

} // namespace support
