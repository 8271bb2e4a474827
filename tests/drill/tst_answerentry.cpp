// SPDX-License-Identifier: GPL-3.0-or-later
// The answer box of the drill window: which keys and texts get in (typed, pasted, dropped,
// composed), its length, Enter on an empty or a locked box, the check button on an emptied
// box, a click in the box, and an answer timed across midnight.

#include "tests/support/Draws.h"
#include "tests/support/ProgramRun.h"

#include "drill/DrillWindow.h"

#include <QApplication>
#include <QtTest>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>

using shell::Program;
using support::drawFor;
using support::ProgramRun;
using support::RunOptions;

Q_DECLARE_METATYPE(Program)

namespace {

// Ways for text to arrive as a whole. The first two start as key presses, but a drop and a
// composed text come as events of their own, so a filter that looked at key presses alone would
// let those two through.
enum class Way { CtrlV, ShiftInsert, Drop, InputMethod };

// A drill window showing its first operation: tallyquad, results only, 1 to 30, 7 + 5.
struct Opened
{
    // Other programs than tallyquad get no scripted draws here, so their tests must ask expected()
    // for the answer instead of counting on 12.
    explicit Opened(Program program = Program::tallyquad) : run(program, RunOptions().recordedResults())
    {
        // Set before the press, since this is the reading the first answer is timed from.
        run.fakes.clock.now = 36000.25;
        // Used up in this order: type 1 of 4, then 7, then 5. That gives the log line " 7 +  5 = .
        // " and the answer 12 which the tests below spell out.
        if (program == Program::tallyquad)
            run.fakes.random.script = {drawFor(1, 1, 4), drawFor(7, 1, 20), drawFor(5, 1, 20)};
        // A null window is kept as a flag because QVERIFY cannot stop a test from inside a
        // constructor. Each test checks it before touching the box.
        opened = run.pressRange(1, 0) != nullptr;
    }
    // Read it while the operation is still on show: it follows the flow's current operation, so
    // after moving on it gives the answer to the next one.
    QString expected() { return QString::number(run.drillWindow()->flow().current().expectedAnswer); }

