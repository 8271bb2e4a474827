// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A seeded stream of what a person can do to a running program, played in process through the
// real widgets, with the program's invariants checked after every event.

#include "shell/Program.h"
#include "shell/Session.h"
#include "shell/WorkingWindow.h"

#include "tests/support/Fakes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace soak {

// Returns an empty string when every invariant holds, otherwise what broke.
using Invariants = std::function<QString(shell::Session &)>;

struct Family
{
    shell::WorkingWindowFactory windows;
    Invariants invariants;
    std::function<QString()> summary; // what the invariants saw, for the log
    // The answer the numbers on screen ask for, as a pupil would work it out; empty when none
    // is awaited.
    std::function<QString(shell::Session &)> answer;
};

struct Outcome
{
    bool passed = true;
    long failedAt = -1; // event number, from 0
    QString what;       // the broken invariant and the events that led to it
    long restarts = 0;  // times the program ended and was started again
    long minimised = 0; // windows minimised, one by one or by showing the desktop
    long stalls = 0;    // print services that stopped answering while a page was on its way
};

class Player
{
public:
    Player(shell::Program program, Family family, std::uint64_t seed);
    ~Player();

    Outcome play(long events);

private:
    void startProgram();
    void endProgram();
    QString oneEvent();
    QString minimiseOrRestore();
    QString genericInvariants();
    void watchRangeButtons();

    shell::Program m_program;
    Family m_family;
    std::mt19937_64 m_rng;
    platform::testing::FakePlatform m_fakes;
    std::unique_ptr<shell::Session> m_session;
    std::unique_ptr<class QWidget> m_otherApplication; // a window the watch does not count as ours
    bool m_focused = true;
    // The window the event's background click or range button was to bring forward.
    enum class Press { None, Background, Range } m_pressed = Press::None;
    int m_stallsSeen = 0;
    std::size_t m_messagesSeen = 0;
    long m_minimised = 0;
};

} // namespace soak
