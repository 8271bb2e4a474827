// SPDX-License-Identifier: GPL-3.0-or-later
// A flood of keys and pastes sent to the drill window, the way the window system delivers them,
// while one of the program's real modal boxes is open: the empty-answer warning and the
// end-of-series question. None of it may reach the answer box, and nothing is judged, logged or
// timed because of it. (Typed, pasted, dropped and composed text outside a modal box is tested
// with the answer box itself in tests/drill.)

#include "programs/Assembly.h"

#include "drill/DrillWindow.h"
#include "platform/QtPlatform.h"
#include "tests/support/ProgramRun.h"
#include "shell/FrmInizio.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using shell::Program;
using support::ProgramRun;

Q_DECLARE_METATYPE(Program)

namespace {

struct Flooded
{
    bool boxSeen = false;
    QString boxText;
};

// When the modal box shows, floods the drill window with keys and a paste through the window
// system, then presses the box's button named answer.
void floodWhileModal(QWidget *drillWindow, QMessageBox::StandardButton answer, Flooded &seen)
{
    QTimer::singleShot(0, qApp, [drillWindow, answer, &seen] {
        auto *modal = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!modal)
            return;
        seen.boxSeen = true;
        seen.boxText = modal->text();
        QWindow *target = drillWindow->windowHandle();
        QApplication::clipboard()->setText(QStringLiteral("42"));
        for (int round = 0; round < 20; ++round) {
            for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Space, Qt::Key_9})
                QTest::keyClick(target, key);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        }
        QApplication::processEvents();
        modal->button(answer)->click();
    });
}

void answerRight(ProgramRun &run)
{
    QTest::keyClicks(run.answerBox(), QString::number(run.drillWindow()->flow().current().expectedAnswer));
    run.fakes.clock.advance(3);
    QTest::keyClick(run.answerBox(), Qt::Key_Return);
}

} // namespace

class BadInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void floodDuringTheEmptyAnswerWarning_data();
    void floodDuringTheEmptyAnswerWarning();
    void floodDuringTheEndOfSeriesQuestion();
};

void BadInputTest::floodDuringTheEmptyAnswerWarning_data()
{
    QTest::addColumn<Program>("program");
    for (Program p : support::programsOf(shell::Family::Drill))
            QTest::newRow(qPrintable(shell::variant(p).name)) << p;
}

void BadInputTest::floodDuringTheEmptyAnswerWarning()
{
    QFETCH(Program, program);
    platform::QtMessageBoxes boxes;
    ProgramRun run(program, support::RunOptions().use(boxes));
    QVERIFY(run.pressRange());
    QVERIFY(run.drillWindow() && run.answerBox());
    QVERIFY(QTest::qWaitForWindowActive(run.drillWindow()));
    run.answerBox()->setFocus();
    const drill::DrillRecords before = run.drillWindow()->flow().records();
    const int beeps = run.fakes.beeper.beeps;

    Flooded seen;
    floodWhileModal(run.drillWindow(), QMessageBox::Ok, seen);
    QTest::keyClick(run.drillWindow()->windowHandle(), Qt::Key_Return); // Enter on the empty box

    QVERIFY(seen.boxSeen);
    QCOMPARE(seen.boxText, QStringLiteral("Hai dimenticato il risultato"));
    QCOMPARE(run.answerBox()->text(), QString());
    const drill::DrillRecords &after = run.drillWindow()->flow().records();
    QCOMPARE(after.log.records, before.log.records);
    QCOMPARE(after.progress.progressive, before.progress.progressive);
    QCOMPARE(after.progress.rightCount + after.progress.wrongCount, 0);
    QCOMPARE(after.progress.startTime, before.progress.startTime); // the operation's clock runs on
    QCOMPARE(run.fakes.beeper.beeps, beeps);                          // blocked keys are no refused keys

    // The operation is still there to be answered, and the box takes digits again.
    answerRight(run);
    QVERIFY(run.drillWindow()->flow().records().log.records[1].contains(QLatin1Char('(')));
}

void BadInputTest::floodDuringTheEndOfSeriesQuestion()
{
    platform::QtMessageBoxes boxes;
    ProgramRun run(Program::tallyup, support::RunOptions().use(boxes)); // its Yes opens the results and keeps the drill window
    QVERIFY(run.pressRange());

    QVERIFY(run.drillWindow() && run.answerBox());
    for (int i = 1; i < 40; ++i) {
        answerRight(run);
        if (i % 10 == 0)
            run.drillWindow()->nextExercise();
        else
            run.drillWindow()->nextOperation();
    }
    QTest::keyClicks(run.answerBox(), QString::number(run.drillWindow()->flow().current().expectedAnswer));
    const drill::DrillRecords justBefore = run.drillWindow()->flow().records();

    Flooded seen;
    floodWhileModal(run.drillWindow(), QMessageBox::Yes, seen);
    QTest::keyClick(run.answerBox(), Qt::Key_Return); // the fortieth answer, then the question

    QVERIFY(seen.boxSeen);
    QVERIFY(seen.boxText.startsWith(QStringLiteral("Hai eseguito 4 esercizi.")));
    const drill::DrillRecords &after = run.drillWindow()->flow().records();
    QCOMPARE(after.progress.progressive, 40);
    for (int slot = 1; slot < 40; ++slot)
        QCOMPARE(after.log.records[std::size_t(slot)], justBefore.log.records[std::size_t(slot)]);
    QVERIFY(after.log.records[40].contains(QLatin1Char('(')));
    QVERIFY(!after.log.records[40].contains(QStringLiteral("42")));
    QCOMPARE(after.progress.rightCount, 10);
}

QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
