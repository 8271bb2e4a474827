// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the check produces: verdict inputs, star rows, sign-position text, seconds,
// pads, the log line's tail in each program, the caps on the time
// labels, the header line and the end-of-series question.

#include "drill/DrillVariant.h"
#include "drill/Formatting.h"

#include <QtTest>

using shell::Program;

// Checks the small functions that turn a judged answer into text, each called directly with plain
// values and no window. They feed one another: two clock readings become whole seconds, the
// seconds become a text with a place for the sign, and number and text go together into the log
// tail and the time labels. Blanks are part of every expected text, so a test fails on a single
// one too many. Where programs differ, the variant is passed in and the tables put differing
// programs side by side.
Q_DECLARE_METATYPE(Program)
Q_DECLARE_METATYPE(drill::Comparison)
Q_DECLARE_METATYPE(drill::AnswerPad)
Q_DECLARE_METATYPE(drill::HeaderStyle)

class CheckFormatTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void starRow_data();
    void starRow();
    void signPositionText_data();
    void signPositionText();
    void elapsedSeconds_data();
    void elapsedSeconds();
    void comparison_data();
    void comparison();
    void answerPads_data();
    void answerPads();
    void logLineTail_data();
    void logLineTail();
    void timeLabelCaps_data();
    void timeLabelCaps();
    void headerLine_data();
    void headerLine();
    void endOfSeriesQuestion_data();
    void endOfSeriesQuestion();
};

// Stars are separated by single blanks with none at the end, so a row of n has 2n - 1 characters:
// 10 stars make 19. A count of 0 gives an empty text.
void CheckFormatTest::starRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("row");
    QTest::newRow("none") << 0 << "";
    QTest::newRow("first") << 1 << "*";
    QTest::newRow("two") << 2 << "* *";
    QTest::newRow("five") << 5 << "* * * * *";
    QTest::newRow("ten") << 10 << "* * * * * * * * * *";
}

void CheckFormatTest::starRow()
{
    QFETCH(int, count);
    QFETCH(QString, row);
    QCOMPARE(drill::starRow(count), row);
}

// The first character is kept for the sign: a blank for zero and above, the minus below. It is no
// padding to a width, so 1000 still gets its blank and comes out as five characters.
void CheckFormatTest::signPositionText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << " 0";
    QTest::newRow("one digit") << 5 << " 5";
    QTest::newRow("three digits") << 123 << " 123";
    QTest::newRow("four digits") << 1000 << " 1000";
    QTest::newRow("negative") << -3 << "-3";
}

void CheckFormatTest::signPositionText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(drill::signPositionText(value), text);
}

// Fractions are cut off, not rounded to the nearest: 36004.6 - 36000.0 is 4.6 and counts as 4.
void CheckFormatTest::elapsedSeconds_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("seconds");
    QTest::newRow("within the first second") << 36000.2 << 36000.9 << 0;
    QTest::newRow("rounded down") << 36000.0 << 36004.6 << 4;
    QTest::newRow("slow") << 36000.5 << 36125.6 << 125;
    QTest::newRow("same reading") << 100.0 << 100.0 << 0;
    // Half a second backwards counts as 0; it yields neither a negative number nor nearly a whole
    // day.
    QTest::newRow("end reading before the start") << 500.0 << 499.5 << 0;
}

void CheckFormatTest::elapsedSeconds()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, seconds);
    QCOMPARE(drill::elapsedSeconds(start, end), seconds);
}

// The two ways of comparing part at leading zeros. As text, "07" is set against "7" and is wrong;
// as a number, "07" and "007" are both 7 and right.
void CheckFormatTest::comparison_data()
{
    QTest::addColumn<drill::Comparison>("comparison");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("right");
    using drill::Comparison;
    QTest::newRow("text, same digits") << Comparison::Text << "12" << 12 << true;
    QTest::newRow("text, leading zero is wrong") << Comparison::Text << "07" << 7 << false;
    QTest::newRow("text, zero") << Comparison::Text << "0" << 0 << true;
    QTest::newRow("text, other number") << Comparison::Text << "13" << 12 << false;
    QTest::newRow("numeric, leading zero is right") << Comparison::Numeric << "07" << 7 << true;
    QTest::newRow("numeric, 007") << Comparison::Numeric << "007" << 7 << true;
    QTest::newRow("numeric, other number") << Comparison::Numeric << "8" << 7 << false;
    QTest::newRow("numeric, zero expected") << Comparison::Numeric << "0" << 0 << true;
}

