// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Records.h"

#include <QString>

namespace results {

// How many lines of the log the series has reached; never more than the log holds.
int listedLines(const drill::DrillProgress &progress);

// Under each column of the window, from the stored time (which begins with a blank, or is empty).
QString timeLabelText(const QString &storedTime);

// The total line of exercise k (1 to 4) on the printed page.
QString totalLineText(int exercise, const QString &storedTime);

} // namespace results
