// SPDX-License-Identifier: GPL-3.0-or-later
// A print service that stops answering while a teacher prints, seen on a real X display with a
// window manager: the installed programs, clicked and typed at from outside, their print service
// of the test's own behind one that stalls a step of the print. Both printouts: a worksheet whose
// printer look-up stalls, which offers the page as a PDF saying that the print service does not
// answer, and a drill program's results page whose job creation stalls, which gives the
// print-problem message. The window goes on painting what it shows, a second press and the window
// manager's close meanwhile neither print again nor close the window under the page, the teacher
// is told within the bound, the close is carried out once she has answered, and nothing of the
// stalled page comes out when the service answers again. The worksheet program's start window
// closed during a stall the same way, and the program ending with a print still stalled.

#include "tests/support/Desktop.h"
#include "platform/PrintMessages.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/FaultyPrintService.h"
#include "tests/support/TemporaryHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QTest>

using e2e::Desktop;
using Fault = support::FaultyPrintService::Fault;
using Step = support::FaultyPrintService::Step;

namespace {

constexpr int boundMs = 4000;
constexpr int roomMs = 3000;
constexpr int lateWatchMs = 8000;

// Places in twips of the client areas.
constexpr int startHeight = 8310;
constexpr int drillHeight = 8310;
constexpr int resultsHeight = 8340;
constexpr int sheetHeight = 8340;
constexpr QPoint command1{5070 + 180 + 3795 / 2, 2910 + 480 + 675 / 2};
constexpr QPoint viewPupils{8910 + 60 + 120 + 2655 / 2, 840 + 2580 + 210 + 270};
constexpr QPoint printPupils{8910 + 60 + 120 + 2655 / 2, 840 + 2580 + 840 + 270};
constexpr QPoint quadViewButton{9300 + 2355 / 2, 5550 + 495 / 2};
constexpr QPoint resultsPrint{5970 + 2955 / 2, 6390 + 585 / 2};

// The share of pixels alike in a window shown in two screenshots, each at its own place.
double alike(const QString &first, const QRect &firstArea, const QString &second, const QRect &secondArea)
{
    const QImage a = QImage(first).copy(firstArea), b = QImage(second).copy(secondArea);
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 0;
    qint64 same = 0, all = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            ++all;
            same += a.pixel(x, y) == b.pixel(x, y);
        }
    return all ? double(same) / double(all) : 0;
}

enum class Printout { Worksheet, Results };

// The program's windows with that title; a drill program's start window has its message boxes'.
QStringList windowsTitled(const Desktop &desktop, const QString &title, qint64 pid)
{
    QStringList found;
    for (const QString &id : desktop.windowIds(pid))
        if (desktop.title(id) == title)
            found << id;
    return found;
}

// A window of that title that was not among `earlier`, polled; empty on time-out.
QString waitForNewWindow(const Desktop &desktop, const QString &title, qint64 pid, const QStringList &earlier,
                         int milliseconds)
{
    QString found;
    e2e::waitFor(
        [&] {
            for (const QString &id : windowsTitled(desktop, title, pid))
                if (!earlier.contains(id)) {
                    found = id;
                    return true;
                }
            return false;
        },
        milliseconds);
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Printout)
Q_DECLARE_METATYPE(Step)

class TestStalledPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stalledServiceWhileTheTeacherPrints_data();
    void stalledServiceWhileTheTeacherPrints();
};

void TestStalledPrinter::stalledServiceWhileTheTeacherPrints_data()
{
    QTest::addColumn<Printout>("printout");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("window");    // the window printed from, closed during the print
    QTest::addColumn<QString>("beneath");   // the window that stays once it has closed
    QTest::addColumn<Step>("stalled");
    QTest::addColumn<QString>("told");      // the title of the window that tells the teacher
    QTest::addColumn<QString>("answer");    // the key she answers it with
    QTest::newRow("worksheet, look-up stalled")
        << Printout::Worksheet << QStringLiteral("sheetquad") << QStringLiteral("VISUALIZZAZIONE SCHEDA")
        << QStringLiteral("     STAMPA SCHEDA") << Step::LookUp << platform::printMessages::serviceSilentSaveTitle()
        << QStringLiteral("Escape");
    QTest::newRow("results page, job creation stalled")
        << Printout::Results << QStringLiteral("tallyquad") << QStringLiteral("STAMPA DELLE OPERAZIONI")
        << QStringLiteral("ESERCIZI SULLE Zentora") << Step::JobCreation << QStringLiteral("Zentora")
        << QStringLiteral("Return");
}

