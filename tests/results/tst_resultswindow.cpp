// SPDX-License-Identifier: GPL-3.0-or-later
// The results window read from its real widgets, in each of the seven drill programs.

#include "tests/support/ProgramRun.h"
#include "tests/support/SeriesFixture.h"

#include "results/FrmStampa.h"
#include "drill/DrillWindow.h"
#include "results/ResultsWindow.h"

#include "platform/ActivationWatch.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <array>

using platform::testing::FakePlatform;
using results::testing::fixtureSeries;
using shell::Program;
using support::flushDeletes;

// Lets a Program be stored in a test data column and fetched back. The macro has to stand outside
// any namespace, so it comes before the anonymous one.
Q_DECLARE_METATYPE(shell::Program)

namespace {

// The results window of a series over a stand-in drill window, made, not shown.
struct Run : support::ProgramRun
{
    // The base is complete before view is initialised, which is why resultsOf can be called here.
    // By default the run has tallyquad and a full series of 40 lines.
    explicit Run(Program program = Program::tallyquad, drill::DrillRecords series = fixtureSeries(40))
        : ProgramRun(program, support::RunOptions().standIn().notStarted()), view(&resultsOf(std::move(series)))
    {
    }
    // Stays usable when the window is closed: window() then gives null, and open() makes a new
    // window. Nothing in Run deletes it.
    drill::ResultsView *view;
};

QString lineName(int i)
{
    return QStringLiteral("LblOp(%1)").arg(i);
}

} // namespace

// Works on real widgets found by their object names, so renaming a control breaks these tests even
// if the window looks the same. Slots ending in _data supply the rows of the test with the same
// name.
class TestResultsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineLabelsPlacedByProgram_data();
    void lineLabelsPlacedByProgram();
    void fixedControls();

    void filling_data();
    void filling();
    void linesLineUpInFixedPitch();
    void fontsLoadedAheadAreTheOnesItShows();

    void closing_data();
    void closing();
    void secondOpeningOnlyRaises();
    void reopeningAfterCloseFillsAfresh();

    void printButtonPrintsTheLogAsItIsNow();
    void printerFailureKeepsTheWindow();

    void drillWindowOpensItAndGetsANewSeriesBack();
    void timesHoldWhenTheSystemClockIsSet_data();
    void timesHoldWhenTheSystemClockIsSet();
};

// Positions and widths are in twips. The two tops belong to different columns: topLeft to the
// first and second, topRight to the third and fourth.
void TestResultsWindow::lineLabelsPlacedByProgram_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<int>("topLeft");
    QTest::addColumn<int>("topRight");
    const QList<int> usual{450, 3210, 5970, 8850};
    QTest::newRow("tallyquad") << Program::tallyquad << "FrmStampa" << 2535 << usual << 930 << 900;
    QTest::newRow("tallyupdown") << Program::tallyupdown << "FrmStampaPiu" << 2535 << usual << 930 << 900;
    QTest::newRow("tallyup") << Program::tallyup << "FrmStampa" << 2835 << usual << 930 << 900;
    QTest::newRow("tallytimesplit") << Program::tallytimesplit << "FrmStampaPiu" << 2535 << usual << 930 << 900;
    // The one row with left edges of its own and equal tops. Its first column ends at 225 + 2835 =
    // 3060, before the second begins at 3105.
    QTest::newRow("tallydown") << Program::tallydown << "FrmStampaPiu" << 2835 << QList<int>{225, 3105, 5970, 8850}
                               << 900 << 900;
    QTest::newRow("tallysplit") << Program::tallysplit << "FrmStampaPiu" << 2535 << usual << 930 << 900;
    QTest::newRow("tallytimes") << Program::tallytimes << "FrmStampaPiu" << 2835 << usual << 930 << 900;
}

