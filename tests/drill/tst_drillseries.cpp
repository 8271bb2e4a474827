// SPDX-License-Identifier: GPL-3.0-or-later
// A whole series in each drill program, played through the real windows with a fake clock,
// scripted draws and fake message boxes: forty answers, right and wrong, quick and slow, from
// the keyboard alone and with the mouse; after each one the verdict, the stars, the times,
// the log line and the buttons; at the end the question and its answers.

#include "tests/support/Draws.h"
#include "tests/support/ProgramRun.h"

#include "drill/DrillWindow.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QtTest>

using shell::Program;
using support::drawFor;
using support::ProgramRun;

// QtTest keeps data columns as QVariant values, so an enum from another library has to be declared
// a metatype before addColumn and QFETCH can carry it. The macro specialises a template, which is
// why it stands at global scope and not in the anonymous namespace.
Q_DECLARE_METATYPE(Program)

namespace {

// The two operands have bounds of their own, because some programs draw them differently: {1, 10,
// 0, 9} lets the second number be 0 but not the first. A case that never shows a kind of operation
// leaves that span as {}, and scriptFor must then never reach for it.
struct Span
{
    int aLo, aHi, bLo, bHi; // what the range level draws before its test
};

// One operation of the series: the drawn type and pair, what the panel shows, the answer typed
// and what the log line becomes.
struct Step
{
    // The drawn pair is not always what the panel shows. For subtraction and division the larger
    // number is built from the pair: 4 and 5 in tallydown appear as 9 - 5, and 7 and 14 in
    // tallysplit as 98 : 14, so the missing term is always a whole number.
    int type, a, b;
    const char *n1, *sign, *n2;
    // The place of the box tells which term is missing: 100 for the first, 4000 for the second,
    // 8000 for the result. The two number labels hold the given terms, so for ". + 9 = 19" n1 is
    // "9" and n2 is "19".
    int boxLeft; // twips inside the number panel
    // Kept as text because leading zeros matter. "07" for 14 : . = 2 counts as wrong in tallyquad,
    // while "04" for 9 - 5 counts as right in tallydown; a number here would lose that difference.
    const char *answer;
    bool right;
    const char *head; // written when the operation is shown
    const char *tail; // appended by the check
};

// The fake random source hands out its values in sequence, so the script has to follow the order
// in which the program asks. With the wrong order a draw meant for the type would decide an
// operand.
enum class Order { TypeThenPair, PairThenType };

// What differs between the programs is held here as data, so that wholeSeries can be one body for
// all of them. A new program needs a row in cases, and a new difference needs a field here rather
// than a test on the program's name.
struct Case
{
    Program program;
    int level;     // range button pressed; mode index 2 (either) in every program
    int typeCount; // the span of that mode, from type 1
    Order order;
    Span sums, products;
    const char *header, *instruction, *readyPrompt, *nextPrompt;
    // The first flag says whether the time labels stop at 99 and 999. The other two say whether
    // CmdFine and the view button are still visible once Nuovo esercizio has shown the first
    // operation of the next exercise.
    bool caps, fineAfterNextExercise, viewAfterNextExercise;
    const char *question; // nullptr: the series ends without one
    // Whether the drill window goes away after that answer. The two are independent: tallyupdown
    // closes on Yes, tallytimes on No, and tallyup on neither.
    bool yesCloses, noCloses;
    // Operation i uses step i % 5, so an exercise of ten operations runs through the five steps
    // twice, and the series of forty eight times.
    Step steps[5];
};

// The seconds each of the five steps takes: quick, two digits, above the cap of 99, within the
// first second, and above the exercise cap of 999 on its own.
const int seconds[5] = {3, 12, 125, 0, 1000};

// Indexed by the number of right or wrong answers in the current exercise. Zero gives an empty
// label, and ten is the most one exercise can reach.
const char *const stars[11] = {"",
                               "*",
                               "* *",
                               "* * *",
                               "* * * *",
                               "* * * * *",
                               "* * * * * *",
                               "* * * * * * *",
                               "* * * * * * * *",
                               "* * * * * * * * *",
                               "* * * * * * * * * *"};

const char *const question =
    "Hai eseguito 4 esercizi.      \r\rVuoi visualizzare le operazioni eseguite?\r(Se rispondi NO l'esercizio sarà perso)";
// Differs from the text above by one blank before the bracket. The comparison is exact, so the two
// must not be merged.
const char *const questionWithBlank =
    "Hai eseguito 4 esercizi.      \r\rVuoi visualizzare le operazioni eseguite?\r (Se rispondi NO l'esercizio sarà perso)";

// The expected strings are compared character by character, including the padding that differs
// from program to program. The dot in the head stands for the missing term, and the tail holds the
// typed answer, the uncapped seconds and a star for a wrong answer. In tallyquad the second step
// gives " 9 -  . =  3" followed by " (5) 12*": 5 typed where 6 was wanted, after 12 seconds.
const Case cases[] = {
    {Program::tallyquad, 1, 12, Order::TypeThenPair, {1, 20, 1, 20}, {1, 10, 1, 10},
     "  Operazione con numero massimo da 1 a 30", "  Calcola il risultato o il termine secondo richiesta",
     "Digita il risultato", "Clicca sul pulsante Nuova operazione", true, true, true, nullptr, false, false,
     {{3, 4, 6, "4", "x", "6", 8000, "24", true, " 4 x  6 = . ", "(24)  3"},
      {8, 6, 3, "9", "-", "3", 4000, "5", false, " 9 -  . =  3", " (5) 12*"},
      {1, 7, 5, "7", "+", "5", 8000, "12", true, " 7 +  5 = . ", "(12) 125"},
      {12, 7, 2, "14", ":", "2", 4000, "07", false, "14 :  . =  2", " (07)  0*"},
      {5, 9, 10, "9", "+", "19", 100, "10", true, " . +  9 = 19", "(10) 1000"}}},
    {Program::tallyupdown, 1, 6, Order::PairThenType, {1, 10, 0, 9}, {},
     " Operazione con numero massimo da 1 a 10", " Calcolo di uno dei tre termini secondo casualità",
     " Digita il risultato", "Clicca sul pulsante Nuova sottrazione", true, false, false, question, true, false,
     {{1, 3, 4, "7", "-", "4", 8000, "3", true, " 7 -  4 = . ", " (3) 3"},
      {2, 6, 0, "6", "+", "0", 8000, "7", false, " 6 +  0 = . ", " (7)* 12"},
      {4, 2, 8, "2", "+", "10", 4000, "8", true, " 2 +  . = 10", " (8) 125"},
      {5, 1, 9, "1", "-", "9", 100, "010", false, " . -  1 =  9", "(010)* 0"},
      {6, 5, 5, "10", "-", "5", 4000, "5", true, "10 -  . =  5", " (5) 1000"}}},
    {Program::tallyup, 3, 3, Order::TypeThenPair, {1, 30, 0, 29}, {},
     " Operazione con numero massimo da  10 a 30", " Calcolo della somma o dell'addendo secondo richiesta",
     " Digita il risultato", "Clicca sul pulsante Nuova addizione", false, true, false, questionWithBlank, false,
     false,
     {{1, 25, 5, "25", "+", "5", 8000, "30", true, "25 +  5 = . ", " (30)  3"},
      {2, 4, 6, "4", "+", "10", 100, "16", false, " . +  4 = 10", " (16) 12*"},
      {3, 12, 0, "12", "+", "12", 4000, "0", true, "12 +  . = 12", "  (0) 125"},
      {1, 1, 9, "1", "+", "9", 8000, "100", false, " 1 +  9 = . ", "(100)  0*"},
      {2, 20, 7, "20", "+", "27", 100, "007", false, " . + 20 = 27", "  (007) 1000*"}}},
    {Program::tallytimesplit, 1, 6, Order::TypeThenPair, {}, {1, 10, 1, 10},
     " Operazione con numero massimo da  1 a 30", " Calcolo del termine", " Digita il risultato",
     "Clicca sul pulsante Nuova moltiplicazione", false, false, false, question, false, true,
     {{1, 5, 6, "5", "x", "6", 8000, "30", true, " 5 x  6 = . ", " (30)  3     "},
      {2, 3, 9, "27", ":", "9", 8000, "4", false, "27 :  9 = . ", " (4)  12*    "},
      {3, 2, 10, "2", "x", "20", 100, "10", true, " . x  2 = 20", " (10)  125     "},
      {6, 1, 1, "1", ":", "1", 4000, "01", false, " 1 :  . =  1", " (01)  0*    "},
      {5, 3, 8, "3", ":", "8", 100, "24", true, " . :  3 =  8", " (24)  1000     "}}},
    {Program::tallydown, 2, 3, Order::PairThenType, {1, 10, 0, 9}, {},
     " Operazione con numero massimo da 10 a 20", " Calcola il minuen., sottr., resto/differ. secondo richiesta",
     " Digita il risultato", "Clicca sul pulsante Nuova sottrazione", true, false, false, question, true, false,
     {{1, 4, 5, "9", "-", "5", 8000, "04", true, " 9 -  5 = . ", "   (04)  3"},
      {2, 3, 6, "6", "-", "3", 100, "8", false, " . -  6 =  3", "   (8)* 12"},
      {3, 7, 0, "7", "-", "7", 4000, "0", true, " 7 -  . =  7", "   (0)  125"},
      {1, 1, 9, "10", "-", "9", 8000, "10", false, "10 -  9 = . ", "  (10)* 0"},
      {3, 2, 8, "10", "-", "2", 4000, "008", true, "10 -  . =  2", "   (008)  1000"}}},
    {Program::tallysplit, 3, 3, Order::TypeThenPair, {}, {5, 19, 5, 19},
     " Operazione con numero massimo da  60 a 98", " Calcola il quoto o il dividendo/divisore",
     " Digita il risultato", "Clicca sul pulsante Nuova divisione", true, false, false, question, true, false,
     {{1, 7, 14, "98", ":", "14", 8000, "7", true, "98 :14 =  .", "  (7)  3"},
      {2, 6, 10, "6", ":", "10", 100, "61", false, " . :  6 = 10", " (61) 12*"},
      {3, 5, 19, "95", ":", "19", 4000, "5", true, "95 :  . = 19", "  (5) 125"},
      {1, 12, 5, "60", ":", "5", 8000, "09", false, "60 : 5 =  .", "  (09)  0*"},
      {2, 9, 9, "9", ":", "9", 100, "81", true, " . :  9 =  9", " (81) 1000"}}},
    {Program::tallytimes, 4, 3, Order::PairThenType, {}, {5, 19, 5, 19},
     " Operazione con numero massimo da  1 a 98", " Calcolo del termine", " Digita il risultato",
     "Clicca sul pulsante Nuova moltiplicazione", false, false, false, question, false, true,
     {{1, 5, 5, "5", "x", "5", 8000, "25", true, " 5 x  5 = . ", "  (25) 3"},
      {2, 7, 14, "7", "x", "98", 100, "4", false, " . x  7 = 98", "   (4) 12*"},
      {3, 19, 5, "19", "x", "95", 4000, "5", true, "19 x  . = 95", "   (5) 125"},
      {1, 9, 10, "9", "x", "10", 8000, "09", false, " 9 x 10 = . ", "   (09) 0*"},
      {2, 6, 16, "6", "x", "96", 100, "16", true, " . x  6 = 96", "  (16) 1000"}}},
};

// Returns a reference into the static table, so it stays valid for the whole run. A program
// without a row throws, which ends the test instead of letting it run on the wrong expectations.
const Case &caseOf(Program program)
{
    for (const Case &c : cases)
        if (c.program == program)
            return c;
    throw std::out_of_range("no case");
}

// The draws that make the program show the step.
std::deque<double> scriptFor(const Case &c, const Step &s)
{
    // The sign picks the span, not the program, because tallyquad mixes both kinds in one series
    // and draws sums up to 20 but factors only up to 10.
    const bool additive = QByteArray(s.sign) == "+" || QByteArray(s.sign) == "-";
    const Span &span = additive ? c.sums : c.products;
    // The type is drawn from 1 to typeCount, so the same type needs another draw in another
    // program: type 3 is one of 12 in tallyquad but the last of 3 in tallyup.
    const double type = drawFor(s.type, 1, c.typeCount);
    const double a = drawFor(s.a, span.aLo, span.aHi);
    const double b = drawFor(s.b, span.bLo, span.bHi);
    if (c.order == Order::TypeThenPair)
        return {type, a, b};
    return {a, b, type};
}

// A capped value loses its leading blank as well: with caps, 125 against 99 gives "99", while 3
// gives " 3" and exactly 99 still gives " 99". Without caps 125 stays " 125".
QString timeLabel(bool caps, int value, int cap)
{
    return caps && value > cap ? QString::number(cap) : QStringLiteral(" %1").arg(value);
}

} // namespace

class DrillSeriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeSeries_data();
    void wholeSeries();

private:
    // Declared outside the slots section, since QtTest runs the private slots as test functions
    // and this one takes arguments.
    void checkShown(ProgramRun &run, const Case &c, const Step &s, int progressive);
};

// Gives a Yes row for each program and a No row only where the series ends with a question. For
// tallyquad the single row's flag is never consulted, because wholeSeries returns before it gets
// that far.
void DrillSeriesTest::wholeSeries_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<bool>("yes"); // the answer to the end-of-series question
    for (const Case &c : cases) {
        const QByteArray name = shell::variant(c.program).name.toUtf8();
        QTest::newRow(name + " answering Yes") << c.program << true;
        if (c.question)
            QTest::newRow(name + " answering No") << c.program << false;
    }
}

// The state the steps that show an operation leave: Ready.
void DrillSeriesTest::checkShown(ProgramRun &run, const Case &c, const Step &s, int progressive)
{
    // Leftover draws mean the program asked for fewer than three numbers, so the operation on
    // screen was not built from the scripted step. Checking this first gives a clearer message
    // than the label mismatches that would follow.
    QVERIFY2(run.fakes.random.script.empty(), "the operation took fewer draws than scripted");
    QCOMPARE(run.control<QLabel>("LblNumero1")->text(), QString::fromUtf8(s.n1));
    QCOMPARE(run.control<QLabel>("LblSegno")->text(), QString::fromUtf8(s.sign));
    QCOMPARE(run.control<QLabel>("LblUguale")->text(), QStringLiteral("="));
    // The second number's label has a different object name in some programs, so the name comes
    // from the program's variant.
    QCOMPARE(run.control<QLabel>(drill::drillVariant(c.program).number2Name)->text(), QString::fromUtf8(s.n2));
    QCOMPARE(run.answerBox()->x(), platform::twipsToPixels(s.boxLeft));
    QCOMPARE(run.logLine(progressive), QString::fromUtf8(s.head));
    QCOMPARE(run.control<QLabel>("LblEsito")->text(), QString());
    QCOMPARE(run.control<QLabel>("LblIstruzione")->text(), QString::fromUtf8(c.readyPrompt));
    QCOMPARE(run.answerBox()->text(), QString());
    QVERIFY(!run.answerBox()->isReadOnly());
    // The focus has to be in the answer box without a click, since the keyboard rounds send their
    // digits to whatever widget holds it.
    QCOMPARE(QApplication::focusWidget(), run.answerBox());
    QVERIFY(!run.button(QStringLiteral("CmdVerifica"))->isVisible());
    QVERIFY(!run.button(QStringLiteral("CmdOperazione"))->isVisible());
    QVERIFY(!run.button(QStringLiteral("CmdEsercizio"))->isVisible());
}

