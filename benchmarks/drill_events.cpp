// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's event handlers in the real window, each timed with the repaint it causes: a key
// in the answer box, Enter and its check, the next operation, the next exercise, a new series,
// and leaving the results window, which starts one, over whole series of forty answers.
// Reports the mean, the 99th percentile and the slowest of each kind, against a frame. The
// end-of-series question and its answer are two handlers with the pupil reading in between.

#include "HandlerTimes.h"

#include "drill/DrillWindow.h"
#include "drill/DrillVariant.h"
#include "platform/FastRandom.h"
#include "platform/QtPlatform.h"
#include "results/ResultsLayout.h"

#include <QAbstractButton>
#include <QtTest>

namespace {

using shell::Program;
using namespace bench;

// How long the pupil takes over the end-of-series question.
constexpr int readingTimeMs = 300;

void series(benchmark::State &state, Program program)
{
    platform::FastRandom random(7);
    platform::QtClock clock;
    support::ProgramRun run(program, support::RunOptions().use(clock).use(random));
    platform::testing::FakePlatform &fakes = run.fakes;
    shell::Session &session = run.session;
    run.pressRange();
    // The pupil reads the first operation before typing: what the window does once it is up
    // is done by then.
    QTest::qWait(1000);
    auto *window = qobject_cast<drill::DrillWindow *>(session.working().window());
    auto *box = window->findChild<QLineEdit *>(drill::drillVariant(program).answerBoxName);
    std::map<std::string, Times> times;
    for (auto _ : state) {
        // The end-of-series answer that keeps the drill window open.
        const drill::DrillVariant &dv = drill::drillVariant(program);
        fakes.messages.answers.assign(4, dv.noClosesDrillWindow ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
        // A new series starts when the drill window becomes active from another of the program's
        // windows: from the start window, or from the results window that the last series' Yes
        // opened, which the pupil leaves with its button.
        QWidget *results = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible() && w->objectName() == results::resultsLayout(program).windowName)
                results = w;
        if (results)
            times["results left, new series"].add(
                timed([&] { results->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click(); }));
        else
            times["new series"].add(timed([&] { window->newSeries(); }));
        for (int op = 1; op <= 40; ++op) {
            if (op > 1)
                times[op % 10 == 1 ? "next exercise" : "next operation"].add(
                    timed([&] { op % 10 == 1 ? window->nextExercise() : window->nextOperation(); }));
            const QString answer = QString::number(window->flow().current().expectedAnswer % 100);
            for (QChar digit : answer)
                times["key"].add(timed([&] { QTest::keyClick(box, digit.toLatin1()); }));
            if (op < 40) {
                times["enter and check"].add(timed([&] { QTest::keyClick(box, Qt::Key_Return); }));
                continue;
            }
            // The fortieth answer asks the end-of-series question, and its answer may open the
            // results window: two handlers, with the pupil reading the question in between.
            bool question = false;
            Clock::time_point asked, answered;
            fakes.messages.whileOpen = [&] {
                question = true;
                asked = Clock::now();
                QTest::qWait(readingTimeMs);
                answered = Clock::now();
            };
            const auto start = Clock::now();
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            const auto end = Clock::now();
            fakes.messages.whileOpen = nullptr;
            if (!question) { // a program that asks nothing at the end
                times["enter and check"].add(micros(end - start));
                continue;
            }
            times["last answer until its question"].add(micros(asked - start));
            times["last answer, the question answered"].add(micros(end - answered));
        }
    }
    report(state, times);
}

} // namespace

int main(int argc, char *argv[])
{
    return runForEachProgram(argc, argv, shell::Family::Drill, "drill events", series);
}
