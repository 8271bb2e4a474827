// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Accessibility.h"

namespace drill {

// What a screen reader says for the controls of the seven drill windows. The answer box tells
// the operation it belongs to, and the buttons that move on tell the verdict and what to do
// next, as they are when the focus reaches them.
const std::vector<platform::AccessibleText> &drillWindowNames();

void makeDrillWindowAccessible(QWidget *window);

} // namespace drill