void CheckFormatTest::comparison()
{
    QFETCH(drill::Comparison, comparison);
    QFETCH(QString, answer);
    QFETCH(int, expected);
    QFETCH(bool, right);
    QCOMPARE(drill::isRight(comparison, answer, expected), right);
}

// Pad2, Pad3 and Pad4 fill up to that many characters: 99 has two digits, so Pad3 adds one blank
// and none at 100. Zero counts as one digit. Pad100 is tested only on both sides of its limit at
// 100.
void CheckFormatTest::answerPads_data()
{
    QTest::addColumn<drill::AnswerPad>("pad");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("blanks");
    using drill::AnswerPad;
    QTest::newRow("pad-2 below 10") << AnswerPad::Pad2 << 9 << " ";
    QTest::newRow("pad-2 at 10") << AnswerPad::Pad2 << 10 << "";
    QTest::newRow("pad-3 below 10") << AnswerPad::Pad3 << 0 << "  ";
    QTest::newRow("pad-3 two digits") << AnswerPad::Pad3 << 99 << " ";
    QTest::newRow("pad-3 three digits") << AnswerPad::Pad3 << 100 << "";
    QTest::newRow("pad-4 below 10") << AnswerPad::Pad4 << 7 << "   ";
    QTest::newRow("pad-4 two digits") << AnswerPad::Pad4 << 10 << "  ";
    QTest::newRow("pad-4 three digits") << AnswerPad::Pad4 << 999 << " ";
    QTest::newRow("pad-100 below 100") << AnswerPad::Pad100 << 99 << " ";
    QTest::newRow("pad-100 at 100") << AnswerPad::Pad100 << 100 << "";
}

void CheckFormatTest::answerPads()
{
    QFETCH(drill::AnswerPad, pad);
    QFETCH(int, value);
    QFETCH(QString, blanks);
    QCOMPARE(drill::answerPad(pad, value), blanks);
}

// A tail is the answer's pad, the answer in brackets, the seconds and, for a wrong answer, a star.
// Programs differ in the pad, in the blanks before the seconds and in where the star goes.
void CheckFormatTest::logLineTail_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("tail");
    auto row = [](const char *name, Program p, const char *answer, bool right, int seconds, const char *tail) {
        // The texts are turned into QString here so that they match the type of their columns.
        QTest::newRow(name) << p << QString::fromUtf8(answer) << right << seconds << QString::fromUtf8(tail);
    };
    // Seconds below 10 get a blank besides the one in the sign's place, which makes two before the
    // 4. In the next row 12 has only the sign's blank.
    row("tallyquad right after 4.6 s", Program::tallyquad, "12", true, 4, "(12)  4");
    row("tallyquad wrong after 12 s", Program::tallyquad, "12", false, 12, "(12) 12*");
    row("tallyquad one digit", Program::tallyquad, "7", true, 3, " (7)  3");
    // Here the star comes straight after the bracket and before the seconds, not at the end of the
    // line as in tallyquad.
    row("tallyupdown mark before seconds", Program::tallyupdown, "7", false, 3, " (7)* 3");
    row("tallyupdown right", Program::tallyupdown, "15", true, 12, "(15) 12");
    row("tallyup pad-3", Program::tallyup, "7", false, 5, "  (7)  5*");
    row("tallyup three digits", Program::tallyup, "100", true, 15, "(100) 15");
    // Right tails end in five blanks. For a wrong answer the star takes the place of the first,
    // leaving four, and the two blanks before the seconds stay even at 12.
    row("tallytimesplit right", Program::tallytimesplit, "18", true, 4, " (18)  4     ");
    row("tallytimesplit wrong", Program::tallytimesplit, "100", false, 12, "(100)  12*    ");
    // The pad follows the value and not the typed text: "07" gets three blanks as 7 does, although
    // it has two characters.
    row("tallydown right leading zero", Program::tallydown, "07", true, 4, "   (07)  4");
    row("tallydown wrong", Program::tallydown, "123", false, 125, " (123)* 125");
    row("tallysplit bracket after a blank", Program::tallysplit, "6", true, 4, "  (6)  4");
    row("tallysplit wrong", Program::tallysplit, "12", false, 10, " (12) 10*");
    // No extra blank for seconds below 10 here: the 4 has only the sign's blank before it.
    row("tallytimes no time pad", Program::tallytimes, "6", false, 4, "   (6) 4*");
    row("tallytimes slow", Program::tallytimes, "18", true, 125, "  (18) 125");
}

