// SPDX-License-Identifier: GPL-3.0-or-later
// A window minimised to the task bar comes back wherever the program brings a window forward:
// the background's click and double click, a range button, and a window that closes and hands
// the activation back to the one beneath it.

#include "drill/DrillWindow.h"
#include "tests/support/ProgramRun.h"
#include "programs/Assembly.h"
#include "results/ResultsLayout.h"
#include "shell/FrmInizio.h"
#include "shell/FrmSfondo.h"
#include "shell/Session.h"
#include "worksheet/WorksheetWindow.h"
#include "worksheet/SheetVariant.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using shell::Program;
using support::ProgramRun;

// Runs a whole program through ProgramRun, minimises one of its windows, performs a user action
// and checks that the window is in front again. The state is set by minimise() or directly on the
// window, and QVERIFY_IN_FRONT judges the outcome. The _data() methods choose the programs, from
// both the drill and the worksheet families, and registering Program as a metatype lets it travel
// through those tables.
Q_DECLARE_METATYPE(Program)

namespace {

// Tests the single state bit, because a window can be minimised and maximised at once. isVisible()
// can't tell: Qt still counts a minimised window as visible.
bool minimised(const QWidget *w)
{
    return w->windowState() & Qt::WindowMinimized;
}

// The window manager's minimise button: the window goes to the task bar and, as a window
// manager does, the focus moves on to another window.
void minimise(QWidget *w, QWidget *focusGoesTo)
{
    // Adds the bit to the present state, so a maximised window keeps its maximised bit.
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
    // The activation has to leave w first, or the later check for the active window could pass
    // without anything having brought w forward. A timeout of the wait does not fail the test
    // here.
    focusGoesTo->activateWindow();
    (void)QTest::qWaitForWindowActive(focusGoesTo);
}

// In front again: shown, not minimised, and the active window.
#define QVERIFY_IN_FRONT(window)                                                                              \
    do {                                                                                                       \
        QVERIFY(window);                                                                                       \
        QVERIFY(window->isVisible());                                                                          \
        QVERIFY2(!minimised(window), "still minimised");                                                     \
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(window));                         \
    } while (false)

} // namespace

class MinimisedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backgroundBringsBackTheStartWindow_data();
    void backgroundBringsBackTheStartWindow();
    void rangeButtonBringsBackTheWorkingWindow_data();
    void rangeButtonBringsBackTheWorkingWindow();
    void closingTheResultsBringsBackTheDrill();
    void closingTheWorkingWindowBringsBackTheStartWindow_data();
    void closingTheWorkingWindowBringsBackTheStartWindow();
};

// The four rows cover both kinds of click, each with and without a working window open.
void MinimisedTest::backgroundBringsBackTheStartWindow_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("workingOpen"); // a working window open behind
    QTest::newRow("tallyquad, click") << Program::tallyquad << false << false;
    QTest::newRow("tallyup, double click, over the drill window") << Program::tallyup << true << true;
    QTest::newRow("sheetquad, click, over the worksheet window") << Program::sheetquad << false << true;
    QTest::newRow("sheetdown, double click") << Program::sheetdown << true << false;
}

void MinimisedTest::backgroundBringsBackTheStartWindow()
{
    QFETCH(Program, program);
    QFETCH(bool, doubleClick);
    QFETCH(bool, workingOpen);
    ProgramRun run(program);
    QWidget *background = run.session.background();
    if (workingOpen)
        QVERIFY(run.pressRange(1));
    minimise(run.start(), background);
    // Checks the starting point: if the window had never been minimised, the rest would prove
    // nothing.
    QVERIFY(minimised(run.start()));

    if (doubleClick)
        QTest::mouseDClick(background, Qt::LeftButton, {}, QPoint(5, 5));
    else
        QTest::mouseClick(background, Qt::LeftButton, {}, QPoint(5, 5));
    // The macro polls for the active window because activation can arrive after the click returns.
    // Its checks leave the calling function on failure, so it belongs directly in a test method.
    QVERIFY_IN_FRONT(run.start());
    // Nothing else changes: the working window is still there behind it.
    QCOMPARE(run.working() != nullptr, workingOpen);
    // Bringing the start window forward must not cost the background its maximised state.
    QVERIFY(background->windowState() & Qt::WindowMaximized);
}

