// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/ResultsView.h"

namespace results {

// The results window of a drill program, for the drill window to open (a drill::ResultsViewFactory).
std::unique_ptr<drill::ResultsView> makeResultsView(shell::Session &session, drill::DrillRecords &records);

} // namespace results