// The seconds go in twice, as a number and as the text made from it, so the two must come from the
// same value.
void CheckFormatTest::logLineTail()
{
    QFETCH(Program, program);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QFETCH(int, seconds);
    QFETCH(QString, tail);
    const drill::DrillVariant &v = drill::drillVariant(program);
    QCOMPARE(drill::logLineTail(v, answer, right, seconds, drill::signPositionText(seconds)), tail);
}

// The caps apply above 99 and 999, not at them. A capped label is "99" without the sign's blank,
// while a real 99 is " 99", so the two can be told apart.
void CheckFormatTest::timeLabelCaps_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("partial");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("partialLabel");
    QTest::addColumn<QString>("totalLabel");
    QTest::newRow("capped at 99 and 999") << Program::tallyquad << 125 << 1000 << "99" << "999";
    QTest::newRow("capped program below the caps") << Program::tallydown << 99 << 999 << " 99" << " 999";
    QTest::newRow("tallyup has no caps") << Program::tallyup << 125 << 1000 << " 125" << " 1000";
    QTest::newRow("tallytimes has no caps") << Program::tallytimes << 125 << 1000 << " 125" << " 1000";
    QTest::newRow("tallysplit capped") << Program::tallysplit << 100 << 1500 << "99" << "999";
}

// Partial and total time are capped separately, each by its own limit. When no cap applies, the
// text handed in comes back unchanged.
void CheckFormatTest::timeLabelCaps()
{
    QFETCH(Program, program);
    QFETCH(int, partial);
    QFETCH(int, total);
    QFETCH(QString, partialLabel);
    QFETCH(QString, totalLabel);
    const drill::DrillVariant &v = drill::drillVariant(program);
    QCOMPARE(drill::partialTimeLabel(v, partial, drill::signPositionText(partial)), partialLabel);
    QCOMPARE(drill::totalTimeLabel(v, total, drill::signPositionText(total)), totalLabel);
}

// The styles differ in blanks only: two or one at the start, and in the signed style one more
// before the lower bound. With 1 and 10 that gives "da  1 a 10"; the upper bound gets none.
void CheckFormatTest::headerLine_data()
{
    QTest::addColumn<drill::HeaderStyle>("style");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("line");
    using drill::HeaderStyle;
    QTest::newRow("two blanks") << HeaderStyle::TwoBlanksPlain << 1 << 30
                                << "  Operazione con numero massimo da 1 a 30";
    QTest::newRow("one blank") << HeaderStyle::OneBlankPlain << 1 << 10 << " Operazione con numero massimo da 1 a 10";
    QTest::newRow("sign-position bounds") << HeaderStyle::OneBlankSigned << 1 << 10
                                          << " Operazione con numero massimo da  1 a 10";
    QTest::newRow("sign-position 98") << HeaderStyle::OneBlankSigned << 60 << 98
                                      << " Operazione con numero massimo da  60 a 98";
}

void CheckFormatTest::headerLine()
{
    QFETCH(drill::HeaderStyle, style);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, line);
    QCOMPARE(drill::headerLine(style, min, max), line);
}

// The 4 is part of the wording, as the function under test is given a variant and no count. Line
// breaks are bare carriage returns, and the programs in the table differ only in the blank before
// the bracket.
void CheckFormatTest::endOfSeriesQuestion_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("text");
    const QString common = QStringLiteral("Hai eseguito 4 esercizi.      \r\rVuoi visualizzare le operazioni eseguite?\r");
    const QString bracket = QString::fromUtf8("(Se rispondi NO l'esercizio sarà perso)");
    QTest::newRow("tallyupdown") << Program::tallyupdown << common + bracket;
    QTest::newRow("tallyup, blank before the bracket") << Program::tallyup << common + QLatin1Char(' ') + bracket;
    QTest::newRow("tallytimes") << Program::tallytimes << common + bracket;
}

// The title takes no variant, so it is the same for every program.
void CheckFormatTest::endOfSeriesQuestion()
{
    QFETCH(Program, program);
    QFETCH(QString, text);
    QCOMPARE(drill::endOfSeriesText(drill::drillVariant(program)), text);
    QCOMPARE(drill::endOfSeriesTitle(), QStringLiteral("FINE ESERCITAZIONE"));
}

// Only values and texts are compared, so no GUI application has to be started.
QTEST_GUILESS_MAIN(CheckFormatTest)
#include "tst_checkformat.moc"
