// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace shell {

// The fourteen deliverables, in the order of the variant tables.
enum class Program {
    tallyquad,
    tallyupdown,
    tallyup,
    tallytimesplit,
    tallydown,
    tallysplit,
    tallytimes,
    sheetquad,
    sheetup,
    sheetupdown,
    sheettimesplit,
    sheetdown,
    sheetsplit,
    sheettimes,
};
constexpr int programCount = 14;

// Drill programs practise operation by operation; worksheet programs print sheets of them.
enum class Family { Drill, Worksheet };

} // namespace shell
