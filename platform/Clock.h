// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

class Clock
{
public:
    virtual ~Clock() = default;
    // Time of day: seconds since midnight, with the fraction. What the generators are seeded
    // from; it jumps when the system's time is set and restarts at midnight.
    virtual double secondsSinceMidnight() const = 0;
    // Seconds from an arbitrary origin on a clock that only moves on as time passes, never set:
    // what a duration is measured on, so that a correction of the system's time, the change to
    // or from summer time or midnight do not count as the pupil's seconds.
    virtual double steadySeconds() const = 0;
};

} // namespace platform
