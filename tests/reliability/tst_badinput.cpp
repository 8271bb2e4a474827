// SPDX-License-Identifier: GPL-3.0-or-later
// A flood of keys and pastes sent to the drill window, the way the window system delivers them,
// while one of the program's real modal boxes is open: the empty-answer warning and the
// end-of-series question. None of it may reach the answer box, and nothing is judged, logged or
// timed because of it. (Typed, pasted, dropped and composed text outside a modal box is tested
// with the answer box itself in tests/drill.)

#include "programs/Assembly.h"

#include "drill/DrillWindow.h"
#include "platform/QtPlatform.h"
#include "platform/testing/Fakes.h"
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

Q_DECLARE_METATYPE(Program)

namespace {

// The fakes, but real modal message boxes.
struct Run
{
    explicit Run(Program program)
        : platform{fakes.clock, fakes.random, boxes, fakes.beeper, fakes.launcher, fakes.printers},
          session(shell::variant(program), platform, drillWindows())
    {
        session.start();
        QTest::mouseClick(session.startWindow()->findChild<QAbstractButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QApplication::processEvents();
        window = qobject_cast<drill::DrillWindow *>(session.working().window());
        box = window ? window->findChild<QLineEdit *>(drill::drillVariant(session.variant().program).answerBoxName) : nullptr;
    }
    ~Run()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::testing::FakePlatform fakes;
    platform::QtMessageBoxes boxes;
    platform::Platform platform;
    shell::Session session;
    drill::DrillWindow *window = nullptr;
    QLineEdit *box = nullptr;
};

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

void answerRight(Run &run)
{
    QTest::keyClicks(run.box, QString::number(run.window->flow().current().expectedAnswer));
    run.fakes.clock.advance(3);
    QTest::keyClick(run.box, Qt::Key_Return);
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
    for (int i = 0; i < shell::programCount; ++i)
        if (shell::variant(Program(i)).family == shell::Family::Drill)
            QTest::newRow(qPrintable(shell::variant(Program(i)).name)) << Program(i);
}

void BadInputTest::floodDuringTheEmptyAnswerWarning()
{
    QFETCH(Program, program);
    Run run(program);
    QVERIFY(run.window && run.box);
    QVERIFY(QTest::qWaitForWindowActive(run.window));
    run.box->setFocus();
    const drill::DrillRecords before = run.window->flow().records();
    const int beeps = run.fakes.beeper.beeps;

    Flooded seen;
    floodWhileModal(run.window, QMessageBox::Ok, seen);
    QTest::keyClick(run.window->windowHandle(), Qt::Key_Return); // Enter on the empty box

    QVERIFY(seen.boxSeen);
    QCOMPARE(seen.boxText, QStringLiteral("Hai dimenticato il risultato"));
    QCOMPARE(run.box->text(), QString());
    const drill::DrillRecords &after = run.window->flow().records();
    QCOMPARE(after.log.records, before.log.records);
    QCOMPARE(after.progress.progressive, before.progress.progressive);
    QCOMPARE(after.progress.rightCount + after.progress.wrongCount, 0);
    QCOMPARE(after.progress.startTime, before.progress.startTime); // the operation's clock runs on
    QCOMPARE(run.fakes.beeper.beeps, beeps);                          // blocked keys are no refused keys

    // The operation is still there to be answered, and the box takes digits again.
    answerRight(run);
    QVERIFY(run.window->flow().records().log.records[1].contains(QLatin1Char('(')));
}

void BadInputTest::floodDuringTheEndOfSeriesQuestion()
{
    Run run(Program::tallyup); // its Yes opens the results and keeps the drill window

    QVERIFY(run.window && run.box);
    for (int i = 1; i < 40; ++i) {
        answerRight(run);
        if (i % 10 == 0)
            run.window->nextExercise();
        else
            run.window->nextOperation();
    }
    QTest::keyClicks(run.box, QString::number(run.window->flow().current().expectedAnswer));
    const drill::DrillRecords justBefore = run.window->flow().records();

    Flooded seen;
    floodWhileModal(run.window, QMessageBox::Yes, seen);
    QTest::keyClick(run.box, Qt::Key_Return); // the fortieth answer, then the question

    QVERIFY(seen.boxSeen);
    QVERIFY(seen.boxText.startsWith(QStringLiteral("Hai eseguito 4 esercizi.")));
    const drill::DrillRecords &after = run.window->flow().records();
    QCOMPARE(after.progress.progressive, 40);
    for (int slot = 1; slot < 40; ++slot)
        QCOMPARE(after.log.records[std::size_t(slot)], justBefore.log.records[std::size_t(slot)]);
    QVERIFY(after.log.records[40].contains(QLatin1Char('(')));
    QVERIFY(!after.log.records[40].contains(QStringLiteral("42")));
    QCOMPARE(after.progress.rightCount, 10);
}

QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
