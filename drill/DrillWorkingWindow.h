// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultsView.h"

#include "shell/WorkingWindow.h"

#include <memory>

namespace shell {
class Session;
}

namespace drill {

// How long after the drill window first opens the results window's fonts are loaded.
constexpr int resultsFontsAfterMs = 500;

// The drill window as the start window reaches it. The program's records live here for the
// whole run, across closings of the window.
std::unique_ptr<shell::WorkingWindow> makeDrillWindow(shell::Session &session, ResultsViewFactory results);

} // namespace drill
