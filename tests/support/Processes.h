// SPDX-License-Identifier: GPL-3.0-or-later
// The children of a test that runs a desktop: they end with it, and at its end newest first.
#pragma once

#include <QProcess>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <vector>

namespace support {

// A child that outlives a test killed on time-out would keep its display or its program open.
inline void endWithParent()
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// Newest first, so that the programs end before the display they are on.
inline void endNewestFirst(std::vector<std::unique_ptr<QProcess>> &processes)
{
    for (auto it = processes.rbegin(); it != processes.rend(); ++it) {
        QProcess &process = **it;
        if (process.state() == QProcess::NotRunning)
            continue;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
}

} // namespace support
