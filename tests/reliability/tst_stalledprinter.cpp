// SPDX-License-Identifier: GPL-3.0-or-later
// A print service that stops answering while a teacher prints, seen on a real X display with a
// window manager: the installed worksheet program, clicked and typed at from outside, its print
// service of the test's own stopped with SIGSTOP. The window goes on painting what it shows,
// clicks meanwhile do not print again, the close box pressed meanwhile does not close the window
// under the page but once the teacher has answered, the offer to save the page as a PDF (saying
// that the print service does not answer) comes within the bound, and once the service goes on
// the next press prints.

#include "tests/e2e/Desktop.h"
#include "tests/results/PdfText.h"
#include "tests/results/PrivateCups.h"

#include "platform/PrintMessages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>

using e2e::Desktop;

namespace {

// Places in twips of the worksheet window's client area and of the start window.
constexpr int startHeight = 8310;
constexpr int sheetHeight = 8340;
constexpr QPoint command1{5070 + 180 + 3795 / 2, 2910 + 480 + 675 / 2};
constexpr QPoint viewPupils{8910 + 60 + 120 + 2655 / 2, 840 + 2580 + 210 + 270};
constexpr QPoint printPupils{8910 + 60 + 120 + 2655 / 2, 840 + 2580 + 840 + 270};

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

} // namespace

class TestStalledPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stalledServiceWhileTheTeacherPrints();
};

