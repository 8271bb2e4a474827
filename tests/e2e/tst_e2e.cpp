// SPDX-License-Identifier: GPL-3.0-or-later
// The programs as a pupil and a teacher use them: installed, on a desktop of the test's own with
// a window manager, driven by key presses and clicks from outside the process, and read back from
// the windows that exist, their titles, and the pages that the print service turned into PDF.
// Each scenario leaves its screenshots and printed pages in the build directory under e2e/.

#include "tests/support/Desktop.h"
#include "tests/support/Pages.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/ScreenReading.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTest>

using support::cellsOf;
using support::checkPlayedSeries;
using support::checkSheet;
using e2e::Desktop;
using support::differentCells;
using support::Equation;
using support::readSeriesPage;
using support::readSheetPage;
using support::sameOperations;
using support::SeriesLine;
using support::SeriesPage;
using support::SheetPage;
using support::shownRange;

namespace {

// Heights of the client areas under the menu bars, in twips.
constexpr int startHeight = 8310;
constexpr int drillHeight = 8310;
constexpr int resultsHeight = 8340;
constexpr int sheetHeight = 8340;

const QString resultsTitle = QStringLiteral("STAMPA DELLE OPERAZIONI");
const QString otherProgramTitle = QStringLiteral("Altro programma");

// Centres of the controls a person clicks, in twips of their window's client area.
struct Spot
{
    int x, y;
};
// tallyquad's and sheetquad's start window: one column of buttons in Frame1 at 5070, 2910.
constexpr Spot columnCombo{360 + 11175 / 2, 2220 + 300};
constexpr Spot columnCommand1{5070 + 180 + 3795 / 2, 2910 + 480 + 675 / 2};
constexpr Spot columnExit{5070 + 180 + 3795 / 2, 2910 + 3600 + 675 / 2};
// tallydown's start window: two columns of three in Frame1 at about 4960, 2910.
constexpr Spot twoColumnsCommand1{4960 + 150 + 3090 / 2, 2910 + 270 + 705 / 2};
// sheetsplit's start window: the buttons straight in the window.
constexpr Spot splitCommand1{5130 + 2640 / 2, 2565 + 645 / 2};
constexpr Spot splitCommand2{5130 + 2640 / 2, 3975 + 645 / 2};
constexpr Spot splitExit{5025 + 5610 / 2, 6375 + 495 / 2};
// tallyquad's drill window.
constexpr Spot drillHeader{6000, 270};
constexpr Spot quadViewButton{9300 + 2355 / 2, 5550 + 495 / 2};
// The results window.
constexpr Spot resultsExit{2670 + 2955 / 2, 6390 + 585 / 2};
constexpr Spot resultsPrint{5970 + 2955 / 2, 6390 + 585 / 2};
// The worksheet window: Frame1 at 8910, 840 holds the options, the views and the prints.
constexpr Spot sheetHeader{4000, 250};
constexpr Spot sheetOpt1{8910 + 90 + 105 + 300, 840 + 330 + 510 + 187};
constexpr Spot sheetOpt5{8910 + 1500 + 45 + 300, 840 + 330 + 450 + 270};
constexpr Spot sheetViewPupils{8910 + 60 + 120 + 2655 / 2, 840 + 2580 + 210 + 270};
constexpr Spot sheetPrintPupils{8910 + 60 + 120 + 2655 / 2, 840 + 2580 + 840 + 270};
constexpr Spot sheetViewTeachers{8910 + 90 + 120 + 2655 / 2, 840 + 4200 + 210 + 270};
constexpr Spot sheetPrintTeachers{8910 + 90 + 120 + 2655 / 2, 840 + 4200 + 840 + 270};
constexpr Spot sheetClear{8910 + 90 + 2835 / 2, 840 + 5790 + 270};
constexpr Spot sheetExit{8940 + 2925 / 2, 7590 + 525 / 2};

// One scenario's desktop and print service; the programs end before the service does.
class Scenario
{
public:
    explicit Scenario(const QString &name) : desktop(Desktop::shotsFolder(name)) {}
    ~Scenario()
    {
        for (const QString &file : m_ours)
            QFile::remove(file);
    }

    // Why the machine cannot run this scenario, or empty; then what went wrong starting it.
    QString missing(bool printing) const
    {
        QString missing = Desktop::missingTools();
        if (missing.isEmpty() && printing)
            missing = support::PrivateCups::missingTools();
        if (missing.isEmpty() && printing && !support::havePdfTools())
            missing = QStringLiteral("pdftotext and pdftohtml are not installed (package poppler-utils)");
        return missing;
    }

    QString start(bool printing)
    {
        if (printing) {
            QString error = cups.startWithPdfQueue();
            if (!error.isEmpty())
                return error;
        }
        return desktop.start();
    }

    // Takes note of the pages already there, another run's or an earlier test's: a page of ours
    // is a file that is new or has been written again since (the service numbers its jobs from 1
    // in every run, so a name can come back).
    void notePages(const QString &title)
    {
        for (const QString &file : cups.finishedPdfs(title))
            m_seen.insert(file, stamp(file));
    }

