// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet window's handlers in the real window, each timed with the repaint it causes:
// the options, the two views, clearing the grid, a new sheet, and the print buttons on the
// printer seam (the print service's own time is measured on the private service elsewhere).
// Reports the mean, the 99th percentile and the slowest of each kind, against a frame.

#include "programs/Assembly.h"

#include "platform/FastRandom.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinter.h"
#include "platform/testing/Fakes.h"
#include "shell/Application.h"
#include "shell/FrmInizio.h"
#include "shell/Session.h"
#include "worksheet/WorksheetWindow.h"

#include "HandlerTimes.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

namespace {

using shell::Program;
using namespace bench;

void sheets(benchmark::State &state, Program program)
{
    platform::testing::FakePlatform fakes;
    platform::FastRandom random(7);
    platform::QtClock clock;
    platform::Platform machine{clock, random, fakes.messages, fakes.beeper, fakes.launcher, fakes.printers};
    shell::Session session(shell::variant(program), machine, worksheetWindows());
    session.start();
    QApplication::processEvents();
    session.startWindow()->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();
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
    for (const auto &[kind, t] : times) {
        state.counters[kind + " mean us"] = t.mean();
        state.counters[kind + " p99 us"] = t.percentile(99);
        state.counters[kind + " slowest us"] = t.slowest();
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    shell::prepareApplication(shell::variant(Program::sheetquad));
    benchmark::Initialize(&argc, argv);
    for (int i = 0; i < shell::programCount; ++i)
        if (shell::variant(Program(i)).family == shell::Family::Worksheet)
            benchmark::RegisterBenchmark(
                ("worksheet events/" + shell::variant(Program(i)).name.toStdString()).c_str(), sheets, Program(i))
                ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
