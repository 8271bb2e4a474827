// SPDX-License-Identifier: GPL-3.0-or-later
#include "Waiting.h"

#include <QtGlobal>

#include <climits>

namespace support {

// Multiplies a limit by a factor read from the environment at the first call and then kept; 15000
// at 1.5 gives 22500, and INT_MAX caps the result.
int scaledMs(int milliseconds)
{
    static const double factor = [] {
        bool ok = false;
        const double given = qEnvironmentVariable("TEST_TIME_FACTOR").toDouble(&ok);
        return ok && given > 1 ? given : 1.0;
    }();
    return int(qMin<double>(INT_MAX, milliseconds * factor));
}

} // namespace support