    // The page that the program with this job title printed since the last one taken, copied
    // next to the screenshots; empty when none came within the time.
    QString printed(const QString &title, const QString &name, int milliseconds = 90000)
    {
        QString found;
        e2e::waitFor(
            [&] {
                if (!cups.waitForJobs(1000))
                    return false;
                for (const QString &file : cups.finishedPdfs(title))
                    if (m_seen.value(file) != stamp(file) && QFileInfo(file).size() > 0) {
                        found = file;
                        return true;
                    }
                return false;
            },
            milliseconds);
        if (found.isEmpty()) {
            QByteArray jobs;
            cups.client(QStringLiteral("lpstat"),
                        {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}, &jobs);
            m_lastJobs = QString::fromLocal8Bit(jobs);
            return {};
        }
        m_seen.insert(found, stamp(found));
        m_ours.insert(found);
        const QString copy = QDir(desktop.screenshotFolder()).filePath(name + QStringLiteral(".pdf"));
        QFile::remove(copy);
        QFile::copy(found, copy);
        return copy;
    }

    // What the print service says of its jobs, for a page that did not come out.
    QString jobs() const { return QStringLiteral("\njobs:\n") + m_lastJobs + cups.errorLog(); }

    support::PrivateCups cups;
    Desktop desktop;

private:
    static QString stamp(const QString &file)
    {
        const QFileInfo info(file);
        return info.lastModified().toString(Qt::ISODateWithMs) + u'/' + QString::number(info.size());
    }

