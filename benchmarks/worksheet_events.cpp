// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet window's handlers in the real window, each timed with the repaint it causes:
// the options, the two views, clearing the grid, a new sheet, and the print buttons on the
// printer seam (the print service's own time is measured on the private service elsewhere).
// Reports the mean, the 99th percentile and the slowest of each kind, against a frame.

#include "HandlerTimes.h"

#include "platform/FastRandom.h"
#include "platform/QtPlatform.h"
#include "worksheet/WorksheetWindow.h"

#include <QAbstractButton>
#include <QtTest>

namespace {

using shell::Program;
using namespace bench;

void sheets(benchmark::State &state, Program program)
{
    platform::FastRandom random(7);
    platform::QtClock clock;
    support::ProgramRun run(program, support::RunOptions().use(clock).use(random));
    shell::Session &session = run.session;
    run.pressRange();
    QTest::qWait(500);
    auto *window = qobject_cast<worksheet::WorksheetWindow *>(session.working().window());
    auto button = [&](const char *name) {
        auto *b = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
        if (!b)
            qFatal("no %s", name);
        return b;
    };
    std::map<std::string, Times> times;
    // What a teacher does in turn: options, a view, its print button, the other view, a new sheet.
    const char *const steps[][2] = {{"Opt1", "option"},
                                    {"Opt5", "option"},
                                    {"CmdSchedaAlunni", "view"},
                                    {"CmdStampaAlunni", "print on the seam"},
                                    {"Opt3", "option"},
                                    {"Opt10", "option"},
                                    {"CmdSchedaDocenti", "view"},
                                    {"CmdStampaDocenti", "print on the seam"},
                                    {"CmdRicomincia", "clear the grid"}};
    for (auto _ : state) {
        for (const auto &step : steps) {
            QAbstractButton *b = button(step[0]);
            times[step[1]].add(timed([&] {
                b->setFocus(Qt::MouseFocusReason);
                b->click();
            }));
        }
        times["new sheet"].add(timed([&] { window->startWorksheet(); }));
    }
    report(state, times);
}

} // namespace

int main(int argc, char *argv[])
{
    return runForEachProgram(argc, argv, shell::Family::Worksheet, "worksheet events", sheets);
}
