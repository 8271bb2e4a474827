// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Accessibility.h"

namespace worksheet {

// What a screen reader says for the controls of the worksheet window.
const std::vector<platform::AccessibleText> &worksheetWindowNames();

void makeWorksheetWindowAccessible(QWidget *window);

} // namespace worksheet