    QHash<QString, QString> m_seen;
    QString m_lastJobs;
    QSet<QString> m_ours;
};

QString describe(const QStringList &titles)
{
    return QStringLiteral("windows: \"") + titles.join(QStringLiteral("\", \"")) + u'"';
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The menu bar's first menu, then its entry `entry` counted from the top (1 for the first).
bool chooseFromFirstMenu(Desktop &desktop, const QString &window, int clientHeight, int entry, qint64 pid)
{
    const int before = int(desktop.windowIds(pid).size());
    const int menuBar = desktop.size(window).height() - qRound(clientHeight / 15.0);
    desktop.click(window, QPoint(15, menuBar / 2));
    if (!e2e::waitFor([&] { return int(desktop.windowIds(pid).size()) > before; }, support::shownMs))
        return false;
    QStringList keys;
    for (int i = 0; i < entry; ++i)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    desktop.keys(keys);
    return true;
}

// Another X client's window, as another program of the desktop; its id, or empty.
QString showAnotherProgram(Desktop &desktop)
{
    desktop.launch(QStringLiteral("xmessage"),
                   {QStringLiteral("-title"), otherProgramTitle, QStringLiteral("Un altro programma")}, true);
    return desktop.waitForWindow(otherProgramTitle, 0);
}

// Digits, Enter to have them judged, and, with `moveOn`, Enter again on the button that then has
// the focus (the next operation, or the next exercise after the tenth).
void answer(Desktop &desktop, const QString &digits, bool moveOn)
{
    QStringList keys;
    for (QChar digit : digits)
        keys << QString(digit);
    keys << QStringLiteral("Return");
    if (moveOn)
        keys << QStringLiteral("Return");
    desktop.keys(keys);
}

// The answers the pupil types: varied, below `bound`, a few with a leading zero.
QStringList pupilsAnswers(int count, int seed, int bound)
{
    QStringList answers;
    for (int i = 1; i <= count; ++i) {
        const int value = (i * 7 + seed) % bound;
        answers << (i % 9 == 5 ? QStringLiteral("0%1").arg(value % 10) : QString::number(value));
    }
    return answers;
}

// The program's peak resident memory so far, for benchmarks/run to set against a bare window's;
// a figure for the log, never a pass or a fail.
void reportPeakMemory(qint64 pid, const char *after)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            qInfo("peak_rss_kb=%lld after %s", line.mid(6).trimmed().split(' ').value(0).toLongLong(), after);
}

// Every grid line that a printed sheet holds, read from the worksheet window on the screen:
// each must read as the page prints it (blanks aside). Small type comes out of tesseract a
// character off now and then at one size or another (a thin "=" taken for "-"), so a line not
// read as printed is read again at other sizes, then alone, then term by term; a line that reads
// as printed in none of these ways, blank or another operation, fails.
QString gridProblem(const Desktop &desktop, const QString &sheet, const SheetPage &page, const QString &name)
{
    // The grid is read once it has stopped changing.
    const QPoint origin = desktop.clientOrigin(sheet, sheetHeight);
    constexpr int gridTop = 900;
    const QRect grid = support::screenRect(origin, desktop.scaleFactor(), 0, gridTop, 8900, 6800);
    const QImage shot = QImage(desktop.steadyShot(name, grid)).copy(grid);
    const int blockLefts[] = {105, 2280, 4455, 6630};
    const int blockTops[] = {990, 3195, 5400};
    QMap<int, QImage> lines;
    for (auto it = page.cells.cbegin(); it != page.cells.cend(); ++it) {
        const int exercise = (it.key() - 1) / 10, operation = (it.key() - 1) % 10;
        const QRect place = support::screenRect(QPointF(0, 0), desktop.scaleFactor(), blockLefts[exercise % 4],
                                            blockTops[exercise / 4] + 210 * operation - gridTop, 2145, 225);
        lines.insert(it.key(), shot.copy(place));
    }
    QMap<int, QString> lastRead;
    for (int height : {36, 44, 48, 56}) {
        if (lines.isEmpty())
            break;
        const QStringList read = support::readLines(lines.values(), height);
        const QList<int> cells = lines.keys();
        for (int i = 0; i < cells.size() && i < read.size(); ++i) {
            lastRead[cells[i]] = read[i];
            if (support::withoutBlanks(read[i]) == support::withoutBlanks(page.texts[cells[i]]))
                lines.remove(cells[i]);
        }
    }
    const struct
    {
        int height;
        bool blackAndWhite;
    } alone[] = {{44, false}, {56, false}, {36, true}, {44, true}};
    for (const auto &way : alone)
        for (int cell : lines.keys()) {
            lastRead[cell] = support::readSmallLine(lines[cell], way.height, way.blackAndWhite);
            if (support::withoutBlanks(lastRead[cell]) == support::withoutBlanks(page.texts[cell]))
                lines.remove(cell);
        }
    for (int cell : lines.keys()) {
        lastRead[cell] = support::readTerms(lines[cell]);
        if (support::withoutBlanks(lastRead[cell]) == support::withoutBlanks(page.texts[cell]))
            lines.remove(cell);
    }
    if (lines.isEmpty())
        return {};
    QStringList unread;
    for (int cell : lines.keys())
        unread << QStringLiteral("cell %1 printed \"%2\", on the screen \"%3\"")
                      .arg(cell)
                      .arg(page.texts[cell], lastRead.value(cell));
    return QStringLiteral("%1 of %2 grid lines not read as printed (%3.png): ")
               .arg(lines.size())
               .arg(page.cells.size())
               .arg(name) +
           unread.mid(0, 5).join(QStringLiteral("; "));
}

// A view button, then the print button under it; the page that came out, read back.
SheetPage viewAndPrint(Scenario &scenario, const QString &program, qint64 pid, const QString &sheet,
                       Spot view, Spot print, const QString &name, double gridPoints)
{
    Desktop &desktop = scenario.desktop;
    desktop.clickTwips(sheet, view.x, view.y, sheetHeight);
    desktop.steadyShot(name + QStringLiteral("-view"));
    desktop.clickTwips(sheet, print.x, print.y, sheetHeight);
    const QString pdf = scenario.printed(program, name);
    if (pdf.isEmpty()) {
        SheetPage none;
        none.problem = QStringLiteral("no page came out for ") + name + scenario.jobs() + desktop.output(pid);
        return none;
    }
    return readSheetPage(support::readPrintedPage(pdf, {0, 2500, 5000, 7500}), gridPoints);
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startWindows();
    void tallyquadSeries();
    void tallydownEndOfSeries();
    void sheetquadSheets();
    void sheetsplitSheets();

private:
    void playSeries(Desktop &desktop, const QString &drill, const QStringList &answers, bool lastMovesOn);
};

// The start window of a drill and of a worksheet program over their backgrounds: a click on the
// background brings back the one start window, and both exits end the program with its windows.
void TestEndToEnd::startWindows()
{
    Scenario scenario(QStringLiteral("startwindows"));
    Desktop &desktop = scenario.desktop;
    if (const QString missing = scenario.missing(false); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString error = scenario.start(false);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const struct
    {
        const char *program;
        const char *title;
        bool exitByMenu;
    } programs[] = {{"tallyquad", "Zentora", false}, {"sheetsplit", "     STAMPA SCHEDE", true}};
    for (const auto &row : programs) {
        const QString program = QString::fromLatin1(row.program), title = QString::fromUtf8(row.title);
        const qint64 pid = desktop.launch(program);
        QVERIFY2(pid, qPrintable(program));
        const QString start = desktop.waitForWindow(title, pid);
        QVERIFY2(!start.isEmpty(), qPrintable(program + QStringLiteral(": no start window; ") + desktop.where(pid)));
        QVERIFY2(!desktop.waitForWindow(program, pid).isEmpty(),
                 qPrintable(program + QStringLiteral(": no background")));
        QCOMPARE(sorted(desktop.titles(pid)), sorted({program, title}));
        // The start window opens in front of the background, with the focus.
        QVERIFY2(desktop.waitUntilActive(start),
                 qPrintable(program + QStringLiteral(": the start window does not open in front")));
        const QColor background(192, 255, 192);
        QString shot;
        QElapsedTimer painted;
        painted.start();
        do {
            shot = desktop.shot(program + QStringLiteral("-start"));
            QVERIFY2(!shot.isEmpty(), qPrintable(program));
        } while (QColor(QImage(shot).pixel(640, 512)) == background && painted.elapsed() < 3000);
        QVERIFY2(QColor(QImage(shot).pixel(640, 512)) != background,
                 qPrintable(program + QStringLiteral(": the background covers the start window")));

        // The start window is centred, the background fills the screen: its corner is free, and
        // shows the background's colour whoever fills it.
        QCOMPARE(QColor(QImage(shot).pixel(5, 1015)), background);
        desktop.clickScreen(QPoint(5, 1015));
        QVERIFY2(desktop.waitUntilSteadilyActive(start),
                 qPrintable(program + QStringLiteral(": the start window is not in front")));
        QCOMPARE(desktop.count(title, pid), 1);

        if (row.exitByMenu) {
            QVERIFY(chooseFromFirstMenu(desktop, start, startHeight, 1, pid));
        } else {
            QVERIFY(desktop.activate(start));
            desktop.keys({QStringLiteral("alt+F4")});
        }
        QVERIFY2(desktop.waitUntilEnded(pid),
                 qPrintable(program + QStringLiteral(" did not end; ") + describe(desktop.titles(pid)) +
                            QStringLiteral(", active: ") + desktop.title(desktop.activeWindow())));
        QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
        QVERIFY2(desktop.titles(pid).isEmpty(), qPrintable(describe(desktop.titles(pid))));
    }
}

void TestEndToEnd::playSeries(Desktop &desktop, const QString &drill, const QStringList &answers,
                              bool lastMovesOn)
{
    QVERIFY2(desktop.waitUntilActive(drill), "the drill window does not have the focus");
    for (int i = 0; i < answers.size(); ++i)
        answer(desktop, answers[i], i + 1 < answers.size() || lastMovesOn);
}

// A whole series of forty answers in tallyquad, typed as a pupil does, with a visit to another
// program in the middle; the results window and its page through the print service; and what
// closing the results window does to the series.
void TestEndToEnd::tallyquadSeries()
{
    Scenario scenario(QStringLiteral("tallyquad"));
    Desktop &desktop = scenario.desktop;
    if (const QString missing = scenario.missing(true); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString error = scenario.start(true);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    scenario.notePages(QStringLiteral("tallyquad"));

    const qint64 pid = desktop.launch(QStringLiteral("tallyquad"));
    const QString start = desktop.waitForWindow(QStringLiteral("Zentora"), pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(start));

    // The third kind of exercise (the result or a term, at random), then the first range.
    const int before = int(desktop.windowIds(pid).size());
    desktop.clickTwips(start, columnCombo.x, columnCombo.y, startHeight);
    QVERIFY2(e2e::waitFor([&] { return int(desktop.windowIds(pid).size()) > before; }, support::shownMs),
             "the mode list did not open");
    desktop.shot(QStringLiteral("1-mode-list"));
    desktop.keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    QVERIFY(e2e::waitFor([&] { return int(desktop.windowIds(pid).size()) == before; }, support::shownMs));
    desktop.clickTwips(start, columnCommand1.x, columnCommand1.y, startHeight);
    const QString drill = desktop.waitForWindow(QStringLiteral("ESERCIZI SULLE Zentora"), pid);
    QVERIFY2(!drill.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(drill));
    desktop.shot(QStringLiteral("2-drill-window"));

    // Three answers; then, with the fourth operation on screen, another program in front and a
    // click back into the drill window, which must go on with the same series.
    const QStringList answers = pupilsAnswers(40, 3, 31);
    playSeries(desktop, drill, answers.mid(0, 3), true);
    QElapsedTimer fourth;
    fourth.start();
    const QString otherWindow = showAnotherProgram(desktop);
    QVERIFY2(!otherWindow.isEmpty(), "the other program has no window");
    QVERIFY(desktop.activate(otherWindow));
    desktop.shot(QStringLiteral("3-another-program"));
    desktop.clickTwips(drill, drillHeader.x, drillHeader.y, drillHeight);
    QVERIFY2(desktop.waitUntilActive(drill), "a click did not bring the drill window back");
    // The fourth operation kept over three seconds, a time its printed line must show.
    QTest::qWait(std::max(0, 3200 - int(fourth.elapsed())));
    const double fourthSeconds = fourth.elapsed() / 1000.0;
    playSeries(desktop, drill, answers.mid(3), false);
    desktop.shot(QStringLiteral("4-series-done"));

    desktop.clickTwips(drill, quadViewButton.x, quadViewButton.y, drillHeight);
    QString results = desktop.waitForWindow(resultsTitle, pid);
    QVERIFY2(!results.isEmpty(), qPrintable(desktop.where(pid)));
    QCOMPARE(sorted(desktop.titles(pid)), sorted({QStringLiteral("tallyquad"), QStringLiteral("Zentora"),
                                                  QStringLiteral("ESERCIZI SULLE Zentora"), resultsTitle}));
    desktop.shot(QStringLiteral("5-results-window"));
    QVERIFY2(desktop.waitUntilSteadilyActive(results), "the results window is not in front");
    desktop.clickTwips(results, resultsPrint.x, resultsPrint.y, resultsHeight);
    QString pdf = scenario.printed(QStringLiteral("tallyquad"), QStringLiteral("6-series-page"));
    QVERIFY2(!pdf.isEmpty(),
             qPrintable(QStringLiteral("no page came out") + scenario.jobs() + desktop.output(pid)));
    QVERIFY2(desktop.count(resultsTitle, pid) == 1, "printing closed the results window");

    const QList<int> resultColumns{0, 5000};
    const SeriesPage series = readSeriesPage(support::readPrintedPage(pdf, resultColumns));
    QString problem = checkPlayedSeries(series, answers, false);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The visit to the other program is in the fourth answer's seconds.
    const int seconds = series.lines[4].seconds;
    QVERIFY2(
        seconds >= int(fourthSeconds) - 1 && seconds <= int(fourthSeconds) + 2,
        qPrintable(
            QStringLiteral("the fourth answer took %1 s, its line says %2").arg(fourthSeconds).arg(seconds)));
    // The mode chosen in the list reached the drill: some operations ask for a term.
    int termLines = 0;
    for (const SeriesLine &line : series.lines)
        termLines += line.equation.missing != 2;
    QVERIFY2(termLines > 0, "every operation asked for the result");

    // Closing the results window with its close box starts a new series; the times stay.
    QVERIFY(desktop.activate(results));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilGone(resultsTitle, pid));
    QVERIFY2(desktop.waitUntilActive(drill), "the drill window did not come back");
    QVERIFY(chooseFromFirstMenu(desktop, drill, drillHeight, 1, pid));
    results = desktop.waitForWindow(resultsTitle, pid);
    QVERIFY2(!results.isEmpty(), "the view entry of the menu opened no results window");
    desktop.shot(QStringLiteral("7-new-series-listed"));
    QVERIFY2(desktop.waitUntilSteadilyActive(results), "the results window is not in front");
    desktop.clickTwips(results, resultsPrint.x, resultsPrint.y, resultsHeight);
    pdf = scenario.printed(QStringLiteral("tallyquad"), QStringLiteral("8-new-series-page"));
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no second page came out") + scenario.jobs()));
    SeriesPage fresh = readSeriesPage(support::readPrintedPage(pdf, resultColumns));
    QVERIFY2(fresh.problem.isEmpty(), qPrintable(fresh.problem));
    QVERIFY2(fresh.lines.size() == 1 && fresh.lines.contains(1) && !fresh.lines[1].equation.answered,
             qPrintable(QStringLiteral("%1 lines after the new series began").arg(fresh.lines.size())));
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(fresh.totals[k], series.totals[k]);

    // Leaving with "ESCI" empties the times and starts a new series too; one answer there.
    desktop.clickTwips(results, resultsExit.x, resultsExit.y, resultsHeight);
    QVERIFY(desktop.waitUntilGone(resultsTitle, pid));
    QVERIFY(desktop.waitUntilActive(drill));
    answer(desktop, QStringLiteral("7"), false);
    QVERIFY(chooseFromFirstMenu(desktop, drill, drillHeight, 1, pid));
    results = desktop.waitForWindow(resultsTitle, pid);
    QVERIFY(!results.isEmpty());
    QVERIFY2(desktop.waitUntilSteadilyActive(results), "the results window is not in front");
    desktop.clickTwips(results, resultsPrint.x, resultsPrint.y, resultsHeight);
    pdf = scenario.printed(QStringLiteral("tallyquad"), QStringLiteral("9-one-answer-page"));
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no third page came out") + scenario.jobs()));
    reportPeakMemory(pid, "a whole series, its results window and three printed pages");
    fresh = readSeriesPage(support::readPrintedPage(pdf, resultColumns));
    problem = checkPlayedSeries(fresh, {QStringLiteral("7")}, false);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (int k = 2; k <= 4; ++k)
        QVERIFY2(fresh.totals[k].isEmpty(),
                 qPrintable(QStringLiteral("exercise %1 still totals %2").arg(k).arg(fresh.totals[k])));

    // Closing the working windows leaves the start window; its exit ends the program.
    QVERIFY(desktop.activate(results));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilGone(resultsTitle, pid));
    QVERIFY(desktop.waitUntilActive(drill));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilGone(QStringLiteral("ESERCIZI SULLE Zentora"), pid));
    QCOMPARE(sorted(desktop.titles(pid)), sorted({QStringLiteral("tallyquad"), QStringLiteral("Zentora")}));
    desktop.clickTwips(start, columnExit.x, columnExit.y, startHeight);
    QVERIFY2(desktop.waitUntilEnded(pid), "tallyquad did not end");
    QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
}

