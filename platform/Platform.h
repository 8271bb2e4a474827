// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Beeper.h"
#include "Clock.h"
#include "Launcher.h"
#include "MessageBoxes.h"
#include "Printer.h"
#include "Random.h"

namespace platform {

// Everything a program does outside itself. Built once by the program (QtPlatform) or by a
// test (FakePlatform) and handed to every window.
struct Platform
{
    Clock &clock;
    Random &random;
    MessageBoxes &messages;
    Beeper &beeper;
    Launcher &launcher;
    PrinterProvider &printers;

    void reseedFromClock() { random.reseed(clock.secondsSinceMidnight()); }
};

} // namespace platform
