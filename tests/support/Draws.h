// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace support {

// The draw r that gives x for a number drawn from lo to hi as lo + int((hi - lo + 1) r): what a
// test scripts the random seam with to get the numbers it wants.
inline double drawFor(int x, int lo, int hi)
{
    return (x - lo + 0.5) / (hi - lo + 1);
}

} // namespace support