void TestResultsWindow::lineLabelsPlacedByProgram()
{
    QFETCH(Program, program);
    QFETCH(QString, form);
    QFETCH(int, width);
    QFETCH(QList<int>, lefts);
    QFETCH(int, topLeft);
    QFETCH(int, topRight);
    Run run(program);
    run.view->open();
    QWidget *window = run.view->window();
    QVERIFY(window);
    QCOMPARE(window->objectName(), form);
    for (int i = 1; i <= 40; ++i) {
        const int column = (i - 1) / 10, row = (i - 1) % 10;
        QLabel *label = run.inResults<QLabel>(lineName(i));
        QVERIFY2(label, qPrintable(lineName(i)));
        const QRect expected = platform::twipsRect(lefts[column], (column < 2 ? topLeft : topRight) + 450 * row,
                                                   width, 435);
        QCOMPARE(label->geometry(), expected);
    }
    QCOMPARE(window->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^LblOp\\("))).size(), 40);
}

void TestResultsWindow::fixedControls()
{
    // One program stands for the controls checked here; the parts that differ between programs
    // have the table above.
    Run run(Program::tallysplit);
    run.view->open();
    QWidget *window = run.view->window();
    QCOMPARE(window->windowTitle(), QStringLiteral("STAMPA DELLE OPERAZIONI"));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(128, 255, 255));

    QLabel *heading = run.inResults<QLabel>(QStringLiteral("Label5"));
    QVERIFY(heading);
    QCOMPARE(heading->text(), QStringLiteral("E S E R C I Z I   E S E G U I T I "));
    QCOMPARE(heading->geometry(), platform::twipsRect(660, 120, 10725, 525));
    // Tests only the horizontal bit, so the vertical alignment is left open.
    QVERIFY(heading->alignment() & Qt::AlignHCenter);
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(heading->font().pointSizeF(), 15.75);
    QVERIFY(heading->font().bold());

    // Written out one by one because they follow no even step: the second is 2565 wide, not 2535,
    // and the third begins at 6000, while the lines above it begin at 5970.
    const std::array<QRect, 4> times{platform::twipsRect(450, 5520, 2535, 525), platform::twipsRect(3210, 5520, 2565, 525),
                                     platform::twipsRect(6000, 5520, 2535, 525),
                                     platform::twipsRect(8850, 5520, 2535, 525)};
    for (int k = 1; k <= 4; ++k) {
        QLabel *time = run.inResults<QLabel>(QStringLiteral("Label%1").arg(k));
        QVERIFY(time);
        QCOMPARE(time->geometry(), times[std::size_t(k - 1)]);
        QCOMPARE(time->frameShape(), QFrame::Box);
        QCOMPARE(time->font().pointSizeF(), 8.25);
        QCOMPARE(time->palette().color(QPalette::Window), QColor(192, 255, 255));
    }
    // One label from the middle of the second column is taken as a sample of the 40.
    QLabel *line = run.inResults<QLabel>(lineName(17));
    QCOMPARE(line->palette().color(QPalette::Window), QColor(192, 255, 255));
    QCOMPARE(line->frameShape(), QFrame::NoFrame);
    QVERIFY(line->alignment() & Qt::AlignLeft);

    auto *exit = run.inResults<QPushButton>(QStringLiteral("Command1"));
    auto *print = run.inResults<QPushButton>(QStringLiteral("cmdStampaS"));
    // Checked together before use, because a control that is not found comes back as null.
    QVERIFY(exit && print);
    QCOMPARE(exit->text(), QStringLiteral("ESCI"));
    QCOMPARE(print->text(), QStringLiteral("STAMPA LE OPERAZIONI"));
    QCOMPARE(exit->geometry(), platform::twipsRect(2670, 6390, 2955, 585));
    QCOMPARE(print->geometry(), platform::twipsRect(5970, 6390, 2955, 585));
    QCOMPARE(print->font().pointSizeF(), 11.25);
    QCOMPARE(print->palette().color(QPalette::Button), QColor(128, 255, 255));

    auto *menuBar = window->findChild<QMenuBar *>();
    QVERIFY(menuBar);
    QCOMPARE(menuBar->actions().size(), 1);
    QCOMPARE(menuBar->actions()[0]->text(), QStringLiteral("File"));
    auto *esci = run.inResults<QAction>(QStringLiteral("MnuEsci"));
    QVERIFY(esci);
    QCOMPARE(esci->text(), QStringLiteral("Esci"));
    // The mask is not zero if either flag is set, so both the minimise and the maximise button
    // must be absent.
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
}

// The fonts loaded while the drill runs are of no use unless they are the very ones the
// window's texts resolve to, style hint and all.
void TestResultsWindow::fontsLoadedAheadAreTheOnesItShows()
{
    Run run;
    // Comes before the window is opened, in the order of a real run, where the fonts are loaded
    // while the drill is still going.
    run.view->loadFonts();
    QWidget *window = run.openResultsOverWorking();
    QVERIFY(window);
    QSet<QString> ahead;
    // The key describes the font as requested, with all its attributes, so a difference in size,
    // weight or style hint alone is enough to make a widget's font miss the set.
    for (const QFont &font : results::FrmStampa::fonts())
        ahead.insert(font.key());
    ahead.insert(QApplication::font().key()); // the title's and the menu's, loaded at start-up
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    // Children that are windows themselves, such as the pop-up menu, are left out.
    for (const QWidget *w : all)
        if (!w->isWindow())
            QVERIFY2(ahead.contains(w->font().key()), qPrintable(w->objectName() + QLatin1Char(' ') + w->font().key()));
}

void TestResultsWindow::filling_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("halfLast");
    QTest::addColumn<QStringList>("timeTexts");
    // The window puts four blanks, the stored time and " sec." after the colon. The stored time
    // has a leading blank of its own, hence five blanks before 47.
    QTest::newRow("full series") << 40 << false
                                 << QStringList{"Tempo totale:     47 sec.", "Tempo totale:     54 sec.",
                                                "Tempo totale:     61 sec.", "Tempo totale:     68 sec."};
    // An empty time leaves the four blanks and the one before "sec.", so five blanks again, and
    // the label is never blank altogether.
    QTest::newRow("after one exercise, later times empty")
        << 10 << false
        << QStringList{"Tempo totale:     47 sec.", "Tempo totale:     sec.", "Tempo totale:     sec.",
                       "Tempo totale:     sec."};
    // 23 lines are two whole exercises and three lines of the third, which already has a time; the
    // fourth has none.
    QTest::newRow("mid exercise, last line only shown")
        << 23 << true
        << QStringList{"Tempo totale:     47 sec.", "Tempo totale:     54 sec.", "Tempo totale:     61 sec.",
                       "Tempo totale:     sec."};
}