// tallydown's end-of-series question, both answers: "No" starts a new series with an empty log;
// "Yes" shows the results and closes the drill window, so the results lead back to the start.
void TestEndToEnd::tallydownEndOfSeries()
{
    Scenario scenario(QStringLiteral("tallydown"));
    Desktop &desktop = scenario.desktop;
    if (const QString missing = scenario.missing(true); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString error = scenario.start(true);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    scenario.notePages(QStringLiteral("tallydown"));
    const QString drillTitle = QStringLiteral("ESERCIZI SULLE Millaro");
    const QString question = QStringLiteral("FINE ESERCITAZIONE");

    const qint64 pid = desktop.launch(QStringLiteral("tallydown"));
    const QString start = desktop.waitForWindow(QStringLiteral("Millaro"), pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(start));
    desktop.clickTwips(start, twoColumnsCommand1.x, twoColumnsCommand1.y, startHeight);
    const QString drill = desktop.waitForWindow(drillTitle, pid);
    QVERIFY2(!drill.isEmpty(), qPrintable(desktop.where(pid)));
    desktop.shot(QStringLiteral("1-drill-window"));

    playSeries(desktop, drill, pupilsAnswers(40, 5, 10), false);
    QString box = desktop.waitForWindow(question, pid);
    QVERIFY2(!box.isEmpty(),
             qPrintable(QStringLiteral("no end-of-series question; ") + describe(desktop.titles(pid))));
    desktop.shot(QStringLiteral("2-question"));
    QVERIFY(desktop.waitUntilActive(box));
    // Escape answers nothing: the question stays until one of its buttons is pressed.
    // Tab after it moves the focus to the other button: once that shows, Escape has been handled.
    const QImage asked = desktop.screen();
    desktop.keys({QStringLiteral("Escape"), QStringLiteral("Tab")});
    QVERIFY2(desktop.waitForChange(asked, desktop.geometry(box)), "neither Escape nor Tab changed the screen");
    QVERIFY2(desktop.count(question, pid) == 1, "Escape took the question away");
    desktop.keys({QStringLiteral("alt+n")});
    QVERIFY(desktop.waitUntilGone(question, pid));
    QVERIFY2(desktop.waitUntilActive(drill), "after \"No\" the drill window is not in front");
    QCOMPARE(desktop.count(drillTitle, pid), 1);

    // The results of the new series: one operation, not yet answered.
    QVERIFY(chooseFromFirstMenu(desktop, drill, drillHeight, 1, pid));
    QString results = desktop.waitForWindow(resultsTitle, pid);
    QVERIFY2(!results.isEmpty(), "the menu's \"Stampa\" opened no results window");
    desktop.shot(QStringLiteral("3-after-no"));
    QVERIFY2(desktop.waitUntilSteadilyActive(results), "the results window is not in front");
    desktop.clickTwips(results, resultsPrint.x, resultsPrint.y, resultsHeight);
    QString pdf = scenario.printed(QStringLiteral("tallydown"), QStringLiteral("4-after-no-page"));
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no page came out") + scenario.jobs()));
    const QList<int> resultColumns{0, 5000};
    SeriesPage series = readSeriesPage(support::readPrintedPage(pdf, resultColumns));
    QVERIFY2(series.problem.isEmpty(), qPrintable(series.problem));
    QVERIFY2(series.lines.size() == 1 && !series.lines.first().equation.answered,
             qPrintable(QStringLiteral("%1 lines after \"No\"").arg(series.lines.size())));

    // Back to the drill window through the results window's exit: a new series, played through.
    desktop.clickTwips(results, resultsExit.x, resultsExit.y, resultsHeight);
    QVERIFY(desktop.waitUntilGone(resultsTitle, pid));
    const QStringList answers = pupilsAnswers(40, 4, 10);
    playSeries(desktop, drill, answers, false);
    box = desktop.waitForWindow(question, pid);
    QVERIFY2(!box.isEmpty(), "no question at the end of the second series");
    QVERIFY(desktop.waitUntilActive(box));
    desktop.keys({QStringLiteral("Return")}); // "Yes" is the default
    results = desktop.waitForWindow(resultsTitle, pid);
    QVERIFY2(!results.isEmpty(), qPrintable(QStringLiteral("\"Yes\" opened no results window; ") +
                                            describe(desktop.titles(pid))));
    QVERIFY2(desktop.waitUntilGone(drillTitle, pid), "\"Yes\" left the drill window open");
    QCOMPARE(sorted(desktop.titles(pid)),
             sorted({QStringLiteral("tallydown"), QStringLiteral("Millaro"), resultsTitle}));
    desktop.shot(QStringLiteral("5-after-yes"));
    QVERIFY2(desktop.waitUntilSteadilyActive(results), "the results window is not in front");
    desktop.clickTwips(results, resultsPrint.x, resultsPrint.y, resultsHeight);
    pdf = scenario.printed(QStringLiteral("tallydown"), QStringLiteral("6-series-page"));
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no page of the series came out") + scenario.jobs() +
                                        describe(desktop.titles(pid)) + desktop.output(pid)));
    series = readSeriesPage(support::readPrintedPage(pdf, resultColumns));
    const QString problem = checkPlayedSeries(series, answers, true);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Closing the results window leads back to the start window, whose close box ends the program.
    QVERIFY(desktop.activate(results));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilGone(resultsTitle, pid));
    QCOMPARE(sorted(desktop.titles(pid)), sorted({QStringLiteral("tallydown"), QStringLiteral("Millaro")}));
    QVERIFY(desktop.activate(start));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY2(desktop.waitUntilEnded(pid), "tallydown did not end");
    QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
}

