// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/WorkingWindow.h"

#include <memory>

namespace shell {
class Session;
}

namespace worksheet {

// The worksheet window as the start window reaches it.
std::unique_ptr<shell::WorkingWindow> makeWorksheetWindow(shell::Session &session);

} // namespace worksheet