    ProgramRun run;
    bool opened = false;
};

// Key presses as a keyboard sends them, with the text of each key, any character at all.
void typeKeys(QWidget *widget, const QString &text)
{
    // One key event for each UTF-16 unit, which is why a test can expect as many beeps as
    // keys.size().
    for (const QChar c : text) {
        // QTest's char overload works out the key code from an ASCII character. Anything from 128
        // up has no such code, so it goes out as an unknown key that carries only its text.
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Delivers the text in one piece by the chosen way. The two paste ways overwrite the application's
// clipboard, so nothing may rely on what it held before.
void offer(QLineEdit *box, Way way, const QString &text)
{
    switch (way) {
    case Way::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::Drop: {
        // Both events keep only a pointer to this object, so it has to outlive the two sendEvent
        // calls.
        QMimeData data;
        data.setText(text);
        // The toolkit hands a drop to the widget that accepted the drag's entry.
        QDragEnterEvent enter(box->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(box->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    case Way::InputMethod: {
        // The empty first argument means that no text is still being composed. Only the commit
        // string reaches the box, as when an input method has finished a character.
        QInputMethodEvent composed(QString(), {});
        composed.setCommitString(text);
        QApplication::sendEvent(box, &composed);
        break;
    }
    }
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which must be
// done at global scope. QFETCH needs it to carry a Way through the data table.
Q_DECLARE_METATYPE(Way)

class AnswerEntryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // accepted
    void digitsTypedAndPasted_data();
    void digitsTypedAndPasted();
    void boxHoldsItsLength_data();
    void boxHoldsItsLength();

    // refused
    void refusedKeysBeepAndNeverReachTheBox_data();
    void refusedKeysBeepAndNeverReachTheBox();
    void refusedTextBeepsAndLeavesTheBox_data();
    void refusedTextBeepsAndLeavesTheBox();
    void enterOnEmptyBoxAsksAndKeepsTheClockRunning();
    void enterOnLockedBoxDoesNothing();
    void checkButtonOnEmptiedBoxIsRefusedLikeEnter();
    void clickInBoxMovesOnOnlyAfterTheJudgement();
    void enterAfterClickingTheCheckButtonShowsTheNextOperation_data();
    void enterAfterClickingTheCheckButtonShowsTheNextOperation();

    // timing
    void answerTimedAcrossMidnightCountsTheRealSeconds();
};

// All texts fit tallyquad's box of two digits. The 7 is a wrong answer to 7 + 5, which does no
// harm here: the test asks whether the text got in and was logged, not whether it is right.
void AnswerEntryTest::digitsTypedAndPasted_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::newRow("pasted with Ctrl+V") << Way::CtrlV << "12";
    QTest::newRow("pasted with Shift+Insert") << Way::ShiftInsert << "12";
    QTest::newRow("dropped") << Way::Drop << "12";
    QTest::newRow("composed by an input method") << Way::InputMethod << "7";
}

void AnswerEntryTest::digitsTypedAndPasted()
{
    QFETCH(Way, way);
    QFETCH(QString, text);
    Opened o;
    QVERIFY(o.opened);
    QLineEdit *box = o.run.answerBox();
    offer(box, way, text);
    QCOMPARE(box->text(), text);
    QCOMPARE(o.run.fakes.beeper.beeps, 0);
    // A pasted answer counts as typing: the check button comes, the ways out go.
    QVERIFY(o.run.button(QStringLiteral("CmdVerifica"))->isVisible());
    QVERIFY(!o.run.button(QStringLiteral("CmdFine"))->isVisible());
    QCOMPARE(o.run.control<QLabel>("LblIstruzione")->text(), QStringLiteral("Clicca sul pulsante Verifica"));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(o.run.logLine(1).contains(QStringLiteral("(%1)").arg(text)));
}

// Each typed text is one digit longer than the box, so that the last digit shows what happens at
// the limit.
void AnswerEntryTest::boxHoldsItsLength_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("tallyquad two") << Program::tallyquad << "123" << "12";
    QTest::newRow("tallyupdown three") << Program::tallyupdown << "1234" << "123";
    QTest::newRow("tallyup three") << Program::tallyup << "1234" << "123";
    QTest::newRow("tallytimesplit three") << Program::tallytimesplit << "1234" << "123";
    QTest::newRow("tallydown three") << Program::tallydown << "1234" << "123";
    QTest::newRow("tallysplit two") << Program::tallysplit << "123" << "12";
    QTest::newRow("tallytimes two") << Program::tallytimes << "123" << "12";
}

// Typing and pasting differ at the limit. With room for two, typing 123 keeps 12 in silence, while
// pasting 123 keeps nothing and beeps once; a paste is not cut down to fit.
void AnswerEntryTest::boxHoldsItsLength()
{
    QFETCH(Program, program);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Opened o(program);
    QVERIFY(o.opened);
    // Sent to whatever has the focus, not to the box by name, so the test also fails if opening
    // the window leaves the focus elsewhere.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(o.run.answerBox()->text(), kept);
    QCOMPARE(o.run.answerBox()->maxLength(), kept.size());
    QCOMPARE(o.run.fakes.beeper.beeps, 0); // a digit into a full box is no refused key
    // A paste that would overflow the box is refused whole.
    o.run.answerBox()->clear();
    // The box was emptied first, so the refusal can only come from the length of the pasted text
    // itself, not from digits already there.
    offer(o.run.answerBox(), Way::CtrlV, typed);
    QCOMPARE(o.run.answerBox()->text(), QString());
    QCOMPARE(o.run.fakes.beeper.beeps, 1);
}

// The Arabic-Indic and full-width characters are decimal digits to Unicode, and QChar::isDigit
// accepts them. These rows fail if the filter asks for digits in that sense and not for 0 to 9.
void AnswerEntryTest::refusedKeysBeepAndNeverReachTheBox_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("a letter") << "a";
    QTest::newRow("a capital") << "Z";
    QTest::newRow("a blank") << " ";
    QTest::newRow("a minus sign") << "-";
    QTest::newRow("a decimal comma") << ",";
    QTest::newRow("an Arabic-Indic digit") << QString::fromUtf8("٣");
    QTest::newRow("a full-width digit") << QString::fromUtf8("３");
    QTest::newRow("a superscript two") << QString::fromUtf8("²");
    QTest::newRow("three letters") << "abc";
    QTest::newRow("an Escape") << "\x1b";
}

// Sends the same keys to an empty box and then to one holding 1, since a refused key must neither
// start an answer nor alter one. Beeps add up over both rounds: "abc" gives 3, then 6.
void AnswerEntryTest::refusedKeysBeepAndNeverReachTheBox()
{
    QFETCH(QString, keys);
    Opened o;
    QVERIFY(o.opened);
    QLineEdit *box = o.run.answerBox();
    typeKeys(box, keys);
    QCOMPARE(box->text(), QString());
    QCOMPARE(o.run.fakes.beeper.beeps, int(keys.size()));
    // A refused key is not the start of an answer, so the buttons stay as they were when the
    // operation appeared.
    QVERIFY(!o.run.button(QStringLiteral("CmdVerifica"))->isVisible());
    QVERIFY(o.run.button(QStringLiteral("CmdFine"))->isVisible());

    QTest::keyClicks(box, QStringLiteral("1"));
    typeKeys(box, keys);
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(o.run.fakes.beeper.beeps, 2 * int(keys.size()));
    // Backspace is a key the box takes.
    QTest::keyClick(box, Qt::Key_Backspace);
    // The count must still be that of the second round: Backspace is a control character, and a
    // filter for digits alone would beep at it.
    QCOMPARE(box->text(), QString());
    QCOMPARE(o.run.fakes.beeper.beeps, 2 * int(keys.size()));
}

// A blank is not trimmed from " 1", and an empty clipboard is refused with a beep as well. The
// composed rows add one character to the 1 in the box, which makes two and fits, so there the
// character is the ground for refusal.
void AnswerEntryTest::refusedTextBeepsAndLeavesTheBox_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::newRow("pasted 12a") << Way::CtrlV << "12a";
    QTest::newRow("pasted with a blank") << Way::CtrlV << " 1";
    QTest::newRow("pasted Arabic-Indic digits") << Way::CtrlV << QString::fromUtf8("١٢");
    QTest::newRow("pasted negative") << Way::ShiftInsert << "-1";
    QTest::newRow("nothing to paste") << Way::CtrlV << "";
    QTest::newRow("dropped 12a") << Way::Drop << "12a";
    QTest::newRow("composed Arabic-Indic digit") << Way::InputMethod << QString::fromUtf8("٣");
    QTest::newRow("composed letter") << Way::InputMethod << "e";
}

// The box starts with 1 so that a refusal which cleared or replaced the text would show. One beep
// answers the whole text, however many characters it has, unlike typed keys, which beep one by
// one.
void AnswerEntryTest::refusedTextBeepsAndLeavesTheBox()
{
    QFETCH(Way, way);
    QFETCH(QString, text);
    Opened o;
    QVERIFY(o.opened);
    QLineEdit *box = o.run.answerBox();
    QTest::keyClicks(box, QStringLiteral("1"));
    offer(box, way, text);
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(o.run.fakes.beeper.beeps, 1);
}

// The refusal must leave no trace in the timing. The answer comes 5 + 2.5 = 7.5 seconds after the
// operation was shown and counts as 7; a clock restarted by the message would give 2.
void AnswerEntryTest::enterOnEmptyBoxAsksAndKeepsTheClockRunning()
{
    Opened o;
    QVERIFY(o.opened);
    QLineEdit *box = o.run.answerBox();
    o.run.fakes.clock.advance(5);
    // Goes to the focused widget, which must already be the box, as no test step has clicked into
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(int(o.run.fakes.messages.calls.size()), 1);
    const platform::testing::MessageCall &asked = o.run.fakes.messages.calls.front();
    QCOMPARE(asked.text, QStringLiteral("Hai dimenticato il risultato"));
    QCOMPARE(asked.title, QStringLiteral("distrazione"));
    QCOMPARE(asked.buttons, platform::MessageButtons::Ok);
    // The pupil can type on at once: the focus has to be in the box again when the message is
    // gone. The digits below rely on it.
    QCOMPARE(QApplication::focusWidget(), box);
    // Nothing counted, logged or timed; the operation is still open.
    QVERIFY(!box->isReadOnly());
    QCOMPARE(o.run.control<QLabel>("LblEsito")->text(), QString());
    QCOMPARE(o.run.control<QLabel>("LblSi")->text() + o.run.control<QLabel>("LblNo")->text(), QString());
    QCOMPARE(o.run.control<QLabel>("LblTempoParziale")->text(), QString());
    // The operation's head is in the log from the moment it is shown. The judgement only adds the
    // tail, here "(12)  7".
    QCOMPARE(o.run.logLine(1), QStringLiteral(" 7 +  5 = . "));

    // Typed afterwards, the answer is judged and timed from when the operation was shown.
    o.run.fakes.clock.advance(2.5);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(o.run.control<QLabel>("LblEsito")->text(), QStringLiteral("E s a t t o"));
    QCOMPARE(o.run.control<QLabel>("LblTempoParziale")->text(), QStringLiteral(" 7"));
    QCOMPARE(o.run.logLine(1), QStringLiteral(" 7 +  5 = . (12)  7"));
    QCOMPARE(int(o.run.fakes.messages.calls.size()), 1);
}

// Guards against judging one answer twice. A second judgement would turn the row of wrong marks
// from "*" into "* *" and change the log line.
void AnswerEntryTest::enterOnLockedBoxDoesNothing()
{
    Opened o;
    QVERIFY(o.opened);
    QLineEdit *box = o.run.answerBox();
    QTest::keyClicks(box, QStringLiteral("13"));
    QTest::keyClick(box, Qt::Key_Return);
    const QString line = o.run.logLine(1);
    QCOMPARE(o.run.control<QLabel>("LblNo")->text(), QStringLiteral("*"));

    // The focus is put back by hand, so that Enter meets the locked box and not the button that
    // follows the check.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(o.run.control<QLabel>("LblNo")->text(), QStringLiteral("*"));
    QCOMPARE(o.run.logLine(1), line);
    QVERIFY(o.run.fakes.messages.calls.empty());
    // Digits cannot change the judged answer either; other keys are refused as ever.
    QTest::keyClicks(box, QStringLiteral("1"));
    // A locked box drops digits without a beep but still beeps at a letter, so the beep count goes
    // from 0 to 1 only with the "a".
    QCOMPARE(box->text(), QStringLiteral("13"));
    QCOMPARE(o.run.fakes.beeper.beeps, 0);
    QTest::keyClicks(box, QStringLiteral("a"));
    QCOMPARE(box->text(), QStringLiteral("13"));
    QCOMPARE(o.run.fakes.beeper.beeps, 1);
}

// Regression: the check button stayed on an emptied box and judged the last text typed
// while the log line showed nothing.
void AnswerEntryTest::checkButtonOnEmptiedBoxIsRefusedLikeEnter()
{
    Opened o;
    QVERIFY(o.opened);
    QLineEdit *box = o.run.answerBox();
    QPushButton *verifica = o.run.button(QStringLiteral("CmdVerifica"));
    QTest::keyClicks(box, QStringLiteral("12"));
    // Emptied key by key, as a pupil would do it. The button, once shown, stays visible over the
    // empty box, which is what makes the click below possible.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    QVERIFY(verifica->isVisible());

    QTest::mouseClick(verifica, Qt::LeftButton);
    QCOMPARE(int(o.run.fakes.messages.calls.size()), 1);
    QCOMPARE(o.run.fakes.messages.calls.front().text, QStringLiteral("Hai dimenticato il risultato"));
    QCOMPARE(o.run.fakes.messages.calls.front().title, QStringLiteral("distrazione"));
    QVERIFY(!box->isReadOnly());
    QCOMPARE(o.run.control<QLabel>("LblEsito")->text(), QString());
    QCOMPARE(o.run.logLine(1), QStringLiteral(" 7 +  5 = . "));
    QCOMPARE(QApplication::focusWidget(), box);

    // What is judged is the text in the box, not an earlier one.
    QTest::keyClicks(box, QStringLiteral("13"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::mouseClick(verifica, Qt::LeftButton);
    QCOMPARE(o.run.control<QLabel>("LblEsito")->text(), QStringLiteral("E r r a t o"));
    // The tail is built from the 1 that is left of 13: one blank of padding, "(1)", 0 seconds as
    // the fake clock has not moved, and the star of a wrong answer.
    QCOMPARE(o.run.logLine(1), QStringLiteral(" 7 +  5 = .  (1)  0*"));
}

// The same click has two outcomes: while the answer is open the focus stays in the box, and once
// it is judged the focus goes to the next-operation button. Which answer was judged does not
// matter, so no verdict is compared.
void AnswerEntryTest::clickInBoxMovesOnOnlyAfterTheJudgement()
{
    Opened o;
    QVERIFY(o.opened);
    QLineEdit *box = o.run.answerBox();
    QTest::keyClicks(box, QStringLiteral("1"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box); // the next-operation button is hidden
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QTest::mouseClick(o.run.button(QStringLiteral("CmdVerifica")), Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), o.run.button(QStringLiteral("CmdOperazione")));
}

void AnswerEntryTest::enterAfterClickingTheCheckButtonShowsTheNextOperation_data()
{
    QTest::addColumn<Program>("program");
    for (Program p : {Program::tallyquad, Program::tallyupdown, Program::tallyup, Program::tallytimesplit,
                      Program::tallydown, Program::tallysplit, Program::tallytimes})
        QTest::newRow(qPrintable(shell::variant(p).name)) << p;
}

// Regression: in tallyquad the check hid its button before the next-operation button showed,
// so the focus fell back into the locked answer box, where Enter does nothing.
void AnswerEntryTest::enterAfterClickingTheCheckButtonShowsTheNextOperation()
{
    QFETCH(Program, program);
    Opened o(program);
    QVERIFY(o.opened);
    QLineEdit *box = o.run.answerBox();
    QTest::keyClicks(box, o.expected());
    QTest::mouseClick(o.run.button(QStringLiteral("CmdVerifica")), Qt::LeftButton);
    QCOMPARE(o.run.control<QLabel>("LblEsito")->text(), QStringLiteral("E s a t t o"));
    QCOMPARE(QApplication::focusWidget(), o.run.button(QStringLiteral("CmdOperazione")));

    // Enter goes to the focused widget and not to a named button; sending it to the button
    // directly would pass even with the focus in the wrong place.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(o.run.control<QLabel>("LblOperazione")->text(), QStringLiteral("2"));
    QCOMPARE(o.run.control<QLabel>("LblEsito")->text(), QString());
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->text(), QString());
    QCOMPARE(QApplication::focusWidget(), box);
}

// Regression: the clock restarts at midnight, and the answer's seconds came out negative.
void AnswerEntryTest::answerTimedAcrossMidnightCountsTheRealSeconds()
{
    ProgramRun run(Program::tallyquad, RunOptions().recordedResults());
    run.fakes.clock.now = 86399.5;
    run.fakes.random.script = {drawFor(1, 1, 4), drawFor(7, 1, 20), drawFor(5, 1, 20)};
    QVERIFY(run.pressRange(1, 0));
    run.fakes.clock.advance(3.25); // 00:00:02.75 the next day
    QTest::keyClicks(run.answerBox(), QStringLiteral("12"));
    QTest::keyClick(run.answerBox(), Qt::Key_Return);
    QCOMPARE(run.control<QLabel>("LblTempoParziale")->text(), QStringLiteral(" 3"));
    QCOMPARE(run.control<QLabel>("LblTempoTotale")->text(), QStringLiteral(" 3"));
    QCOMPARE(run.logLine(1), QStringLiteral(" 7 +  5 = . (12)  3"));
    // The same seconds must reach the partial label, the total label, the log line and the stored
    // exercise time, each with a leading blank in the sign's place.
    QCOMPARE(run.drillRecords().log.exerciseTimes[1], QStringLiteral(" 3"));
}

// Brings up a full QApplication, because the tests need real widgets, focus and a clipboard.
QTEST_MAIN(AnswerEntryTest)
#include "tst_answerentry.moc"
