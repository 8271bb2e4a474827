// SPDX-License-Identifier: GPL-3.0-or-later
// Both printouts (tallyup's results page, sheetup's worksheet) through the machine's printer and a
// real print service of the test's own, with a print service in between that breaks off at a
// chosen step: while the page is sent, it hangs up, stops reading, or its scheduler is stopped and
// killed; at the look-up, the job's creation, the page or its close it stalls. Each time the
// teacher is told within one bound, the window paints meanwhile, no job is left waiting for its
// page, nothing of that print comes out later, and the next press prints. A paused queue and one
// that takes no pages are named in the message.

#include "platform/CupsJob.h"
#include "platform/PrintMessages.h"
#include "shell/ProgramVariant.h"
#include "tests/support/FaultyPrintService.h"
#include "tests/support/MachinePrinter.h"
#include "tests/support/OpenPrintout.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cups/cups.h>

#include <functional>

using Fault = support::FaultyPrintService::Fault;
using Step = support::FaultyPrintService::Step;
using Plan = support::FaultyPrintService::Plan;
using shell::Program;

namespace {

namespace msg = platform::printMessages;
// From the press to the message, at every step; the room is for a machine that builds meanwhile.
constexpr int boundMs = 4000;
constexpr int roomMs = 1500;
// How long a stalled print is watched, after its message, for a page that comes out late.
constexpr int lateWatchMs = 8000;
// Well inside either page (8 to 11 kB as Qt's PDF engine writes them), past the PDF's header.
constexpr qint64 fourKilobytes = 4 * 1024;

enum class Printout { Results, Worksheet };

// tallyup's results window or sheetup's pupils' sheet, on the machine's printer.
struct OpenPrintout : support::OpenPrintout
{
    OpenPrintout(Printout kind, support::MachinePrinter &machine)
        : support::OpenPrintout(kind == Printout::Results ? Program::tallyup : Program::sheetup,
                                kind == Printout::Results ? Page::Results : Page::Pupils, machine.platform)
    {
    }
};

// The window asked to repaint every 20 ms while a print waits: the longest time between two of
// its paints, and the time from the press to the message.
class PressWatch final : public QObject
{
public:
    explicit PressWatch(QWidget *window, support::MachinePrinter &machine) : m_window(window)
    {
        window->installEventFilter(this);
        m_tick.setInterval(20);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] {
            if (m_window)
                m_window->update();
            const QCursor *cursor = QGuiApplication::overrideCursor();
            m_busyCursor = m_busyCursor || (cursor && cursor->shape() == Qt::WaitCursor);
        });
        machine.fake.messages.whileOpen = [this] { told(); };
    }
    // The teacher told, by a message or by the offer of a PDF file.
    void told()
    {
        if (m_messageAt < 0)
            m_messageAt = m_clock.elapsed();
    }
    void press(QAbstractButton *button)
    {
        m_clock.start();
        m_lastPaint = 0;
        m_tick.start();
        QTest::mouseClick(button, Qt::LeftButton);
        m_tick.stop();
        m_pressTook = m_clock.elapsed();
        if (m_messageAt < 0)
            m_messageAt = m_pressTook;
    }
    qint64 messageAt() const { return m_messageAt; }
    qint64 pressTook() const { return m_pressTook; }
    qint64 longestStill() const { return std::max(m_longest, m_messageAt - m_lastPaint); }
    int paints() const { return m_paints; }
    bool busyCursorShown() const { return m_busyCursor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && m_tick.isActive() && m_messageAt < 0) {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_lastPaint);
            m_lastPaint = now;
            ++m_paints;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_lastPaint = 0, m_longest = 0, m_messageAt = -1, m_pressTook = -1;
    int m_paints = 0;
    bool m_busyCursor = false;
};

QString describe(const support::MachinePrinter &machine)
{
    QStringList texts;
    for (const auto &call : machine.fake.messages.calls)
        texts << QLatin1Char('"') + call.text + QLatin1Char('"');
    return QStringLiteral("%1 messages: %2").arg(machine.fake.messages.calls.size()).arg(texts.join(QStringLiteral(", ")));
}

} // namespace

Q_DECLARE_METATYPE(Printout)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Fault)

class TestPrintServiceFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void pageBrokenOffIsReported_data();
    void pageBrokenOffIsReported();
    void stalledStepIsReportedAndNeverPrintsLater_data();
    void stalledStepIsReportedAndNeverPrintsLater();
    void queueThatTakesNoPageIsNamed_data();
    void queueThatTakesNoPageIsNamed();
    void closeAskedForDuringAStallIsCarriedOutAfterTheMessage_data();
    void closeAskedForDuringAStallIsCarriedOutAfterTheMessage();
    void jobCreatedAfterTheGiveUpIsNotLeftInTheQueue_data();
    void jobCreatedAfterTheGiveUpIsNotLeftInTheQueue();

private:
    // The scheduler running with its queue, every job done, no page in the output folder, the
    // programs pointed at the faulty service; empty when so.
    QString readyService();
    QString waitUntilNoJobIsLeft(int milliseconds);
    QStringList pages() const { return m_cups.finishedPdfs(QString()); }
    // A press after the fault: no message, one page out.
    QString nextPressPrints(Printout kind);
    void faultTable();
    void runFault(bool stalled);

    support::PrivateCups m_cups;
    std::unique_ptr<support::FaultyPrintService> m_faulty;
};

void TestPrintServiceFaults::initTestCase()
{
    if (const QString missing = support::PrivateCups::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QString error = m_cups.startWithPdfQueue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_faulty = std::make_unique<support::FaultyPrintService>(m_cups.socketPath());
    error = m_faulty->start(m_cups.folder() + QStringLiteral("/faulty.sock"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestPrintServiceFaults::cleanupTestCase()
{
    m_faulty.reset();
    m_cups.stop();
}

QString TestPrintServiceFaults::readyService()
{
    if (!m_cups.running() || !m_cups.client(QStringLiteral("lpstat"), {QStringLiteral("-r")}).isEmpty()) {
        m_cups.stop();
        if (const QString error = m_cups.start(); !error.isEmpty())
            return error;
    }
    if (!m_cups.client(QStringLiteral("lpstat"), {QStringLiteral("-p"), QStringLiteral("PDF")}).isEmpty())
        if (const QString error = m_cups.addPdfQueue(); !error.isEmpty())
            return error;
    for (const char *tool : {"cupsenable", "cupsaccept"})
        if (const QString error = m_cups.client(QString::fromLatin1(tool), {QStringLiteral("PDF")}); !error.isEmpty())
            return error;
    // What an earlier case left in the queue is that case's fault, already reported there.
    if (!m_cups.waitForJobs(2000))
        m_cups.client(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("PDF")});
    if (!m_cups.waitForJobs(30000))
        return QStringLiteral("the queue still has jobs from before");
    m_cups.removeOutput(QString());
    const QByteArray faulty = m_faulty->socketPath().toLocal8Bit();
    qputenv("CUPS_SERVER", faulty);
    cupsSetServer(faulty.constData());
    return {};
}

QString TestPrintServiceFaults::waitUntilNoJobIsLeft(int milliseconds)
{
    if (m_cups.waitForJobs(milliseconds))
        return {};
    QByteArray jobs;
    m_cups.client(QStringLiteral("lpstat"), {QStringLiteral("-l"), QStringLiteral("-W"), QStringLiteral("not-completed"),
                                             QStringLiteral("-o"), QStringLiteral("PDF")},
                  &jobs);
    return QStringLiteral("a job of the broken print is still waiting in the queue:\n") + QString::fromLocal8Bit(jobs);
}

QString TestPrintServiceFaults::nextPressPrints(Printout kind)
{
    support::MachinePrinter machine;
    OpenPrintout printout(kind, machine);
    if (!printout.print)
        return QStringLiteral("no print button");
    QTest::mouseClick(printout.print, Qt::LeftButton);
    if (!machine.fake.messages.calls.empty())
        return QStringLiteral("the next press did not print: ") + describe(machine);
    if (!m_cups.waitForJobs(60000) || pages().size() != 1)
        return QStringLiteral("the next press gave %1 pages").arg(pages().size()) + m_cups.errorLog();
    m_cups.removeOutput(QString());
    return {};
}

void TestPrintServiceFaults::faultTable()
{
    QTest::addColumn<Printout>("printout");
    QTest::addColumn<Step>("step");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<qint64>("afterBytes");
    // A service that does not answer before any job is made leaves the PDF as the way out.
    QTest::addColumn<bool>("offersPdf");
}

void TestPrintServiceFaults::pageBrokenOffIsReported_data()
{
    faultTable();
    const struct
    {
        const char *name;
        Fault fault;
    } ways[] = {{"connection closed after 4 kB of the page", Fault::Close},
                {"page no longer read after 4 kB", Fault::StopReading},
                {"scheduler stopped and killed after 4 kB of the page", Fault::KillScheduler}};
    for (const auto &way : ways) {
        QTest::addRow("results page, %s", way.name)
            << Printout::Results << Step::PageData << way.fault << fourKilobytes << false;
        QTest::addRow("worksheet, %s", way.name)
            << Printout::Worksheet << Step::PageData << way.fault << fourKilobytes << false;
    }
}

void TestPrintServiceFaults::pageBrokenOffIsReported()
{
    runFault(false);
}

void TestPrintServiceFaults::stalledStepIsReportedAndNeverPrintsLater_data()
{
    faultTable();
    const struct
    {
        const char *name;
        Step step;
        Fault fault;
        qint64 afterBytes;
        bool offersPdf;
    } stalls[] = {{"connection stalled", Step::Connection, Fault::Stall, 0, true},
                  {"printer look-up stalled", Step::LookUp, Fault::Stall, 0, true},
                  {"scheduler stopped at the look-up", Step::LookUp, Fault::StopScheduler, 0, true},
                  {"job creation stalled", Step::JobCreation, Fault::Stall, 0, false},
                  {"page stalled after 4 kB", Step::PageData, Fault::Stall, fourKilobytes, false},
                  {"closing of the page stalled", Step::Finish, Fault::Stall, 0, false}};
    for (const auto &stall : stalls) {
        QTest::addRow("results page, %s", stall.name)
            << Printout::Results << stall.step << stall.fault << stall.afterBytes << stall.offersPdf;
        QTest::addRow("worksheet, %s", stall.name)
            << Printout::Worksheet << stall.step << stall.fault << stall.afterBytes << stall.offersPdf;
    }
}

void TestPrintServiceFaults::stalledStepIsReportedAndNeverPrintsLater()
{
    runFault(true);
}

void TestPrintServiceFaults::runFault(bool stalled)
{
    QFETCH(Printout, printout);
    QFETCH(Step, step);
    QFETCH(Fault, fault);
    QFETCH(qint64, afterBytes);
    QFETCH(bool, offersPdf);
    const QString error = readyService();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    PressWatch *watching = nullptr;
    // The teacher declines the PDF: the page was for the printer.
    support::MachinePrinter machine([&watching] {
        if (watching)
            watching->told();
        return QString();
    });
    OpenPrintout open(printout, machine);
    QVERIFY(open.window && open.print);
    QVERIFY(QTest::qWaitForWindowExposed(open.window));
    PressWatch watch(open.window, machine);
    watching = &watch;
    m_faulty->arm(Plan{step, fault, afterBytes, 1000}, m_cups.processId());
    watch.press(open.print);
    const bool struck = m_faulty->struck();
    m_faulty->release();
    const QString operations = m_faulty->operations().join(QStringLiteral(" | "));
    QVERIFY2(struck, qPrintable(QStringLiteral("the fault never came: ") + operations));

    const auto &calls = machine.fake.messages.calls;
    if (offersPdf) {
        QVERIFY2(calls.empty() && machine.filesAsked == 1,
                 qPrintable(QStringLiteral("%1 PDF offers, ").arg(machine.filesAsked) + describe(machine)
                            + QStringLiteral("; the service saw: ") + operations));
        QCOMPARE(machine.dialogTitle, msg::serviceSilentSaveTitle());
    } else {
        QVERIFY2(calls.size() == 1 && calls[0].text == msg::printerProblem() && machine.filesAsked == 0,
                 qPrintable(QStringLiteral("%1 PDF offers, ").arg(machine.filesAsked) + describe(machine)
                            + QStringLiteral("; the service saw: ") + operations));
        QCOMPARE(calls[0].title, open.title());
    }
    qInfo("told %lld ms after the press; the window painted %d times, at most %lld ms apart",
          watch.messageAt(), watch.paints(), watch.longestStill());
    QVERIFY2(watch.messageAt() <= boundMs + roomMs,
             qPrintable(QStringLiteral("the message came %1 ms after the press").arg(watch.messageAt())));
    QVERIFY2(watch.longestStill() < 500,
             qPrintable(QStringLiteral("the window did not paint for %1 ms (%2 paints in all)")
                            .arg(watch.longestStill())
                            .arg(watch.paints())));
    QVERIFY2(open.window && open.window->isVisible(), "the window closed under the page");
    QVERIFY2(watch.pressTook() < 300 || watch.busyCursorShown(), "no busy cursor while the page waited");
    QVERIFY(!QGuiApplication::overrideCursor());

    // A scheduler that was killed comes back, as a school's does; whatever it kept of the broken
    // job must not be left waiting for a page.
    if (fault == Fault::KillScheduler)
        QTRY_VERIFY_WITH_TIMEOUT(!m_cups.running(), 10000);
    const QString again = readyService();
    QVERIFY2(again.isEmpty(), qPrintable(again));
    const QString left = waitUntilNoJobIsLeft(20000);
    QVERIFY2(left.isEmpty(), qPrintable(left + QStringLiteral("\nthe service saw: ") + operations));
    if (stalled) {
        // The stall is over and the service answers again: a worker still holding the page
        // would send it now. Once no worker is left and every connection has gone through and
        // closed, all that was sent has reached the scheduler.
        QVERIFY2(support::waitFor(
                     [&] { return platform::runningPrintThreads() == 0 && m_faulty->openConnections() == 0; },
                     lateWatchMs),
                 qPrintable(QStringLiteral("%1 print threads, %2 connections left")
                                .arg(platform::runningPrintThreads())
                                .arg(m_faulty->openConnections())));
        QVERIFY2(m_cups.waitForJobs(10000), "a job came in after the message");
    }
    QVERIFY2(pages().isEmpty(), qPrintable(QStringLiteral("the page came out after its failure was shown: ")
                                           + m_faulty->operations().join(QStringLiteral(" | "))));

    const QString next = nextPressPrints(printout);
    QVERIFY2(next.isEmpty(), qPrintable(next));
}

void TestPrintServiceFaults::queueThatTakesNoPageIsNamed_data()
{
    QTest::addColumn<Printout>("printout");
    QTest::addColumn<QString>("stopper");
    QTest::addColumn<QString>("starter");
    QTest::addColumn<bool>("pageWaits");
    for (Printout printout : {Printout::Results, Printout::Worksheet}) {
        const char *name = printout == Printout::Results ? "results page" : "worksheet";
        QTest::addRow("%s, paused queue", name)
            << printout << QStringLiteral("cupsdisable") << QStringLiteral("cupsenable") << true;
        QTest::addRow("%s, queue not accepting pages", name)
            << printout << QStringLiteral("cupsreject") << QStringLiteral("cupsaccept") << false;
    }
}

// The teacher must learn which printer, and whether the page waits there or was refused.
void TestPrintServiceFaults::queueThatTakesNoPageIsNamed()
{
    QFETCH(Printout, printout);
    QFETCH(QString, stopper);
    QFETCH(QString, starter);
    QFETCH(bool, pageWaits);
    const QString error = readyService();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_cups.client(stopper, {QStringLiteral("PDF")}).isEmpty());

    support::MachinePrinter machine;
    {
        OpenPrintout open(printout, machine);
        QVERIFY(open.window && open.print);
        PressWatch watch(open.window, machine);
        watch.press(open.print);
        QVERIFY2(watch.messageAt() <= boundMs + roomMs,
                 qPrintable(QStringLiteral("the message came %1 ms after the press").arg(watch.messageAt())));
    }
    QVERIFY(m_cups.client(starter, {QStringLiteral("PDF")}).isEmpty());

    const auto &calls = machine.fake.messages.calls;
    QVERIFY2(calls.size() == 1, qPrintable(describe(machine)));
    QCOMPARE(calls[0].text, pageWaits ? msg::queuePaused(QStringLiteral("PDF"))
                                      : msg::queueNotAccepting(QStringLiteral("PDF")));
    QCOMPARE(calls[0].title, shell::variant(printout == Printout::Results ? Program::tallyup : Program::sheetup).productName);
    QVERIFY2(m_cups.waitForJobs(60000), "the page waits for ever");
    // Paused, the page waited in the queue and comes out once it goes on; refused, it is gone.
    QCOMPARE(pages().size(), pageWaits ? 1 : 0);
    m_cups.removeOutput(QString());
}

void TestPrintServiceFaults::closeAskedForDuringAStallIsCarriedOutAfterTheMessage_data()
{
    QTest::addColumn<Printout>("printout");
    QTest::newRow("results page") << Printout::Results;
    QTest::newRow("worksheet") << Printout::Worksheet;
}

// The window is not closed under the page, and the close is not lost either: the teacher is told
// first, in the window she printed from, and the window closes after.
void TestPrintServiceFaults::closeAskedForDuringAStallIsCarriedOutAfterTheMessage()
{
    QFETCH(Printout, printout);
    const QString error = readyService();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    support::MachinePrinter machine;
    OpenPrintout open(printout, machine);
    QVERIFY(open.window && open.print);
    PressWatch watch(open.window, machine);
    bool shownAtMessage = false;
    const auto noted = machine.fake.messages.whileOpen;
    machine.fake.messages.whileOpen = [&] {
        noted();
        shownAtMessage = open.window && open.window->isVisible();
    };
    QTimer::singleShot(500, open.window, [&open] { open.window->close(); });
    m_faulty->arm(Plan{Step::JobCreation, Fault::Stall, 0, 0});
    watch.press(open.print);
    m_faulty->release();

    QCOMPARE(int(machine.fake.messages.calls.size()), 1);
    QVERIFY2(watch.messageAt() > 500, "the page was over before the close was asked for");
    QVERIFY2(shownAtMessage, "the window closed before the teacher was told");
    QTRY_VERIFY2(!open.window || !open.window->isVisible(), "the close asked for during the print was lost");
}

void TestPrintServiceFaults::jobCreatedAfterTheGiveUpIsNotLeftInTheQueue_data()
{
    QTest::addColumn<Printout>("printout");
    QTest::addColumn<Step>("step");
    QTest::addColumn<qint64>("afterBytes");
    QTest::addColumn<int>("stallAfterMessageMs");
    const struct
    {
        const char *name;
        Step step;
        qint64 afterBytes;
        int after;
    } stalls[] = {
        // Let go just after the message, and long after it, as a service that came back once
        // the teacher had read the message.
        {"job creation stalled, let go at once", Step::JobCreation, 0, 0},
        {"job creation stalled, let go 3 s after the message", Step::JobCreation, 0, 3000},
        // The job is known by then; the rest of its page comes after it was cancelled.
        {"page stalled after 4 kB, let go 3 s after the message", Step::PageData, fourKilobytes, 3000},
        {"closing of the page stalled, let go 3 s after the message", Step::Finish, 0, 3000},
    };
    for (Printout printout : {Printout::Results, Printout::Worksheet})
        for (const auto &stall : stalls)
            QTest::addRow("%s, %s", printout == Printout::Results ? "results page" : "worksheet", stall.name)
                << printout << stall.step << stall.afterBytes << stall.after;
}

// A stalled request that reaches the scheduler whole only after the program gave up: a job made
// by a late Create-Job would wait in the queue for a page that never comes, and the rest of a
// page must not print.
void TestPrintServiceFaults::jobCreatedAfterTheGiveUpIsNotLeftInTheQueue()
{
    QFETCH(Printout, printout);
    QFETCH(Step, step);
    QFETCH(qint64, afterBytes);
    QFETCH(int, stallAfterMessageMs);
    const QString error = readyService();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    support::MachinePrinter machine;
    {
        OpenPrintout open(printout, machine);
        QVERIFY(open.window && open.print);
        m_faulty->arm(Plan{step, Fault::Stall, afterBytes, 0});
        QTest::mouseClick(open.print, Qt::LeftButton);
    }
    QVERIFY2(m_faulty->struck(), qPrintable(m_faulty->operations().join(QStringLiteral(" | "))));
    QCOMPARE(int(machine.fake.messages.calls.size()), 1);
    QCOMPARE(machine.fake.messages.calls[0].text, msg::printerProblem());
    QTest::qWait(stallAfterMessageMs);
    m_faulty->release();
    // Everything the stalled connection held has reached the scheduler, and the program is done
    // with whatever came of it.
    QVERIFY2(support::waitFor([&] { return platform::runningPrintThreads() == 0 && m_faulty->openConnections() == 0; },
                              40000),
             qPrintable(QStringLiteral("%1 print threads, %2 connections left")
                            .arg(platform::runningPrintThreads())
                            .arg(m_faulty->openConnections())));
    const QString left = waitUntilNoJobIsLeft(20000);
    QVERIFY2(left.isEmpty(), qPrintable(left + QStringLiteral("\nthe service saw: ")
                                        + m_faulty->operations().join(QStringLiteral(" | "))));
    QVERIFY2(pages().isEmpty(), "the page came out after its failure was shown");
}

int main(int argc, char *argv[])
{
    support::TemporaryHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestPrintServiceFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printservicefaults.moc"
