// SPDX-License-Identifier: GPL-3.0-or-later
// The results printout as the printer sees it: every call, in order, on the recording printer.

#include "tests/support/SeriesFixture.h"

#include "platform/FontChoice.h"
#include "platform/PrintMessages.h"
#include "results/ResultsPage.h"

#include "tests/support/Fakes.h"

#include <QTest>

using platform::testing::FakePlatform;
using results::testing::fixtureSeries;

namespace {

// Goes into printResults as its last argument and must come back as the title of the message box;
// no call on the page carries it.
const QString title = QStringLiteral("Zentora");
const QString noCourier = QStringLiteral("Devi installare il font Courier o il font Courier New");
// Expected when no printer is there, and for a failed call that brings no words of its own.
const QString printerProblem = QStringLiteral("Problema di stampa nella stampante utilizzata.");

// The page written out from the layout as a teacher reads it: four blocks of ten, 400 twips
// apart, then the four totals; the fake's default font list finds "Courier New" at index 1.
QStringList expectedPage(const drill::DrillRecords &records)
{
    // Bold is off for the heading and goes on only after it, so the operations and totals are
    // printed in bold at size 12.
    QStringList log{"fontCount", "fontName 0", "fontName 1", "font Courier New", "bold 0", "x 1000", "y 1000",
                    "size 18", "print SCUOLA ELEMENTARE DI ", "size 12", "bold 1"};
    // Blocks fill downwards: left, right, then left and right again below. Slot 13 falls in block
    // 1, row 2, so it lands at x 6000, y 2000 + 2 * 400 = 2800.
    const int blockX[4] = {1000, 6000, 1000, 6000};
    const int blockY[4] = {2000, 2000, 6400, 6400};
    // Slots count from 1, so records[0] is never printed. The limit is progressive, not the length
    // of the log: lines beyond it may still hold text but stay off the page.
    for (int slot = 1; slot <= records.progress.progressive; ++slot) {
        const int block = (slot - 1) / 10, row = (slot - 1) % 10;
        log << QStringLiteral("x %1").arg(blockX[block]) << QStringLiteral("y %1").arg(blockY[block] + 400 * row)
            << QStringLiteral("print ") + records.log.records[std::size_t(slot)];
    }
    const int totalX[4] = {1000, 6000, 1000, 6000};
    const int totalY[4] = {11000, 11000, 12000, 12000};
    // All four totals are printed however short the series is. The time goes in exactly as stored,
    // padding included, which is where the second blank in "Tempo tot.  47 secondi" comes from.
    for (int k = 1; k <= 4; ++k)
        log << QStringLiteral("x %1").arg(totalX[k - 1]) << QStringLiteral("y %1").arg(totalY[k - 1])
            << QStringLiteral("print Eser. n.%1: Tempo tot. %2 secondi").arg(k).arg(records.log.exerciseTimes[std::size_t(k)]);
    // This is the last call of a whole page, so the size of the list is also the 1-based number of
    // the "end" call. The failure tests rely on that.
    log << "end";
    return log;
}

} // namespace

// Each slot ending in _data supplies the rows of the test with the same name. The tests build a
// FakePlatform of their own, so no log, message or failure setting passes from one to another.
class TestResultsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void page_data();
    void page();
    void pageLandmarks();
    void emptyTimeSlotKeepsBothBlanks();
    void twoPressesPrintTwoSamePages();
    void readsTheLogAtTheMomentOfPrinting();

    void fontChoice_data();
    void fontChoice();

    void printerFailure_data();
    void printerFailure();
    void noPrinterInstalled();
    void whatThePrinterSaysIsShown_data();
    void whatThePrinterSaysIsShown();
};

void TestResultsPage::page_data()
{
    QTest::addColumn<int>("lines");
    // When true, the last line counts in progressive but ends in "= .", with no answer after it;
    // it must be printed all the same.
    QTest::addColumn<bool>("halfLast");
    QTest::newRow("full series") << 40 << false;
    QTest::newRow("after one exercise") << 10 << false;
    QTest::newRow("mid exercise, last line only shown") << 13 << true;
    QTest::newRow("first operation only shown") << 1 << true;
    QTest::newRow("last operation of the series only shown") << 40 << true;
}

