// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test stand-ins for every platform seam. They record what the program asked for and answer
// from a script, so a test can drive a program without a real box, printer or clock.

#include "platform/Platform.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform::testing {

// Both clocks of the seam. A test moves time on with advance(); setting `now` alone, or
// stepWall(), sets the system's time without any time passing.
class FakeClock final : public Clock
{
public:
    double secondsSinceMidnight() const override { return now; }
    double steadySeconds() const override { return steady; }

    void advance(double seconds)
    {
        steady += seconds;
        stepWall(seconds);
    }
    void stepWall(double seconds)
    {
        now = std::fmod(std::fmod(now + seconds, 86400.0) + 86400.0, 86400.0);
    }

    double now = 36000.0;   // ten in the morning
    double steady = 5000.0; // some time since the machine started
};

// Draws come from a script; once it is used up, draws go on from a fixed-seed generator
// unless strict is set, in which case running out is a test failure (std::logic_error).
class ScriptedRandom final : public Random
{
public:
    double next() override;
    void reseed(double clockReading) override { reseeds.push_back(clockReading); }

    std::deque<double> script;
    bool strict = false;
    int draws = 0;
    std::vector<double> reseeds;

private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

struct MessageCall
{
    QString text;
    QString title;
    MessageButtons buttons;
    MessageIcon icon;
    MessageAnswer answer = MessageAnswer::Ok; // what the box answered
};

class FakeMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer show(QWidget *parent, const QString &text, const QString &title, MessageButtons buttons,
                       MessageIcon icon) override;

    std::vector<MessageCall> calls;
    // Yes/No boxes take the next one; Yes when none is left. An empty entry is Escape or the
    // close box, which a Yes/No box refuses: it stays open for the entry after.
    std::deque<std::optional<MessageAnswer>> answers;
    int refused = 0; // Escapes and close boxes a Yes/No box refused
    std::function<void()> whileOpen;   // runs inside the modal box, as user input would
};

class FakeBeeper final : public Beeper
{
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

class FakeLauncher final : public Launcher
{
public:
    bool start(const QString &program) override
    {
        started.append(program);
        return succeeds;
    }
    bool succeeds = true;
    QStringList started;
};

class FakePrinterProvider;

// One recorded printer call, as text: "fontCount", "fontName 0", "font Courier", "size 12",
// "bold 1", "x 1000", "y 2000", "print SCUOLA", "end", "kill".
class RecordingPrinter final : public Printer
{
public:
    explicit RecordingPrinter(FakePrinterProvider &owner) : m_owner(owner) {}

    int fontCount() override;
    QString fontName(int index) override;
    void setFontName(const QString &name) override;
    void setFontSize(double points) override;
    void setBold(bool bold) override;
    void setCurrentX(int twips) override;
    void setCurrentY(int twips) override;
    void print(const QString &text) override;
    void endDoc() override;
    void killDoc() override;
    QString notice() const override;

private:
    void record(const QString &entry);
    FakePrinterProvider &m_owner;
};

// Hands out recording printers that all write into one log. failAtCall counts the printers'
// calls from 1 over the provider's whole life (killDoc aside, which never fails); 0 never fails.
// A print service that stalls is waited for as the real printer waits, a bounded time with the
// windows going on (whileWaiting runs meanwhile), and then fails.
class FakePrinterProvider final : public PrinterProvider
{
public:
    std::unique_ptr<Printer> open() override;

    QStringList log;
    QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Courier")};
    bool missing = false; // no printer installed
    int failAtCall = 0;
    QString failureMessage; // what the injected failure tells the user; empty: the printer's own failure
    QString notice;         // what a page taken tells the user (a paused queue)
    int calls = 0;
    int opened = 0;
    bool lookupStalls = false;  // open() gets no answer
    bool sendingStalls = false; // endDoc() gets no answer
    std::function<void()> whileWaiting;
    int stalls = 0; // waits that ran out

    void stall(); // waits, then throws PrinterError
};

// Seams that take the place of fakes (the machine's random numbers, real message boxes); a null
// one leaves its fake in place.
struct Swaps
{
    Clock *clock = nullptr;
    Random *random = nullptr;
    MessageBoxes *messages = nullptr;
    PrinterProvider *printers = nullptr;

    template <typename Seam> Swaps &use(Seam &seam)
    {
        static_assert(std::is_base_of_v<Clock, Seam> || std::is_base_of_v<Random, Seam> ||
                          std::is_base_of_v<MessageBoxes, Seam> || std::is_base_of_v<PrinterProvider, Seam>,
                      "not a seam that can be swapped");
        if constexpr (std::is_base_of_v<Clock, Seam>)
            clock = &seam;
        if constexpr (std::is_base_of_v<Random, Seam>)
            random = &seam;
        if constexpr (std::is_base_of_v<MessageBoxes, Seam>)
            messages = &seam;
        if constexpr (std::is_base_of_v<PrinterProvider, Seam>)
            printers = &seam;
        return *this;
    }
};

class FakePlatform
{
public:
    FakePlatform() = default;
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    FakeClock clock;
    ScriptedRandom random;
    FakeMessageBoxes messages;
    FakeBeeper beeper;
    FakeLauncher launcher;
    FakePrinterProvider printers;
    Platform platform{clock, random, messages, beeper, launcher, printers};

    // These fakes with other seams in their place: with(realRandom), with(clock, random).
    Platform with(const Swaps &swaps)
    {
        return {swaps.clock ? *swaps.clock : clock,          swaps.random ? *swaps.random : random,
                swaps.messages ? *swaps.messages : messages, beeper,
                launcher,                                    swaps.printers ? *swaps.printers : printers};
    }
    template <typename... Seam, typename = std::enable_if_t<(!std::is_same_v<Seam, Swaps> && ...)>>
    Platform with(Seam &...seams)
    {
        Swaps swaps;
        (swaps.use(seams), ...);
        return with(swaps);
    }
};

} // namespace platform::testing