void TestResultsWindow::filling()
{
    QFETCH(int, lines);
    QFETCH(bool, halfLast);
    QFETCH(QStringList, timeTexts);
    Run run(Program::tallyup, fixtureSeries(lines, halfLast));
    run.view->open();
    // Labels past the end of the series must still exist and be empty.
    for (int i = 1; i <= 40; ++i)
        QCOMPARE(run.inResults<QLabel>(lineName(i))->text(), i <= lines ? run.records.log.records[std::size_t(i)] : QString());
    // The last line has no answer yet, so its text stops at the dot.
    if (halfLast)
        QVERIFY(run.inResults<QLabel>(lineName(lines))->text().endsWith(QStringLiteral("= .")));
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(run.inResults<QLabel>(QStringLiteral("Label%1").arg(k))->text(), timeTexts[k - 1]);
}

// The padded numbers only stay in columns when every character is as wide as a blank.
void TestResultsWindow::linesLineUpInFixedPitch()
{
    Run run;
    run.view->open();
    QLabel *line = run.inResults<QLabel>(lineName(1));
    // QFontInfo tells which font was really found, not which was asked for, so the test also fails
    // on a system that replaces it with a proportional one.
    QVERIFY(QFontInfo(line->font()).fixedPitch());
    QCOMPARE(line->font().pointSizeF(), 9.75);
    const QFontMetrics metrics(line->font());
    // Both texts have 19 characters, with blanks in one where the other has digits; equal widths
    // mean that a padded number takes as much room as a full one.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral(" 7 +  8 = . (15)  3")),
             metrics.horizontalAdvance(QStringLiteral("17 + 18 = . (35) 13")));
}

// The three ways out differ in one thing: the button empties the four exercise times in the log,
// while the menu and the close box leave them.
void TestResultsWindow::closing_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("timesEmptied");
    QTest::newRow("ESCI") << "ESCI" << true;
    QTest::newRow("menu Esci") << "menu" << false;
    QTest::newRow("close box") << "close box" << false;
}