void MinimisedTest::rangeButtonBringsBackTheWorkingWindow_data()
{
    QTest::addColumn<Program>("program");
    QTest::newRow("tallyquad") << Program::tallyquad;
    QTest::newRow("tallytimes") << Program::tallytimes;
    QTest::newRow("sheetquad (mixed: a new sheet)") << Program::sheetquad;
    QTest::newRow("sheetdown (single: the same sheet)") << Program::sheetdown;
}

void MinimisedTest::rangeButtonBringsBackTheWorkingWindow()
{
    QFETCH(Program, program);
    const shell::ProgramVariant &v = shell::variant(program);
    ProgramRun run(program);
    QWidget *working = run.pressRange(1);
    QVERIFY(working);
    // Read before the second press, for the branch where the heading has to stay as it was.
    const QString firstHeader = run.label("Label2")->text();
    minimise(working, run.start());

    // The same pointer means that the second press reused the open window instead of making
    // another.
    QCOMPARE(run.pressRange(2), working);
    QVERIFY_IN_FRONT(working);
    // And it does what the press does.
    if (auto *drill = qobject_cast<drill::DrillWindow *>(working)) {
        // Buttons count from 1 in pressRange() and from 0 in the variant's list, so button 2 is
        // at(1).
        QVERIFY(run.label("Label2")->text().endsWith(QString::number(v.start.buttons.at(1).rangeMax)));
        QCOMPARE(drill->flow().records().progress.progressive, 1);
    } else if (worksheet::sheetVariant(v.program).design == worksheet::Design::Mixed) {
        QCOMPARE(run.label("Label2")->text(), v.start.buttons.at(1).rangeCaption);
    } else {
        // The single design keeps its first heading even though another range was pressed.
        QCOMPARE(run.label("Label2")->text(), firstHeader);
    }
}

void MinimisedTest::closingTheResultsBringsBackTheDrill()
{
    ProgramRun run(Program::tallyquad);
    auto *drill = run.pressRange<drill::DrillWindow>(1);
    QVERIFY(drill);
    // The keys go to whatever has the focus. Whether 7 is the right answer doesn't matter: the
    // test needs one answered exercise in the log.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The bracket shows that the answer was logged; its absence at the end shows that a new series
    // began.
    QVERIFY(drill->flow().records().log.records[1].contains(QLatin1Char('(')));
    drill->view();
    // Waits for some window other than the drill to be active, allowing for the moment when none
    // is.
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != drill);
    QWidget *results = QApplication::activeWindow();
    // Makes sure by object name that the window about to be closed is the results window.
    QCOMPARE(results->objectName(), results::resultsLayout(Program::tallyquad).windowName);
    minimise(drill, results);

    results->close();
    QVERIFY_IN_FRONT(drill);
    // Back from the results window: a new series.
    QVERIFY(!drill->flow().records().log.records[1].contains(QLatin1Char('(')));
}

void MinimisedTest::closingTheWorkingWindowBringsBackTheStartWindow_data()
{
    QTest::addColumn<Program>("program");
    QTest::newRow("tallydown") << Program::tallydown;
    QTest::newRow("sheetupdown") << Program::sheetupdown;
}

void MinimisedTest::closingTheWorkingWindowBringsBackTheStartWindow()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QWidget *working = run.pressRange(1);
    QVERIFY(working);
    // Sets the state without minimise(), since the activation should stay with the working window
    // until it closes.
    run.start()->setWindowState(run.start()->windowState() | Qt::WindowMinimized);

    working->close();
    QVERIFY_IN_FRONT(run.start());
    // Runs the pending deletions, so that the closed window is really gone before working() is
    // asked.
    support::flushDeletes();
    QVERIFY(!run.working());
}

QTEST_MAIN(MinimisedTest)
#include "tst_minimised.moc"