void TestStalledPrinter::stalledServiceWhileTheTeacherPrints()
{
    QString missing = Desktop::missingTools();
    if (missing.isEmpty())
        missing = results::testing::PrivateCups::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    results::testing::PrivateCups cups;
    QString error = cups.start();
    if (error.isEmpty())
        error = cups.addPdfQueue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    Desktop desktop(Desktop::shotsFolder(QStringLiteral("stalledprinter")));
    error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto pages = [&cups] { return cups.finishedPdfs(QStringLiteral("sheetquad")); };
    const QStringList pagesBefore = pages();

    const qint64 pid = desktop.launch(QStringLiteral("sheetquad"));
    const QString start = desktop.waitForWindow(QStringLiteral("     STAMPA SCHEDA"), pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilActive(start));
    desktop.clickTwips(start, command1.x(), command1.y(), startHeight);
    const QString sheet = desktop.waitForWindow(QStringLiteral("VISUALIZZAZIONE SCHEDA"), pid);
    QVERIFY2(!sheet.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(sheet));
    desktop.clickTwips(sheet, viewPupils.x(), viewPupils.y(), sheetHeight);
    QTest::qWait(500);
    const QRect area = desktop.geometry(sheet);
    const QString before = desktop.shot(QStringLiteral("1-before"));
    QVERIFY(!before.isEmpty());

    QVERIFY(cups.pause());
    QElapsedTimer pressed;
    pressed.start();
    desktop.clickTwips(sheet, printPupils.x(), printPupils.y(), sheetHeight);
    QTest::qWait(300);
    // Meanwhile: the print button again, and the close box's key.
    desktop.clickTwips(sheet, printPupils.x(), printPupils.y(), sheetHeight);
    desktop.keys({QStringLiteral("alt+F4")});
    // Minimised and brought back, the window must paint again all that the screen lost of it.
    bool minimised = false, restored = false;
    desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), sheet},
                 &minimised);
    QTest::qWait(200);
    desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), sheet},
                 &restored);
    QTest::qWait(600);
    const QRect areaDuring = desktop.geometry(sheet);
    const QString during = desktop.shot(QStringLiteral("2-while-the-service-stalls"));
    const qint64 shotAt = pressed.elapsed();

    const QString offer = platform::printMessages::serviceSilentSaveTitle();
    const QString box = desktop.waitForWindow(offer, pid, 12000);
    const qint64 answeredAt = pressed.elapsed();
    desktop.shot(QStringLiteral("3-pdf-offer"));
    QVERIFY(cups.resume());
    QVERIFY2(!box.isEmpty(), qPrintable(QStringLiteral("no answer within 12 s; windows: ") +
                                        desktop.titles(pid).join(QStringLiteral(", "))));
    QVERIFY2(shotAt < answeredAt, "the page was over before the window was looked at");
    QVERIFY2(minimised && restored, "xdotool could not minimise and restore the window");
    const double same = alike(before, area, during, areaDuring);
    QVERIFY2(same > 0.97, qPrintable(QStringLiteral("only %1 of the window painted while the service stalled")
                                         .arg(same)));
    QCOMPARE(desktop.count(offer, pid), 1);
    QVERIFY2(desktop.count(QStringLiteral("VISUALIZZAZIONE SCHEDA"), pid) == 1,
             "the worksheet window closed under the page");

    // Declined: then the close asked for during the page is carried out, and nothing else of what
    // was clicked meanwhile (no second print, no second offer).
    QVERIFY(desktop.waitUntilActive(box));
    desktop.keys({QStringLiteral("Escape")});
    QVERIFY(desktop.waitUntilGone(offer, pid));
    QVERIFY2(desktop.waitUntilGone(QStringLiteral("VISUALIZZAZIONE SCHEDA"), pid),
             "the close asked for during the page was lost");
    QTest::qWait(1000);
    QCOMPARE(desktop.count(offer, pid), 0);
    QCOMPARE(desktop.count(QStringLiteral("Zentora"), pid), 0);

    // The service going on: the next press prints, and nothing of the stalled page comes out.
    QVERIFY(cups.waitForJobs());
    QCOMPARE(pages(), pagesBefore);
    QVERIFY(desktop.waitUntilActive(start));
    desktop.clickTwips(start, command1.x(), command1.y(), startHeight);
    const QString again = desktop.waitForWindow(QStringLiteral("VISUALIZZAZIONE SCHEDA"), pid);
    QVERIFY2(!again.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(again));
    desktop.clickTwips(again, viewPupils.x(), viewPupils.y(), sheetHeight);
    QTest::qWait(300);
    desktop.clickTwips(again, printPupils.x(), printPupils.y(), sheetHeight);
    QVERIFY(e2e::waitFor([&] { return cups.waitForJobs(1000) && pages().size() == pagesBefore.size() + 1; }, 60000));
    QCOMPARE(desktop.count(QStringLiteral("Zentora"), pid), 0);
    for (const QString &page : pages())
        if (!pagesBefore.contains(page))
            QFile::remove(page);

    // The start window's close box pressed while a page stalls: carried out once the teacher
    // has answered, as without a page; then the last window closed, the program ends at once,
    // with the stalled page's thread still giving up, and nothing printed later.
    QVERIFY(cups.pause());
    desktop.clickTwips(again, printPupils.x(), printPupils.y(), sheetHeight);
    QTest::qWait(300);
    QVERIFY(desktop.activate(start));
    desktop.keys({QStringLiteral("alt+F4")});
    const QString secondBox = desktop.waitForWindow(offer, pid, 12000);
    QVERIFY2(!secondBox.isEmpty(), qPrintable(desktop.titles(pid).join(QStringLiteral(", "))));
    QCOMPARE(desktop.count(QStringLiteral("     STAMPA SCHEDA"), pid), 1);
    QVERIFY(desktop.waitUntilActive(secondBox));
    desktop.keys({QStringLiteral("Escape")});
    QVERIFY2(desktop.waitUntilGone(QStringLiteral("     STAMPA SCHEDA"), pid, 5000),
             "the close asked for during the page was lost");
    QVERIFY(desktop.waitUntilActive(again));
    desktop.keys({QStringLiteral("alt+F4")});
    const bool ended = desktop.waitUntilEnded(pid, 10000);
    QVERIFY(cups.resume());
    QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end; windows: ")
                               + desktop.titles(pid).join(QStringLiteral(", "))));
    const QString problem = desktop.endProblem(pid);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(cups.waitForJobs());
    QCOMPARE(pages(), pagesBefore);
}

QTEST_GUILESS_MAIN(TestStalledPrinter)
#include "tst_stalledprinter.moc"
