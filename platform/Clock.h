// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Time of day as the programs use it: seconds since midnight, with the fraction.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
};

} // namespace platform