void TestResultsPage::page()
{
    QFETCH(int, lines);
    QFETCH(bool, halfLast);
    FakePlatform fake;
    const drill::DrillRecords records = fixtureSeries(lines, halfLast);

    results::printResults(fake.platform, records, nullptr, title);

    // Comparing the whole list catches a missing, extra or misplaced call, not only a wrong text.
    QCOMPARE(fake.printers.log, expectedPage(records));
    QVERIFY(fake.messages.calls.empty());
    QCOMPARE(fake.printers.opened, 1);
}

// A few positions straight from the layout, so an error shared by the code and expectedPage shows.
void TestResultsPage::pageLandmarks()
{
    FakePlatform fake;
    const drill::DrillRecords records = fixtureSeries(40);
    results::printResults(fake.platform, records, nullptr, title);
    const QStringList &log = fake.printers.log;
    // Reads the two entries logged just before the text, which are its x and y. A text that is
    // missing (index -1) or has fewer than two entries before it gives an empty string, so the
    // comparison fails instead of reading out of range.
    const auto positionOf = [&log](const QString &text) {
        const qsizetype at = log.indexOf(QStringLiteral("print ") + text);
        return at < 2 ? QString() : log[at - 2] + QLatin1Char(' ') + log[at - 1];
    };
    QCOMPARE(positionOf(records.log.records[1]), QStringLiteral("x 1000 y 2000"));
    // Tenth row of the first block: 2000 + 9 * 400 = 5600. The block below starts at 6400, two
    // steps further down.
    QCOMPARE(positionOf(records.log.records[10]), QStringLiteral("x 1000 y 5600"));
    QCOMPARE(positionOf(records.log.records[11]), QStringLiteral("x 6000 y 2000"));
    QCOMPARE(positionOf(records.log.records[21]), QStringLiteral("x 1000 y 6400"));
    QCOMPARE(positionOf(records.log.records[30]), QStringLiteral("x 1000 y 10000"));
    // Slot 40 is block 3, row 9: 6400 + 9 * 400 = 10000, which leaves 1000 twips before the first
    // totals at 11000.
    QCOMPARE(positionOf(records.log.records[40]), QStringLiteral("x 6000 y 10000"));
    QCOMPARE(positionOf(QStringLiteral("Eser. n.3: Tempo tot.  61 secondi")), QStringLiteral("x 1000 y 12000"));
    QCOMPARE(positionOf(QStringLiteral("Eser. n.4: Tempo tot.  68 secondi")), QStringLiteral("x 6000 y 12000"));
}

void TestResultsPage::emptyTimeSlotKeepsBothBlanks()
{
    FakePlatform fake;
    const drill::DrillRecords records = fixtureSeries(10);
    // Guards the premise: with ten lines only the first exercise has been done, so the third must
    // have no time for the next check to mean anything.
    QVERIFY(records.log.exerciseTimes[3].isEmpty());
    results::printResults(fake.platform, records, nullptr, title);
    // With nothing between them, the blank before the time and the blank after it both remain,
    // giving two in a row.
    QVERIFY(fake.printers.log.contains(QStringLiteral("print Eser. n.3: Tempo tot.  secondi")));
    QVERIFY(fake.printers.log.contains(QStringLiteral("print Eser. n.1: Tempo tot.  47 secondi")));
}

// Each page starts regular, whatever the previous one left: the mended bold fault.
void TestResultsPage::twoPressesPrintTwoSamePages()
{
    FakePlatform fake;
    const drill::DrillRecords records = fixtureSeries(20);
    results::printResults(fake.platform, records, nullptr, title);
    results::printResults(fake.platform, records, nullptr, title);
    const QStringList one = expectedPage(records);
    // The log is not cleared between the presses, so it must be the same page twice, including a
    // second search for the font and a second "bold 0".
    QCOMPARE(fake.printers.log, one + one);
    QCOMPARE(fake.printers.opened, 2);
    // The log has just been found equal to two of these pages, so the order checked here in the
    // expected list holds for the printed one too.
    QVERIFY(one.indexOf("bold 0") < one.indexOf("print SCUOLA ELEMENTARE DI "));
    QVERIFY(one.indexOf("bold 1") > one.indexOf("print SCUOLA ELEMENTARE DI "));
}