void TestResultsWindow::closing()
{
    QFETCH(QString, way);
    QFETCH(bool, timesEmptied);
    Run run(Program::tallydown, fixtureSeries(40));
    // A copy, not a reference: the button changes the log itself, and the old values are needed
    // for comparison.
    const auto timesBefore = run.records.log.exerciseTimes;
    QWidget *window = run.openResultsOverWorking();
    QWidget *drillWindow = run.session.working().window();
    // The results window must really be active first; otherwise closing it would hand no
    // activation back to the drill window.
    QVERIFY(QTest::qWaitForWindowActive(window));
    int newSeries = 0;
    // Registered only now, with the results window already in front, so that what happened during
    // the opening is not counted.
    platform::ActivationWatch::onActivatedFromProgram(drillWindow, [&newSeries] { ++newSeries; });

    if (way == QLatin1String("ESCI"))
        QTest::mouseClick(run.inResults<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
    else if (way == QLatin1String("menu"))
        run.inResults<QAction>(QStringLiteral("MnuEsci"))->trigger();
    else
        window->close();
    // Has to come before the check below, which expects the window to be gone and not merely
    // hidden.
    flushDeletes();

    QVERIFY(!run.view->window()); // unloaded
    QVERIFY(QTest::qWaitForWindowActive(drillWindow));
    QCOMPARE(QApplication::activeWindow(), drillWindow);
    // Exactly one: none would leave the pupil without a new series, and two would start it twice.
    QCOMPARE(newSeries, 1);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(run.records.log.exerciseTimes[std::size_t(k)],
                 timesEmptied ? QString() : timesBefore[std::size_t(k)]);
    QCOMPARE(run.records.log.records, fixtureSeries(40).log.records); // the lines are never touched

    // The new window is filled from the log, so it shows whether the times were emptied there and
    // not just on the old labels.
    run.view->open();
    QCOMPARE(run.inResults<QLabel>(QStringLiteral("Label2"))->text(),
             timesEmptied ? QStringLiteral("Tempo totale:     sec.") : QStringLiteral("Tempo totale:     54 sec."));
}

void TestResultsWindow::secondOpeningOnlyRaises()
{
    Run run;
    QWidget *first = run.openResultsOverWorking();
    run.records.progress.progressive = 1;
    run.records.log.records[1] = QStringLiteral(" 1 + 1 = .");
    run.records.log.exerciseTimes[1].clear();
    // Brings the drill window forward, so that open() has a window to raise.
    run.session.working().window()->activateWindow();
    run.view->open();
    // The same pointer means that the window was kept, not made again.
    QCOMPARE(run.view->window(), first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    QCOMPARE(run.inResults<QLabel>(lineName(1))->text(), results::testing::fixtureLine(1));
    QCOMPARE(run.inResults<QLabel>(lineName(2))->text(), results::testing::fixtureLine(2));
    QCOMPARE(run.inResults<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Tempo totale:     47 sec."));
}

void TestResultsWindow::reopeningAfterCloseFillsAfresh()
{
    Run run;
    run.view->open();
    run.view->window()->close();
    flushDeletes();
    // Replaces the contents of the records the view already reads; the view itself is not made
    // again.
    run.records = fixtureSeries(3, true);
    run.view->open();
    QCOMPARE(run.inResults<QLabel>(lineName(3))->text(), run.records.log.records[3]);
    QCOMPARE(run.inResults<QLabel>(lineName(4))->text(), QString());
}

// A new series may have begun behind the open window: the page shows it, the window does not.
void TestResultsWindow::printButtonPrintsTheLogAsItIsNow()
{
    Run run;
    run.openResultsOverWorking();
    run.records.progress.progressive = 1;
    run.records.log.records[1] = QStringLiteral(" 9 - 4 = .");
    QTest::mouseClick(run.inResults<QPushButton>(QStringLiteral("cmdStampaS")), Qt::LeftButton);
    QVERIFY(run.fakes.printers.log.contains(QStringLiteral("print  9 - 4 = .")));
    QVERIFY(!run.fakes.printers.log.contains(QStringLiteral("print ") + results::testing::fixtureLine(2)));
    QCOMPARE(run.fakes.printers.log.last(), QStringLiteral("end"));
    // Printing must not refresh the labels: the window keeps the line it was opened with, though
    // the page has the new one.
    QCOMPARE(run.inResults<QLabel>(lineName(1))->text(), results::testing::fixtureLine(1));
    QVERIFY(run.view->window()->isVisible());
}

void TestResultsWindow::printerFailureKeepsTheWindow()
{
    Run run(Program::tallytimes);
    QWidget *window = run.openResultsOverWorking();
    // A page starts with 11 calls for font, heading and sizes, so the twelfth is the x of the
    // first operation: the heading is already out and the page has to be abandoned.
    run.fakes.printers.failAtCall = 12;
    QTest::mouseClick(run.inResults<QPushButton>(QStringLiteral("cmdStampaS")), Qt::LeftButton);
    flushDeletes();
    QCOMPARE(run.view->window(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(int(run.fakes.messages.calls.size()), 1);
    QCOMPARE(run.fakes.messages.calls[0].text, QStringLiteral("Problema di stampa nella stampante utilizzata."));
    // The message bears the name of the program that is running, which differs from one program to
    // another.
    QCOMPARE(run.fakes.messages.calls[0].title, shell::variant(Program::tallytimes).productName);
    QCOMPARE(run.fakes.printers.log.last(), QStringLiteral("kill"));
}

// The program's own assembly: the drill window hands its records to the results window, and
// getting the activation back when it closes starts the drill window's next series.
void TestResultsWindow::drillWindowOpensItAndGetsANewSeriesBack()
{
    support::ProgramRun run(Program::tallyquad, support::RunOptions().notStarted());
    FakePlatform &fake = run.fakes;
    shell::Session &session = run.session;
    shell::PracticeSettings &settings = session.settings();
    // The settings are filled in before applyMode and open, so that the first series is already
    // drawn from them.
    settings.rangeMin = 1;
    settings.rangeMax = 30;
    settings.level = 1;
    settings.typeFirst = 1;
    settings.typeEnd = 5;
    session.working().applyMode(0);
    session.working().open();
    QWidget *drillWindow = session.working().window();
    QVERIFY(QTest::qWaitForWindowActive(drillWindow));
    // The series starts only after the window has become active, so the test waits for the first
    // random draw instead of expecting it at once.
    QTRY_VERIFY(fake.random.draws > 0); // the first operation of a series is on screen

    auto *view = drillWindow->findChild<QAction *>(QStringLiteral("mnuVisualizza"));
    QVERIFY(view);
    view->trigger();
    results::FrmStampa *results = nullptr;
    // The window is looked for among the top-level ones, as the test has no view object to ask.
    // The visibility check passes over one that is hidden.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("FrmStampa") && window->isVisible())
            results = qobject_cast<results::FrmStampa *>(window);
    QVERIFY(results);
    QVERIFY(QTest::qWaitForWindowActive(results));
    auto *first = results->findChild<QLabel *>(lineName(1));
    // The operation on screen, not judged yet: the dot where the answer goes, no bracket.
    QVERIFY2(first->text().contains(QStringLiteral("= .")) && !first->text().contains(u'('), qPrintable(first->text()));
    // Only one operation has been shown so far, so the second line must be empty.
    QCOMPARE(results->findChild<QLabel *>(lineName(2))->text(), QString());

    // Read before the click, because the new series may draw its numbers as soon as the window
    // closes.
    const int drawsBefore = fake.random.draws;
    QTest::mouseClick(results->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    flushDeletes();
    QVERIFY(QTest::qWaitForWindowActive(drillWindow));
    // New draws are the sign that another series has begun; the count only has to grow, by
    // whatever amount.
    QTRY_VERIFY(fake.random.draws > drawsBefore);
}

void TestResultsWindow::timesHoldWhenTheSystemClockIsSet_data()
{
    QTest::addColumn<double>("shownAt"); // time of day when the first operation is shown
    QTest::addColumn<double>("before");  // seconds that pass before the system's time is set
    QTest::addColumn<double>("step");    // how far the system's time is set
    QTest::addColumn<double>("after");   // seconds that pass after it
    QTest::addColumn<int>("seconds");    // what the first answer took
    // The expected seconds are before + after with the fraction dropped, and step must not enter
    // into it: 1.0 + 1.5 = 2.5 gives 2.
    QTest::newRow("set back 10 s") << 36000.25 << 1.0 << -10.0 << 1.5 << 2;
    QTest::newRow("set back an hour") << 36000.25 << 3.0 << -3600.0 << 2.25 << 5;
    QTest::newRow("set forward two hours") << 36000.25 << 2.0 << 7200.0 << 2.0 << 4;
    // Nothing is set here; the day just ends: 86398.5 + 4.75 passes 86400, and the answer still
    // took 4 seconds.
    QTest::newRow("across midnight") << 86398.5 << 4.75 << 0.0 << 0.0 << 4;
    // Setting the time back takes it from 121 to before midnight, into the previous day; 1.0 + 6.5
    // = 7.5 still gives 7.
    QTest::newRow("set back over midnight") << 120.0 << 1.0 << -600.0 << 6.5 << 7;
}

// The seconds the pupil took, in the drill window, the log, the results window and on the page,
// whatever the system's time did meanwhile: a step back once showed 99 and 999 for the rest of
// the exercise, a step forward the step.
void TestResultsWindow::timesHoldWhenTheSystemClockIsSet()
{
    QFETCH(double, shownAt);
    QFETCH(double, before);
    QFETCH(double, step);
    QFETCH(double, after);
    QFETCH(int, seconds);
    support::ProgramRun run(Program::tallyquad, support::RunOptions().notStarted());
    FakePlatform &fake = run.fakes;
    // Set before the window opens, so the first operation is timed from this moment.
    fake.clock.now = shownAt;
    shell::Session &session = run.session;
    shell::PracticeSettings &settings = session.settings();
    settings.rangeMin = 1;
    settings.rangeMax = 30;
    settings.level = 1;
    settings.typeFirst = 1;
    settings.typeEnd = 5;
    session.working().applyMode(0);
    session.working().open();
    auto *drillWindow = qobject_cast<drill::DrillWindow *>(session.working().window());
    QVERIFY(drillWindow);
    QVERIFY(QTest::qWaitForWindowActive(drillWindow));
    QTRY_VERIFY(fake.random.draws > 0);
    auto *box = drillWindow->findChild<QLineEdit *>(QStringLiteral("TxtRisultato"));
    // Looks the label up again at each call, so it gives the text of that moment.
    auto shown = [drillWindow](const char *name) {
        return drillWindow->findChild<QLabel *>(QString::fromUtf8(name))->text();
    };
    // Types the answer the flow itself expects, so the answer is right whichever operation the
    // random numbers gave.
    auto answer = [&] {
        QTest::keyClicks(box, QString::number(drillWindow->flow().current().expectedAnswer));
        QTest::keyClick(box, Qt::Key_Return);
    };

    fake.clock.advance(before);
    // Moves only the system's time, while the two advances around it are time that really passes.
    // Only the advances may count towards the answer.
    fake.clock.stepWall(step);
    fake.clock.advance(after);
    answer();
    // One blank pads a single digit to two places; the rows are chosen so that the first answer
    // stays below ten seconds.
    const QString first = QStringLiteral(" %1").arg(seconds);
    QCOMPARE(shown("LblTempoParziale"), first);
    QCOMPARE(shown("LblTempoTotale"), first);
    QVERIFY2(drillWindow->flow().records().log.records[1].endsWith(first), qPrintable(drillWindow->flow().records().log.records[1]));

    // The next answer, three seconds, is timed from its own operation and adds to the exercise.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    fake.clock.advance(3.5);
    answer();
    QCOMPARE(shown("LblTempoParziale"), QStringLiteral(" 3"));
    // The total adds whole seconds, not the exact times: 2.5 and 3.5 seconds give 2 + 3 = 5, not
    // 6. In the last row 7 + 3 = 10 fills both places after the blank.
    const QString total = QStringLiteral(" %1").arg(seconds + 3);
    QCOMPARE(shown("LblTempoTotale"), total);

    drillWindow->findChild<QAction *>(QStringLiteral("mnuVisualizza"))->trigger();
    QWidget *results = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("FrmStampa") && window->isVisible())
            results = window;
    QVERIFY(results);
    const QString line1 = results->findChild<QLabel *>(lineName(1))->text();
    QVERIFY2(line1.endsWith(first), qPrintable(line1));
    // Two blanks: one separates the columns and the other pads the single digit.
    QVERIFY2(results->findChild<QLabel *>(lineName(2))->text().endsWith(QStringLiteral("  3")),
             qPrintable(results->findChild<QLabel *>(lineName(2))->text()));
    const QString timeLine = QStringLiteral("Tempo totale:    ") + total + QStringLiteral(" sec.");
    QCOMPARE(results->findChild<QLabel *>(QStringLiteral("Label1"))->text(), timeLine);

    QTest::mouseClick(results->findChild<QPushButton *>(QStringLiteral("cmdStampaS")), Qt::LeftButton);
    // Compares the page with the text read from the window, so the two must agree character by
    // character.
    QVERIFY(fake.printers.log.contains(QStringLiteral("print ") + line1));
    // Keeps only the four totals; the first one belongs to the exercise just done.
    const QStringList printedTimes = fake.printers.log.filter(QStringLiteral("Tempo tot."));
    QVERIFY2(!printedTimes.isEmpty() && printedTimes.front().endsWith(total + QStringLiteral(" secondi")),
             qPrintable(printedTimes.join(u'|')));
    // Closes the window and clears it away while the session it belongs to still exists.
    results->close();
    flushDeletes();
}

// Starts a full QApplication, which the widgets need. Many of the tests wait for a window to
// become active, so they have to run on a display platform that activates windows.
QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
