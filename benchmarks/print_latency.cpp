// SPDX-License-Identifier: GPL-3.0-or-later
// From the press of a print button to the job accepted by the print service, through the real
// print path on a print service of its own (a private cupsd with a PDF queue as default): the
// results page and both worksheet versions, the first print of a run and the ones after it, and
// the longest the window's thread went without turning its event loop meanwhile.
//
//   print_latency [RUNS]      each run a fresh process per page, as a teacher's program is
//
// One line per page: "print PAGE first F ms next median M max X ms longest-block B ms runs R".

#include "tests/support/MachinePrinter.h"
#include "tests/support/OpenPrintout.h"
#include "tests/support/PrivateCups.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int nextPrints = 10;

using Machine = support::MachinePrinter;

// The press, timed to its return (the job accepted), with the longest stretch the event loop
// did not turn meanwhile: a 1 ms timer's longest gap.
struct Press
{
    double ms = 0;
    double longestBlockMs = 0;
};

Press press(QAbstractButton *button)
{
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    const qint64 done = clock.nsecsElapsed();
    longest = std::max(longest, done - last);
    return {done / 1e6, longest / 1e6};
}

// One run: the first press and the next ones, on one page of one program.
int child(const QString &page)
{
    Machine machine;
    using Page = support::OpenPrintout::Page;
    const Page kind = page == QLatin1String("results") ? Page::Results
                      : page == QLatin1String("pupils") ? Page::Pupils
                                                         : Page::Teachers;
    support::OpenPrintout open(kind == Page::Results ? shell::Program::tallyquad : shell::Program::sheetquad, kind,
                               machine.platform);
    QAbstractButton *print = open.print;
    if (!print) {
        std::fprintf(stderr, "print_latency: no print button for %s\n", qPrintable(page));
        return 1;
    }
    QTest::qWait(200); // the window settled, as when a teacher reaches for the button

    std::vector<Press> presses;
    for (int i = 0; i <= nextPrints; ++i) {
        presses.push_back(press(print));
        QTest::qWait(50);
    }
    if (!machine.fake.messages.calls.empty()) {
        std::fprintf(stderr, "print_latency: %s: %s\n", qPrintable(page),
                     qPrintable(machine.fake.messages.calls.front().text));
        return 1;
    }
    for (const Press &p : presses)
        std::printf("%.3f %.3f\n", p.ms, p.longestBlockMs);
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("printlatency-%1").arg(QCoreApplication::applicationPid()));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2 && arguments.at(1) == QLatin1String("--child"))
        return child(arguments.at(2));

    const int runs = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 5;
    const QString missing = support::PrivateCups::missingTools();
    if (!missing.isEmpty()) {
        std::printf("print: skipped, %s\n", qPrintable(missing));
        return 0;
    }
    support::PrivateCups cups;
    QString error = cups.startWithPdfQueue();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "print_latency: %s\n", qPrintable(error));
        return 1;
    }

    int failures = 0;
    for (const QString &page : {QStringLiteral("results"), QStringLiteral("pupils"), QStringLiteral("teachers")}) {
        std::vector<double> firsts, nexts, blocks;
        for (int run = 0; run < runs; ++run) {
            QProcess process;
            process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), page});
            if (!process.waitForFinished(120000) || process.exitCode() != 0) {
                std::fprintf(stderr, "%s", process.readAllStandardError().constData());
                ++failures;
                continue;
            }
            const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
            for (int i = 0; i < lines.size(); ++i) {
                const QList<QByteArray> fields = lines[i].split(' ');
                if (fields.size() != 2)
                    continue;
                (i == 0 ? firsts : nexts).push_back(fields[0].toDouble());
                blocks.push_back(fields[1].toDouble());
            }
            // The queue emptied between runs, so that no run waits behind another's pages.
            cups.waitForJobs();
        }
        if (firsts.empty())
            continue;
        std::printf("print %s first %.1f ms (worst of %zu; median %.1f) next median %.1f max %.1f ms "
                    "longest-block %.1f ms runs %d\n",
                    qPrintable(page), *std::max_element(firsts.begin(), firsts.end()), firsts.size(), median(firsts),
                    median(nexts), nexts.empty() ? 0 : *std::max_element(nexts.begin(), nexts.end()),
                    *std::max_element(blocks.begin(), blocks.end()), runs);
        std::fflush(stdout);
    }
    cups.stop();
    cups.removeOutput(QStringLiteral("printlatency"));
    return failures ? 1 : 0;
}
