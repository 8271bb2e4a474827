// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// Starts another program of the suite by its bare file name, found in the folder of the running
// program (where the suite is installed, never through PATH), without a shell in between, and
// returns at once; false when it is not there or cannot be started.
class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual bool start(const QString &program) = 0;
};

} // namespace platform