void TestResultsPage::readsTheLogAtTheMomentOfPrinting()
{
    FakePlatform fake;
    drill::DrillRecords records = fixtureSeries(40);
    results::printResults(fake.platform, records, nullptr, title);
    records.progress.progressive = 2;
    records.log.records[1] = QStringLiteral(" 2 + 2 = . ( 4)  1");
    records.log.records[2] = QStringLiteral(" 5 - 1 = .");
    // Drops the first page, so that the comparison below sees the second one alone.
    fake.printers.log.clear();
    results::printResults(fake.platform, records, nullptr, title);
    QCOMPARE(fake.printers.log, expectedPage(records));
    // Two blanks: one belongs to the recorded "print " and one is the line's own padding.
    QVERIFY(fake.printers.log.contains(QStringLiteral("print  5 - 1 = .")));
}

// The name must match exactly, letter case and blanks included, and the first match in the
// printer's list wins, whichever of the two names it is.
void TestResultsPage::fontChoice_data()
{
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QString>("chosen"); // empty: none, the message instead
    QTest::newRow("Courier New listed first") << QStringList{"Arial", "Courier New", "Courier"} << "Courier New";
    QTest::newRow("Courier listed first") << QStringList{"Courier", "Arial", "Courier New"} << "Courier";
    QTest::newRow("only Courier New") << QStringList{"Arial", "Times New Roman", "Courier New"} << "Courier New";
    QTest::newRow("only Courier") << QStringList{"Courier"} << "Courier";
    QTest::newRow("neither") << QStringList{"Arial", "Liberation Mono", "Nimbus Mono PS"} << "";
    QTest::newRow("other letter cases") << QStringList{"courier", "COURIER NEW", "Courier new", "COURIER"} << "";
    QTest::newRow("longer names") << QStringList{"Courier 10 Pitch", "Courier New Bold", " Courier"} << "";
    QTest::newRow("no fonts at all") << QStringList{} << "";
}

void TestResultsPage::fontChoice()
{
    QFETCH(QStringList, fonts);
    QFETCH(QString, chosen);
    FakePlatform fake;
    fake.printers.fonts = fonts;

    results::printResults(fake.platform, fixtureSeries(10), nullptr, title);

    const QStringList &log = fake.printers.log;
    if (chosen.isEmpty()) {
        QStringList asked{"fontCount"};
        // Without a match every name has to be asked for before giving up; an empty list leaves
        // "fontCount" as the only call.
        for (int i = 0; i < fonts.size(); ++i)
            asked << QStringLiteral("fontName %1").arg(i);
        QCOMPARE(log, asked); // nothing sent, no document begun
        QCOMPARE(int(fake.messages.calls.size()), 1);
        QCOMPARE(fake.messages.calls[0].text, noCourier);
        QCOMPARE(fake.messages.calls[0].title, title);
        QCOMPARE(fake.messages.calls[0].buttons, platform::MessageButtons::Ok);
    } else {
        QVERIFY(fake.messages.calls.empty());
        const qsizetype at = log.indexOf(QStringLiteral("font ") + chosen);
        // Covers two things: the font was set at all (not -1), and it was not the first call.
        QVERIFY(at > 0);
        // The search must stop at the first match. For Arial, Courier New, Courier the calls
        // before "font Courier New" are fontCount, fontName 0 and fontName 1; index 2 is never
        // asked.
        QCOMPARE(log.mid(0, at), QStringList{"fontCount"} + [&] {
            QStringList names;
            for (int i = 0; i <= fonts.indexOf(chosen); ++i)
                names << QStringLiteral("fontName %1").arg(i);
            return names;
        }());
        QCOMPARE(log.last(), QStringLiteral("end"));
    }
}

void TestResultsPage::printerFailure_data()
{
    QTest::addColumn<int>("failAt");
    // 11 opening calls, 13 lines of 3 calls, 4 totals of 3 calls and "end" make 63 rows, one for
    // each place where the printer can fail.
    const int calls = int(expectedPage(fixtureSeries(13, true)).size());
    // Counts from 1 because a failAtCall of 0 is how the tests switch the failure off.
    for (int n = 1; n <= calls; ++n)
        QTest::addRow("call %d of %d: %s", n, calls, qPrintable(expectedPage(fixtureSeries(13, true)).at(n - 1)))
            << n;
}

