// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform.h"

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// One press of a print button, the same for every printout: opens the printer the system offers
// now, lets compose build and end the page, and tells the user what became of it. A failure
// abandons the half-built page and shows its message (the printer's own failure has the one
// of printMessages); a page taken with a notice (a paused queue) shows the notice.
void runPrintout(Platform &platform, QWidget *parent, const QString &title,
                 const std::function<void(Printer &)> &compose);

} // namespace platform