// sheetquad: both views and both printouts of one sheet, fewer exercises and operations, and the
// activations: another program and back keeps the sheet, the start window and back draws anew.
void TestEndToEnd::sheetquadSheets()
{
    Scenario scenario(QStringLiteral("sheetquad"));
    Desktop &desktop = scenario.desktop;
    if (const QString missing = scenario.missing(true); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString error = scenario.start(true);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    scenario.notePages(QStringLiteral("sheetquad"));
    const QString sheetTitle = QStringLiteral("VISUALIZZAZIONE SCHEDA");
    const QString startTitle = QStringLiteral("     STAMPA SCHEDA");
    const QStringList named{QStringLiteral("Cognome e nome:"), QStringLiteral("Calcola il risultato"),
                            QStringLiteral("Saper eseguire le quattro attività operative"),
                            QStringLiteral("Livello di dificoltà: Numeri da 1 a 30"),
                            QStringLiteral("Scheda per alunni stampata con Zentora")};

    const qint64 pid = desktop.launch(QStringLiteral("sheetquad"));
    const QString start = desktop.waitForWindow(startTitle, pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(start));
    desktop.clickTwips(start, columnCommand1.x, columnCommand1.y, startHeight);
    const QString sheet = desktop.waitForWindow(sheetTitle, pid);
    QVERIFY2(!sheet.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(sheet));
    desktop.shot(QStringLiteral("1-worksheet-window"));

    auto print = [&](Spot view, Spot button, const QString &name, double points) {
        return viewAndPrint(scenario, QStringLiteral("sheetquad"), pid, sheet, view, button, name, points);
    };

    const SheetPage pupils = print(sheetViewPupils, sheetPrintPupils, QStringLiteral("2-pupils"), 12);
    QString problem = checkSheet(pupils, cellsOf(12, 10), false, named);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const SheetPage teachers = print(sheetViewTeachers, sheetPrintTeachers, QStringLiteral("3-teachers"), 10);
    problem = checkSheet(teachers, cellsOf(12, 10), true, named);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    desktop.windowShot(sheet, QStringLiteral("worksheet-window")); // the README's picture
    problem = sameOperations(pupils, teachers);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("the two versions differ: ") + problem));
    // The first range at level 1: no number above 30, only results asked for.
    QVERIFY2(shownRange(teachers).second <= 30 && shownRange(teachers).first >= 1,
             qPrintable(QStringLiteral("numbers from %1 to %2")
                            .arg(shownRange(teachers).first)
                            .arg(shownRange(teachers).second)));
    for (const Equation &line : teachers.cells)
        QCOMPARE(line.missing, 2);

    // Four exercises of five operations: the same sheet in the smaller shape.
    desktop.clickTwips(sheet, sheetOpt1.x, sheetOpt1.y, sheetHeight);
    desktop.clickTwips(sheet, sheetOpt5.x, sheetOpt5.y, sheetHeight);
    const SheetPage smaller = print(sheetViewPupils, sheetPrintPupils, QStringLiteral("4-four-by-five"), 12);
    problem = checkSheet(smaller, cellsOf(4, 5), false, named);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = sameOperations(smaller, pupils);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("the options drew a new sheet: ") + problem));

    // Another program and back: the window is not activated from the program, nothing changes.
    const QString otherWindow = showAnotherProgram(desktop);
    QVERIFY(!otherWindow.isEmpty());
    QVERIFY(desktop.activate(otherWindow));
    desktop.clickTwips(sheet, sheetHeader.x, sheetHeader.y, sheetHeight);
    QVERIFY2(desktop.waitUntilActive(sheet), "a click did not bring the worksheet window back");
    const SheetPage visited =
        print(sheetViewPupils, sheetPrintPupils, QStringLiteral("5-after-another-program"), 12);
    problem = checkSheet(visited, cellsOf(4, 5), false, named);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = sameOperations(visited, pupils);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("another program drew a new sheet: ") + problem));
    reportPeakMemory(pid, "both views and four printed sheets");

    // The start window (a click on the background brings it) and back: a new sheet of 12 by 10.
    desktop.clickScreen(QPoint(5, 1015));
    QVERIFY2(desktop.waitUntilActive(start), "the background click did not bring the start window");
    QVERIFY(desktop.activate(sheet));
    const SheetPage redrawn =
        print(sheetViewTeachers, sheetPrintTeachers, QStringLiteral("6-after-start-window"), 10);
    problem = checkSheet(redrawn, cellsOf(12, 10), true, named);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(differentCells(redrawn, teachers) > 0, "coming back from the start window kept the old sheet");

    desktop.clickTwips(sheet, sheetExit.x, sheetExit.y, sheetHeight);
    QVERIFY(desktop.waitUntilGone(sheetTitle, pid));
    QCOMPARE(sorted(desktop.titles(pid)), sorted({QStringLiteral("sheetquad"), startTitle}));
    desktop.clickTwips(start, columnExit.x, columnExit.y, startHeight);
    QVERIFY2(desktop.waitUntilEnded(pid), "sheetquad did not end");
    QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
}