// A printer that fails while the page is built: the user is told, the half page abandoned, the
// program and the log go on, and the next press prints a whole page.
void TestResultsPage::printerFailure()
{
    QFETCH(int, failAt);
    FakePlatform fake;
    const drill::DrillRecords records = fixtureSeries(13, true);
    // A copy taken before printing, to show afterwards that a failure leaves the lines, the times
    // and the count as they were.
    const drill::DrillRecords before = records;
    fake.printers.failAtCall = failAt;

    results::printResults(fake.platform, records, nullptr, title);

    const QStringList &log = fake.printers.log;
    // The failing call itself is not logged: failAt 1 leaves just "kill", and failAt 63 leaves the
    // whole page with "kill" in place of "end".
    QCOMPARE(log, expectedPage(records).mid(0, failAt - 1) + QStringList{"kill"});
    QCOMPARE(int(fake.messages.calls.size()), 1);
    QCOMPARE(fake.messages.calls[0].text, printerProblem);
    QCOMPARE(fake.messages.calls[0].title, title);
    QCOMPARE(fake.messages.calls[0].buttons, platform::MessageButtons::Ok);
    QCOMPARE(records.log.records, before.log.records);
    QCOMPARE(records.log.exerciseTimes, before.log.exerciseTimes);
    QCOMPARE(records.progress.progressive, before.progress.progressive);

    // The same fake is used again with the failure switched off, so anything left over from the
    // abandoned page would show in the second one.
    fake.printers.log.clear();
    fake.printers.failAtCall = 0;
    results::printResults(fake.platform, records, nullptr, title);
    QCOMPARE(fake.printers.log, expectedPage(records));
}

void TestResultsPage::noPrinterInstalled()
{
    FakePlatform fake;
    fake.printers.missing = true;
    results::printResults(fake.platform, fixtureSeries(40), nullptr, title);
    // Not even "kill" is expected, since no page was begun that could be abandoned.
    QVERIFY(fake.printers.log.isEmpty());
    QCOMPARE(int(fake.messages.calls.size()), 1);
    QCOMPARE(fake.messages.calls[0].text, printerProblem);
}

void TestResultsPage::whatThePrinterSaysIsShown_data()
{
    QTest::addColumn<bool>("failsAtTheEnd");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("shown"); // empty: no message
    const QString full = platform::printMessages::pdfNotWritten(QStringLiteral("/media/chiavetta/risultati.pdf"),
                                                                platform::printMessages::reasonDiskFull());
    const QString paused = platform::printMessages::queuePaused(QStringLiteral("Aula3"));
    QTest::newRow("failure in its own words") << true << full << QString() << full;
    // An empty failure text stands for a printer that gives no reason, and the general message
    // takes its place.
    QTest::newRow("failure of the printer itself") << true << QString() << QString() << printerProblem;
    QTest::newRow("page taken, with a notice") << false << QString() << paused << paused;
    QTest::newRow("page taken") << false << QString() << QString() << QString();
}

// The one path of every printout: a failure shows its own words when it has them, the printer's
// message otherwise; a page taken shows its notice, or nothing.
void TestResultsPage::whatThePrinterSaysIsShown()
{
    QFETCH(bool, failsAtTheEnd);
    QFETCH(QString, failure);
    QFETCH(QString, notice);
    QFETCH(QString, shown);
    FakePlatform fake;
    const drill::DrillRecords records = fixtureSeries(40);
    // The number of calls in a whole page is the number of its "end" call, so the page is complete
    // and only its closing fails.
    if (failsAtTheEnd)
        fake.printers.failAtCall = int(expectedPage(records).size());
    fake.printers.failureMessage = failure;
    fake.printers.notice = notice;

    results::printResults(fake.platform, records, nullptr, title);

    if (shown.isEmpty()) {
        QVERIFY(fake.messages.calls.empty());
        return;
    }
    QCOMPARE(int(fake.messages.calls.size()), 1);
    QCOMPARE(fake.messages.calls[0].text, shown);
    QCOMPARE(fake.messages.calls[0].title, title);
    QCOMPARE(fake.messages.calls[0].buttons, platform::MessageButtons::Ok);
    // Whatever the message says, a failure must abandon the page and a notice must leave it
    // finished.
    QCOMPARE(fake.printers.log.last(), failsAtTheEnd ? QStringLiteral("kill") : QStringLiteral("end"));
}

// Starts no GUI application, so these tests must not create widgets; the messages and the printer
// are the fake's.
QTEST_GUILESS_MAIN(TestResultsPage)
#include "tst_resultspage.moc"
