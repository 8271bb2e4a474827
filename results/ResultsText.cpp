// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsText.h"

#include <algorithm>

namespace results {

int listedLines(const drill::DrillProgress &progress)
{
    // A progress of -1 gives 0 and one of 57 gives 40, so callers can use 1 up to the result as
    // slots without passing the window's forty labels.
    return std::clamp(progress.progressive, 0, 40);
}

QString timeLabelText(const QString &storedTime)
{
    return QStringLiteral("Tempo totale:    ") + storedTime + QStringLiteral(" sec.");
}

QString totalLineText(int exercise, const QString &storedTime)
{
    return QStringLiteral("Eser. n.%1: Tempo tot. ").arg(exercise) + storedTime + QStringLiteral(" secondi");
}

} // namespace results
