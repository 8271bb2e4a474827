// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Records.h"

#include <QString>

namespace results::testing {

// A log line as the drill window leaves it: the padded operation, the bracketed answer and the
// seconds; distinct in every slot so a line in the wrong place shows.
inline QString fixtureLine(int slot)
{
    const int a = slot % 9 + 1;
    return QStringLiteral("%1 + %2 = . (%3)  %4").arg(a, 2).arg(slot, 2).arg(a + slot, 2).arg(slot % 7 + 1);
}

// The log after `lines` operations of a series, the last one only shown when `halfLast`.
inline drill::DrillRecords fixtureSeries(int lines, bool halfLast = false)
{
    drill::DrillRecords records;
    records.progress.progressive = lines;
    for (int slot = 1; slot <= 40; ++slot)
        records.log.records[std::size_t(slot)] = QStringLiteral("stale line %1").arg(slot);
    for (int slot = 1; slot <= lines; ++slot)
        records.log.records[std::size_t(slot)] = fixtureLine(slot);
    if (halfLast && lines > 0)
        records.log.records[std::size_t(lines)] = QStringLiteral("%1 x %2 = .").arg(3, 2).arg(lines % 10 + 1, 2);
    const int done = lines / 10;
    for (int k = 1; k <= 4; ++k)
        records.log.exerciseTimes[std::size_t(k)] = k <= done || (k == done + 1 && lines % 10)
                                                        ? QStringLiteral(" %1").arg(40 + 7 * k)
                                                        : QString();
    return records;
}

} // namespace results::testing
