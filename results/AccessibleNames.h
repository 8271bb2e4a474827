// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Accessibility.h"

namespace results {

// What a screen reader says for the controls of the results window.
const std::vector<platform::AccessibleText> &resultsWindowNames();

void makeResultsWindowAccessible(QWidget *window);

} // namespace results