void TestStalledPrinter::stalledServiceWhileTheTeacherPrints()
{
    QFETCH(Printout, printout);
    QFETCH(QString, program);
    QFETCH(QString, window);
    QFETCH(QString, beneath);
    QFETCH(Step, stalled);
    QFETCH(QString, told);
    QFETCH(QString, answer);
    QString missing = Desktop::missingTools();
    if (missing.isEmpty())
        missing = support::PrivateCups::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    support::PrivateCups cups;
    QString error = cups.startWithPdfQueue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    support::FaultyPrintService faulty(cups.socketPath());
    error = faulty.start(cups.folder() + QStringLiteral("/faulty.sock"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The programs started from here talk to the faulty service.
    qputenv("CUPS_SERVER", faulty.socketPath().toLocal8Bit());
    Desktop desktop(Desktop::shotsFolder(QStringLiteral("stalledprinter-") + program));
    error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto pages = [&cups] { return cups.finishedPdfs(QString()); };
    const auto jobsLeft = [&] {
        QByteArray jobs;
        cups.client(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-l"),
                                               QStringLiteral("-o")},
                    &jobs);
        return QStringLiteral("jobs left: %1; the service saw: %2")
            .arg(QString::fromLocal8Bit(jobs), faulty.operations().join(QStringLiteral(" | ")));
    };

    const qint64 pid = desktop.launch(program);
    const QString start = desktop.waitForWindow(printout == Printout::Worksheet ? beneath : QStringLiteral("Zentora"), pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(start));
    desktop.clickTwips(start, command1.x(), command1.y(), startHeight);
    QString printed;
    QPoint printButton;
    int printedHeight = 0;
    if (printout == Printout::Worksheet) {
        printed = desktop.waitForWindow(window, pid);
        QVERIFY2(!printed.isEmpty(), qPrintable(desktop.where(pid)));
        QVERIFY(desktop.waitUntilSteadilyActive(printed));
        desktop.clickTwips(printed, viewPupils.x(), viewPupils.y(), sheetHeight);
        printButton = printPupils;
        printedHeight = sheetHeight;
    } else {
        const QString drill = desktop.waitForWindow(beneath, pid);
        QVERIFY2(!drill.isEmpty(), qPrintable(desktop.titles(pid).join(QStringLiteral(", "))));
        QVERIFY(desktop.waitUntilSteadilyActive(drill));
        // One exercise of ten answers, right or wrong, brings the view button.
        QStringList keys;
        for (int i = 1; i <= 10; ++i)
            keys << QString::number(i % 10) << QStringLiteral("Return") << (i < 10 ? QStringLiteral("Return") : QString());
        keys.removeAll(QString());
        desktop.keys(keys);
        // The view button shows once the tenth answer is handled: clicked until its window opens.
        QVERIFY2(e2e::waitFor(
                     [&] {
                         desktop.clickTwips(drill, quadViewButton.x(), quadViewButton.y(), drillHeight);
                         printed = desktop.waitForWindow(window, pid, 1000);
                         return !printed.isEmpty();
                     },
                     15000),
                 qPrintable(desktop.where(pid)));
        QVERIFY2(!printed.isEmpty(), qPrintable(desktop.titles(pid).join(QStringLiteral(", "))));
        QVERIFY(desktop.waitUntilSteadilyActive(printed));
        printButton = resultsPrint;
        printedHeight = resultsHeight;
    }
    const QRect area = desktop.geometry(printed);
    const QString before = desktop.steadyShot(QStringLiteral("1-before"), area);
    QVERIFY(!before.isEmpty());

    const QString messageTitle = told;
    const QStringList titledBefore = windowsTitled(desktop, messageTitle, pid);
    faulty.arm({stalled, Fault::Stall, 0, 0});
    QElapsedTimer pressed;
    pressed.start();
    desktop.clickTwips(printed, printButton.x(), printButton.y(), printedHeight);
    QVERIFY2(e2e::waitFor([&] { return faulty.struck(); }, 5000), "the printer asked the service nothing");
    // Meanwhile: the print button again, and the window manager's close.
    desktop.clickTwips(printed, printButton.x(), printButton.y(), printedHeight);
    desktop.keys({QStringLiteral("alt+F4")});
    // Minimised and brought back again and again until the teacher is told, the window must each
    // time paint again all that the screen lost of it. A picture taken as the message came is
    // left out: the message may cover the window.
    int looks = 0, windowsDuring = 1;
    double leastAlike = 1;
    bool minimisedAndRestored = true;
    QString box;
    qint64 shotAt = -1;
    const auto toldNow = [&] { return !waitForNewWindow(desktop, messageTitle, pid, titledBefore, 0).isEmpty(); };
    qint64 longestLook = 0;
    while (!toldNow() && pressed.elapsed() < boundMs + roomMs + 5000) {
        const qint64 lookStarted = pressed.elapsed();
        bool minimised = false, restored = false;
        // --sync returns once the window is unmapped, and once it is mapped and active again; then
        // the screen is read until it shows the window as before, for two seconds at most.
        desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), printed},
                     &minimised);
        desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), printed},
                     &restored);
        // The window's place read each time too: the window manager may still be putting it back.
        double alikeNow = 0;
        e2e::waitFor(
            [&] {
                const QRect areaDuring = desktop.geometry(printed);
                alikeNow = alike(before, area, desktop.shot(QStringLiteral("2-while-the-service-stalls-%1").arg(looks + 1)),
                                 areaDuring);
                return alikeNow > 0.97;
            },
            2000);
        longestLook = std::max(longestLook, pressed.elapsed() - lookStarted);
        if (toldNow())
            break;
        minimisedAndRestored = minimisedAndRestored && minimised && restored;
        leastAlike = std::min(leastAlike, alikeNow);
        windowsDuring = std::min(windowsDuring, desktop.count(window, pid));
        shotAt = pressed.elapsed();
        ++looks;
    }
    box = waitForNewWindow(desktop, messageTitle, pid, titledBefore, boundMs + roomMs + 5000);
    const qint64 answeredAt = pressed.elapsed();
    desktop.shot(QStringLiteral("3-message"));
    QVERIFY2(!box.isEmpty(), qPrintable(QStringLiteral("no message; windows: ") +
                                        desktop.titles(pid).join(QStringLiteral(", "))));
    // Seen at the end of a look at the latest: the bound holds with one look's time to spare.
    QVERIFY2(answeredAt <= boundMs + support::scaledMs(roomMs) + longestLook,
             qPrintable(QStringLiteral("the message came %1 ms after the press (a look takes %2 ms)")
                            .arg(answeredAt)
                            .arg(longestLook)));
    QVERIFY2(looks > 0 && shotAt < answeredAt, "the page was over before the window was looked at");
    QVERIFY2(minimisedAndRestored, "xdotool could not minimise and restore the window");
    QVERIFY2(leastAlike > 0.97, qPrintable(QStringLiteral("only %1 of the window painted while the service stalled")
                                               .arg(leastAlike)));
    QVERIFY2(windowsDuring == 1, "the window closed under the page");
    QCOMPARE(windowsTitled(desktop, messageTitle, pid).size(), titledBefore.size() + 1);

    // Answered (the PDF declined), the message gives way to the close asked for meanwhile; the
    // second press fell on a window the page held, and prints nothing.
    QVERIFY(desktop.waitUntilSteadilyActive(box));
    desktop.keys({answer});
    QVERIFY(e2e::waitFor([&] { return !windowsTitled(desktop, messageTitle, pid).contains(box); }, 15000));
    const bool closed = desktop.waitUntilGone(window, pid, 5000);
    desktop.shot(QStringLiteral("4-after-the-message"));
    QVERIFY2(closed, "the window manager's close asked for during the print was lost");
    QVERIFY2(!desktop.waitForWindow(beneath, pid, 5000).isEmpty(),
             qPrintable(QStringLiteral("windows left: ") + desktop.titles(pid).join(QStringLiteral(", "))));
    QVERIFY(waitForNewWindow(desktop, messageTitle, pid, titledBefore, 0).isEmpty());

    // The service answering again: nothing of the stalled page may come out.
    // Once every connection the program made has gone through and closed, all that it sent has
    // reached the scheduler: a page given up is never sent later, its thread only ends.
    faulty.release();
    QVERIFY2(e2e::waitFor([&] { return faulty.openConnections() == 0; }, lateWatchMs),
             qPrintable(faulty.operations().join(QStringLiteral(" | "))));
    QVERIFY2(cups.waitForJobs(20000), qPrintable(jobsLeft()));
    QVERIFY2(pages().isEmpty(), qPrintable(QStringLiteral("the page came out after its failure was shown: ")
                                           + faulty.operations().join(QStringLiteral(" | "))));
    if (printout != Printout::Worksheet)
        return;

    // The start window's close box pressed while a page stalls: carried out once the teacher has
    // answered, as without a page; then, the last window closed, the program ends at once, with
    // the stalled page's thread still giving up, and nothing is printed later.
    const QString start2 = desktop.waitForWindow(beneath, pid);
    QVERIFY(desktop.activate(start2));
    desktop.clickTwips(start2, command1.x(), command1.y(), startHeight);
    const QString again = desktop.waitForWindow(window, pid);
    QVERIFY2(!again.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(again));
    desktop.clickTwips(again, viewPupils.x(), viewPupils.y(), sheetHeight);
    desktop.steadyShot(QStringLiteral("5-viewed-again"), desktop.geometry(again));
    const QStringList offersBefore = windowsTitled(desktop, messageTitle, pid);
    faulty.arm({stalled, Fault::Stall, 0, 0});
    desktop.clickTwips(again, printPupils.x(), printPupils.y(), sheetHeight);
    QVERIFY2(e2e::waitFor([&] { return faulty.struck(); }, 5000), "the printer asked the service nothing");
    QVERIFY(desktop.activate(start2));
    desktop.keys({QStringLiteral("alt+F4")});
    const QString secondBox = waitForNewWindow(desktop, messageTitle, pid, offersBefore, boundMs + roomMs + 5000);
    QVERIFY2(!secondBox.isEmpty(), qPrintable(desktop.titles(pid).join(QStringLiteral(", "))));
    QCOMPARE(desktop.count(beneath, pid), 1);
    QVERIFY(desktop.waitUntilActive(secondBox));
    desktop.keys({answer});
    QVERIFY2(desktop.waitUntilGone(beneath, pid, 5000), "the start window's close asked for during the page was lost");
    QVERIFY(desktop.waitUntilActive(again));
    desktop.keys({QStringLiteral("alt+F4")});
    const bool ended = desktop.waitUntilEnded(pid, 10000);
    faulty.release();
    QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end; windows: ")
                               + desktop.titles(pid).join(QStringLiteral(", "))));
    const QString problem = desktop.endProblem(pid);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The program has ended: what it sent is all there will be.
    QVERIFY2(e2e::waitFor([&] { return faulty.openConnections() == 0; }, lateWatchMs),
             qPrintable(faulty.operations().join(QStringLiteral(" | "))));
    QVERIFY2(cups.waitForJobs(20000), qPrintable(jobsLeft()));
    QVERIFY2(pages().isEmpty(), "a page came out after the program ended");
}

int main(int argc, char *argv[])
{
    support::TemporaryHome home;
    QCoreApplication app(argc, argv);
    TestStalledPrinter test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_stalledprinter.moc"