// sheetsplit, at scale 2: both views and printouts, each view read from the screen by OCR against
// its page (at scale 1 the grid's 11-pixel type, with its dotted zeros, is more than tesseract
// reads without a slip: one line in a few hundred stayed misread at every size tried); another
// range while the window is open leaves the sheet as it was, "Cancella scheda" draws one for the
// new range.
void TestEndToEnd::sheetsplitSheets()
{
    Scenario scenario(QStringLiteral("sheetsplit"));
    Desktop &desktop = scenario.desktop;
    if (const QString missing = scenario.missing(true); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (const QString missing = support::missingOcr(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    // At scale 2, where the grid's type is as large as tesseract reads without a slip.
    desktop.setScreen(QSize(2560, 1600));
    desktop.setScaleFactor(2);
    const QString error = scenario.start(true);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    scenario.notePages(QStringLiteral("sheetsplit"));
    const QString sheetTitle = QStringLiteral("STAMPA SCHEDE DELLE DIVISIONI");
    const QString startTitle = QStringLiteral("     STAMPA SCHEDE");
    auto named = [](const char *range) {
        return QStringList{QStringLiteral("Cognome e nome:"), QStringLiteral("Calcola ed inserisci il quoto"),
                           QStringLiteral("Saper eseguire attività partitive con i numeri"),
                           QStringLiteral("Livello di difficoltà: ") + QString::fromUtf8(range),
                           QStringLiteral("Scheda per alunni stampata con Quintel")};
    };

    const qint64 pid = desktop.launch(QStringLiteral("sheetsplit"));
    const QString start = desktop.waitForWindow(startTitle, pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(start));
    desktop.clickTwips(start, splitCommand1.x, splitCommand1.y, startHeight);
    const QString sheet = desktop.waitForWindow(sheetTitle, pid);
    QVERIFY2(!sheet.isEmpty(), qPrintable(desktop.where(pid)));
    QVERIFY(desktop.waitUntilActive(sheet));
    desktop.shot(QStringLiteral("1-worksheet-window"));

    auto print = [&](Spot view, Spot button, const QString &name, double points) {
        return viewAndPrint(scenario, QStringLiteral("sheetsplit"), pid, sheet, view, button, name, points);
    };
    // Every dividend lies in the range chosen.
    auto dividends = [](const SheetPage &page) { return shownRange(page, 0); };

    const SheetPage pupils = print(sheetViewPupils, sheetPrintPupils, QStringLiteral("2-pupils"), 12);
    QString problem = checkSheet(pupils, cellsOf(12, 10), false, named("Numeri da 1 a 30"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = gridProblem(desktop, sheet, pupils, QStringLiteral("2-pupils-grid"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const SheetPage teachers = print(sheetViewTeachers, sheetPrintTeachers, QStringLiteral("3-teachers"), 10);
    problem = checkSheet(teachers, cellsOf(12, 10), true, named("Numeri da 1 a 30"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = gridProblem(desktop, sheet, teachers, QStringLiteral("3-teachers-grid"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = sameOperations(pupils, teachers);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("the two versions differ: ") + problem));
    for (const Equation &line : teachers.cells)
        QCOMPARE(line.sign, QChar(u':'));
    QVERIFY2(dividends(teachers).first >= 1 && dividends(teachers).second <= 30,
             qPrintable(QStringLiteral("dividends from %1 to %2")
                            .arg(dividends(teachers).first)
                            .arg(dividends(teachers).second)));

    // Another range from the start window (the background brings it forward): the window comes
    // back with its sheet unchanged.
    desktop.clickScreen(QPoint(5, 1015));
    QVERIFY2(desktop.waitUntilActive(start), "the background click did not bring the start window");
    desktop.clickTwips(start, splitCommand2.x, splitCommand2.y, startHeight);
    QVERIFY2(desktop.waitUntilActive(sheet), "the range button did not bring the worksheet window back");
    QCOMPARE(desktop.count(sheetTitle, pid), 1);
    const SheetPage kept =
        print(sheetViewTeachers, sheetPrintTeachers, QStringLiteral("4-after-another-range"), 10);
    problem = checkSheet(kept, cellsOf(12, 10), true, named("Numeri da 1 a 30"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = sameOperations(kept, teachers);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("the sheet changed: ") + problem));

    // "Cancella scheda" draws for the range now chosen.
    desktop.clickTwips(sheet, sheetClear.x, sheetClear.y, sheetHeight);
    desktop.shot(QStringLiteral("5-cleared"));
    // The print buttons are gone until a view button has the focus again.
    desktop.clickTwips(sheet, sheetPrintTeachers.x, sheetPrintTeachers.y, sheetHeight);
    QVERIFY2(scenario.printed(QStringLiteral("sheetsplit"), QStringLiteral("5-cleared"), 3000).isEmpty(),
             "a print button printed after \"Cancella scheda\"");
    const SheetPage redrawn = print(sheetViewTeachers, sheetPrintTeachers, QStringLiteral("6-new-range"), 10);
    problem = checkSheet(redrawn, cellsOf(12, 10), true, named("Numeri da 30 a 60"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(dividends(redrawn).first >= 30 && dividends(redrawn).second <= 60,
             qPrintable(QStringLiteral("dividends from %1 to %2")
                            .arg(dividends(redrawn).first)
                            .arg(dividends(redrawn).second)));

    desktop.clickTwips(sheet, sheetExit.x, sheetExit.y, sheetHeight);
    QVERIFY(desktop.waitUntilGone(sheetTitle, pid));
    QCOMPARE(sorted(desktop.titles(pid)), sorted({QStringLiteral("sheetsplit"), startTitle}));
    desktop.clickTwips(start, splitExit.x, splitExit.y, startHeight);
    QVERIFY2(desktop.waitUntilEnded(pid), "sheetsplit did not end");
    QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
