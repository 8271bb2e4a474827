// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgramVariant.h"

#include "platform/Accessibility.h"

namespace shell {

// What a screen reader says for the controls of the start window and the background.
const std::vector<platform::AccessibleText> &startWindowNames(Family family);
const std::vector<platform::AccessibleText> &backgroundNames();

void makeStartWindowAccessible(QWidget *window, Family family);
void makeBackgroundAccessible(QWidget *window);

} // namespace shell