// Plays forty operations in a loop and then follows one of three endings: no question, Yes or No.
// Whatever the program will ask for during a click or a key, be it draws or a message answer, has
// to be queued before that event is sent, because the program uses it while handling the event.
void DrillSeriesTest::wholeSeries()
{
    QFETCH(Program, program);
    QFETCH(bool, yes);
    const Case &c = caseOf(program);
    ProgramRun run(program, support::RunOptions().recordedResults());

    // The fractional start makes clock readings and elapsed time disagree. The third operation
    // runs from 36018.75 to 36144.25: whole readings would differ by 126, while the expected 125
    // is the elapsed 125.5 with its fraction dropped.
    run.fakes.clock.now = 36000.25;
    run.fakes.random.script = scriptFor(c, c.steps[0]);
    QVERIFY(run.pressRange(c.level, 2));

    QCOMPARE(run.control<QLabel>("Label2")->text(), QString::fromUtf8(c.header));
    QCOMPARE(run.control<QLabel>("Label1")->text(), QString::fromUtf8(c.instruction));
    QVERIFY(run.button(QStringLiteral("CmdFine"))->isVisible());
    QVERIFY(!run.viewButton()->isVisible());
    if (program == Program::tallyquad) // a multiplication before any addition: the signs as designed
        QCOMPARE(run.control<QLabel>("LblSegno")->x(), platform::twipsToPixels(3180));

    int exerciseTotal = 0;
    for (int i = 0; i < 40; ++i) {
        const Step &s = c.steps[i % 5];
        // The counters shown on screen start at 1. For i = 12 this is operation 13 of the series,
        // the third of the second exercise.
        const int progressive = i + 1, operationNo = i % 10 + 1, exerciseNo = i / 10 + 1;
        // Every third operation is checked and left with the mouse. The exercises end at i = 9,
        // 19, 29 and 39, which gives keyboard, mouse, keyboard, keyboard.
        const bool keyboard = i % 3 != 1; // the exercise ends alternate too
        const QByteArray where = "operation " + QByteArray::number(progressive);
        checkShown(run, c, s, progressive);
        // A failed check inside checkShown returns from that function only. Without this test the
        // loop would go on and bury the first failure, and the message would not say which
        // operation it was.
        if (QTest::currentTestFailed())
            QFAIL(where.constData());
        QCOMPARE(run.control<QLabel>("LblOperazione")->text(), QString::number(operationNo));
        QCOMPARE(run.control<QLabel>("LblEsercizio")->text(), QString::number(exerciseNo));
        if (operationNo == 1)
            exerciseTotal = 0;

        // Typing: the first digit brings the check button and hides the ways out.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(s.answer));
        QCOMPARE(run.answerBox()->text(), QString::fromUtf8(s.answer));
        QVERIFY(run.button(QStringLiteral("CmdVerifica"))->isVisible());
        QVERIFY(!run.button(QStringLiteral("CmdFine"))->isVisible());
        QVERIFY(!run.viewButton()->isVisible());
        QCOMPARE(run.control<QLabel>("LblIstruzione")->text(), QStringLiteral("Clicca sul pulsante Verifica"));

        // The extra half second must be dropped, not rounded up: 3.5 seconds count as 3, and 0.5
        // as 0. The pause of 1.25 seconds before the next operation must not count either; with it
        // the second step would come to 13 instead of 12.
        run.fakes.clock.advance(seconds[i % 5] + 0.5);
        exerciseTotal += seconds[i % 5];
        const bool last = i == 39;
        // The question comes up while the fortieth answer is being checked, so its reply has to be
        // waiting before Return is sent.
        if (last && c.question) {
            run.fakes.messages.answers = {yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No};
            if (!yes) // the new series after No shows its first operation at once
                run.fakes.random.script = scriptFor(c, c.steps[0]);
        }
        if (keyboard)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::mouseClick(run.button(QStringLiteral("CmdVerifica")), Qt::LeftButton);

        if (last && c.question)
            break; // what the answer did is checked below

        // The check.
        QCOMPARE(run.control<QLabel>("LblEsito")->text(), QString::fromUtf8(s.right ? "E s a t t o" : "E r r a t o"));
        // Recounts from the first operation of the current exercise, because the stars start
        // afresh with each one. At i = 12 it covers steps 0, 1 and 2 and expects two stars for
        // right and one for wrong.
        int right = 0, wrong = 0;
        for (int k = i - (operationNo - 1); k <= i; ++k)
            (c.steps[k % 5].right ? right : wrong) += 1;
        QCOMPARE(run.control<QLabel>("LblSi")->text(), QString::fromUtf8(stars[right]));
        QCOMPARE(run.control<QLabel>("LblNo")->text(), QString::fromUtf8(stars[wrong]));
        QCOMPARE(run.control<QLabel>("LblTempoParziale")->text(), timeLabel(c.caps, seconds[i % 5], 99));
        // One round of the five steps adds up to 1140 seconds, so from the fifth operation a
        // capped label reads "999". The record checked next keeps the real total, " 1140".
        QCOMPARE(run.control<QLabel>("LblTempoTotale")->text(), timeLabel(c.caps, exerciseTotal, 999));
        QCOMPARE(run.drillRecords().log.exerciseTimes[std::size_t(exerciseNo)], QStringLiteral(" %1").arg(exerciseTotal));
        QCOMPARE(run.logLine(progressive), QString::fromUtf8(s.head) + QString::fromUtf8(s.tail));
        QVERIFY(run.answerBox()->isReadOnly());
        QCOMPARE(run.answerBox()->text(), QString::fromUtf8(s.answer));
        QVERIFY(!run.button(QStringLiteral("CmdVerifica"))->isVisible());
        // A message box before the end of the series would use up the queued answer and spoil the
        // count of calls made after the loop.
        QVERIFY(run.fakes.messages.calls.empty());

        QPushButton *next = nullptr;
        if (operationNo < 10) {
            next = run.button(QStringLiteral("CmdOperazione"));
            QVERIFY(next->isVisible());
            QVERIFY(!run.button(QStringLiteral("CmdEsercizio"))->isVisible());
            QVERIFY(!run.button(QStringLiteral("CmdFine"))->isVisible());
            QVERIFY(!run.viewButton()->isVisible());
            QCOMPARE(run.control<QLabel>("LblIstruzione")->text(), QString::fromUtf8(c.nextPrompt));
            // The four-operation program's button check leaves the focus alone; Enter moves it.
            if (keyboard || program != Program::tallyquad)
                QCOMPARE(QApplication::focusWidget(), next);
        } else {
            next = run.button(QStringLiteral("CmdEsercizio"));
            QVERIFY(next->isVisible());
            QVERIFY(!run.button(QStringLiteral("CmdOperazione"))->isVisible());
            QVERIFY(run.button(QStringLiteral("CmdFine"))->isVisible());
            QVERIFY(run.viewButton()->isVisible());
            QCOMPARE(run.control<QLabel>("LblIstruzione")->text(), QStringLiteral("Clicca sul pulsante Nuovo esercizio"));
            QCOMPARE(QApplication::focusWidget(), next);
        }

        // On to the next operation, exercise or (in the four-operation program) series.
        run.fakes.clock.advance(1.25);
        // Set before the event, because the new operation is drawn while it is handled. After the
        // fortieth operation the index wraps to step 0, which is what a new series in tallyquad
        // shows first.
        run.fakes.random.script = scriptFor(c, c.steps[(i + 1) % 5]);
        if (keyboard)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::mouseClick(next, Qt::LeftButton);

        // A new exercise clears the times and the stars at once, while the log goes on. The
        // fortieth operation is left out because the program without a question begins a new
        // series there, which is checked after the loop.
        if (operationNo == 10 && !last) {
            QCOMPARE(run.control<QLabel>("LblTempoParziale")->text(), QString());
            QCOMPARE(run.control<QLabel>("LblTempoTotale")->text(), QString());
            QCOMPARE(run.control<QLabel>("LblSi")->text(), QString());
            QCOMPARE(run.control<QLabel>("LblNo")->text(), QString());
            QCOMPARE(run.button(QStringLiteral("CmdFine"))->isVisible(), c.fineAfterNextExercise);
            QCOMPARE(run.viewButton()->isVisible(), c.viewAfterNextExercise);
        }
    }

    if (!c.question) {
        // No question: Nuovo esercizio after the fortieth started a new series over the old lines.
        QVERIFY(run.fakes.messages.calls.empty());
        checkShown(run, c, c.steps[0], 1);
        QCOMPARE(run.control<QLabel>("LblEsercizio")->text(), QStringLiteral("1"));
        QCOMPARE(run.control<QLabel>("LblOperazione")->text(), QStringLiteral("1"));
        QCOMPARE(run.control<QLabel>("LblSi")->text(), QString());
        QCOMPARE(run.logLine(2), QString::fromUtf8(c.steps[1].head) + QString::fromUtf8(c.steps[1].tail));
        QCOMPARE(run.resultsOpened, 0);
        return;
    }

    QCOMPARE(int(run.fakes.messages.calls.size()), 1);
    const platform::testing::MessageCall &asked = run.fakes.messages.calls.front();
    QCOMPARE(asked.title, QStringLiteral("FINE ESERCITAZIONE"));
    QCOMPARE(asked.text, QString::fromUtf8(c.question));
    QCOMPARE(asked.buttons, platform::MessageButtons::YesNo);
    QCOMPARE(asked.icon, platform::MessageIcon::Information);

    const bool closes = yes ? c.yesCloses : c.noCloses;
    if (closes) {
        // The window is deleted from the event loop, so the check has to be retried while events
        // are processed.
        QTRY_VERIFY(!run.drillWindow());
    } else {
        // A close hides the window at once and deletes it later: both would show by now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(run.drillWindow() && run.drillWindow()->isVisible());
    }

    if (yes) {
        QCOMPARE(run.resultsOpened, 1);
        QVERIFY(run.resultsWindow() && run.resultsWindow()->isVisible());
        QTRY_VERIFY(run.resultsWindow()->isActiveWindow());
        if (!closes) {
            // The series stays on screen until the results window closes; then a new one starts.
            const drill::DrillRecords &records = run.drillRecords();
            QCOMPARE(records.progress.progressive, 40);
            // Operation 40 used step 39 % 5 = 4, so the last line must still be that one: choosing
            // Yes may not touch the log while the results are on screen.
            QCOMPARE(run.logLine(40), QString::fromUtf8(c.steps[4].head) + QString::fromUtf8(c.steps[4].tail));
            QVERIFY(run.button(QStringLiteral("CmdEsercizio"))->isVisible());
            // Closing the results window is what sets off the new series here, so the draws have
            // to be in place before close().
            run.fakes.random.script = scriptFor(c, c.steps[0]);
            run.resultsWindow()->close();
            QTRY_COMPARE(run.control<QLabel>("LblOperazione")->text(), QStringLiteral("1"));
            QCOMPARE(run.control<QLabel>("LblEsercizio")->text(), QStringLiteral("1"));
            checkShown(run, c, c.steps[0], 1);
        } else {
            // Nothing of the drill is left behind the results window.
            QVERIFY(run.start()->isVisible());
        }
        return;
    }

    // No: the log is emptied and a new series starts.
    QCOMPARE(run.resultsOpened, 0);
    if (!closes) {
        checkShown(run, c, c.steps[0], 1);
        QCOMPARE(run.control<QLabel>("LblEsercizio")->text(), QStringLiteral("1"));
        QCOMPARE(run.control<QLabel>("LblSi")->text(), QString());
        QCOMPARE(run.control<QLabel>("LblNo")->text(), QString());
        for (int slot = 2; slot <= 40; ++slot)
            QCOMPARE(run.logLine(slot), QString());
    } else {
        // Back at the start window; the emptied log shows when the window opens again.
        QVERIFY(run.start()->isVisible());
        // Assigning replaces whatever is left of the script set before the answer, so the reopened
        // window starts from exactly three draws.
        run.fakes.random.script = scriptFor(c, c.steps[0]);
        QVERIFY(run.pressRange(c.level, 2));
        checkShown(run, c, c.steps[0], 1);
        for (int slot = 2; slot <= 40; ++slot)
            QCOMPARE(run.logLine(slot), QString());
    }
}

QTEST_MAIN(DrillSeriesTest)
#include "tst_drillseries.moc"
