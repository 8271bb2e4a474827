// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of an operation's line that the tests share: as written in the grid, the log
// and on paper, and as a screen reader says it.

#include "Equation.h"

#include <QtTest>

#include <optional>

using support::Equation;

// Checks the equation reader against tables: Qt Test runs each _data() slot first and then the
// slot of the same name once for every row. Written lines go through parseEquation(), spoken ones
// through parseSpokenEquation(), and the solving rows feed a parsed line to missingValue() and
// holdsWith(). Refused lines must come back with valid false and a problem text. The declaration
// here makes the optional number known to Qt's type system, so that it can be a table column.
Q_DECLARE_METATYPE(std::optional<long long>)

class tst_Equation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsWrittenLines_data();
    void readsWrittenLines();
    void refusesWrittenLines_data();
    void refusesWrittenLines();
    void keepsTheColumns();
    void readsSpokenLines_data();
    void readsSpokenLines();
    void refusesSpokenLines_data();
    void refusesSpokenLines();
    void solves_data();
    void solves();
};

// The number in the "missing" column is the gap's index among the three terms: 0 and 1 are the
// operands, 2 the result. " . x  3 = 21" therefore expects "|3|21" and 0.
void tst_Equation::readsWrittenLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("terms"); // the three terms joined by "|", the missing one empty
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("tail");
    QTest::newRow("result missing as a dot") << "12 +  7 =  ." << "12|7|" << "+" << 2 << false << "" << "";
    QTest::newRow("result missing as blanks") << "40 :  5 =     " << "40|5|" << ":" << 2 << false << "" << "";
    QTest::newRow("first term missing") << " . x  3 = 21" << "|3|21" << "x" << 0 << false << "" << "";
    QTest::newRow("second term missing") << " 9 -  . =  3" << "9||3" << "-" << 1 << false << "" << "";
    // The result is left blank here, with no dot, and the padding inside the brackets does not
    // belong to the answer: "( 5)" gives "5".
    QTest::newRow("teachers' line, answer padded") << "12 - 7 =     ( 5)" << "12|7|" << "-" << 2 << true << "5" << "";
    QTest::newRow("division head with no blank after the sign")
        << "12 :15 =  ." << "12|15|" << ":" << 2 << false << "" << "";
    QTest::newRow("log line with its seconds and mark")
        << " 4 x  6 = . (25)  3*" << "4|6|" << "x" << 2 << true << "25" << "3*";
    QTest::newRow("printed words one blank apart") << "7 + 12 = . ( 19) 4" << "7|12|" << "+" << 2 << true << "19"
                                                   << "4";
    // Brackets alone make a line answered, even with nothing in them, while the bare 12 of the
    // next row is only a tail. Code that needs a number must therefore look at the answer too, not
    // just at the flag.
    QTest::newRow("empty brackets") << "3 x 4 = . ()" << "3|4|" << "x" << 2 << true << "" << "";
    QTest::newRow("a tail without brackets") << "3 x 4 = . 12" << "3|4|" << "x" << 2 << false << "" << "12";
}

void tst_Equation::readsWrittenLines()
{
    QFETCH(QString, text);
    QFETCH(QString, terms);
    QFETCH(QString, sign);
    QFETCH(int, missing);
    QFETCH(bool, answered);
    QFETCH(QString, answer);
    QFETCH(QString, tail);
    const Equation e = support::parseEquation(text);
    // Comes first so that a refused line fails with the parser's own reason and not with a
    // mismatch in some field.
    QVERIFY2(e.valid, qPrintable(e.problem));
    QCOMPARE(QStringList({e.terms[0], e.terms[1], e.terms[2]}).join(u'|'), terms);
    QCOMPARE(QString(e.sign), sign);
    QCOMPARE(e.missing, missing);
    QCOMPARE(e.answered, answered);
    QCOMPARE(e.answer, answer);
    QCOMPARE(e.tail, tail);
}

// The messages are compared word for word, so a change to the parser's wording has to be made here
// as well.
void tst_Equation::refusesWrittenLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("nothing") << "" << "nothing written";
    QTest::newRow("a heading") << "SCUOLA ELEMENTARE DI" << "\"SCUOLA\" is neither a number nor the blank";
    // The word quoted in the message ends before the dot: "Eser", not "Eser.".
    QTest::newRow("a total") << "Eser. n.1: Tempo tot. 45 secondi" << "\"Eser\" is neither a number nor the blank";
    // The sum is right, but a line without a gap is no operation to solve, so it is refused.
    QTest::newRow("no missing term") << "3 + 4 = 7" << "0 numbers missing instead of one";
    QTest::newRow("a dot after a whole line is no fourth term") << "3 x 4 = 12 ." << "0 numbers missing instead of one";
    QTest::newRow("two missing terms") << " . + . = 7" << "2 numbers missing instead of one";
    QTest::newRow("no sign") << "3 4 = ." << "no sign after the first term";
    QTest::newRow("a letter for a term") << "3 + a = ." << "no second term";
    QTest::newRow("no equals sign") << "3 + 4 ." << "no \"=\" after the second term";
    QTest::newRow("unclosed answer") << "3 + 4 = . (7" << "unclosed answer";
    QTest::newRow("a word for the answer") << "3 + 4 = . (sette)" << "the answer is no number";
}

void tst_Equation::refusesWrittenLines()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const Equation e = support::parseEquation(text);
    QVERIFY(!e.valid);
    QCOMPARE(e.problem, problem);
}

// A grid line's parts where the worksheet writes them; the checks of its layout rest on these.
void tst_Equation::keepsTheColumns()
{
    // Spans count from zero and leave out their end: the 7 at index 1 gives (1, 2), and the 19 at
    // indexes 10 and 11 gives (10, 12). A gap written as a dot has a span like a number, here (6,
    // 7). The answer's span lies between the brackets, (16, 18), without them.
    const Equation e = support::parseEquation(QStringLiteral(" 7 +  . = 19   (12)"));
    QVERIFY2(e.valid, qPrintable(e.problem));
    auto span = [](support::Span s) { return QPair<int, int>(s.from, s.to); };
    QCOMPARE(span(e.termAt[0]), qMakePair(1, 2));
    QCOMPARE(span(e.signAt), qMakePair(3, 4));
    QCOMPARE(span(e.termAt[1]), qMakePair(6, 7));
    QCOMPARE(span(e.equalsAt), qMakePair(8, 9));
    QCOMPARE(span(e.termAt[2]), qMakePair(10, 12));
    QCOMPARE(span(e.openAt), qMakePair(15, 16));
    QCOMPARE(span(e.answerAt), qMakePair(16, 18));
    QCOMPARE(span(e.closeAt), qMakePair(18, 19));
    // A result left blank is not written at all.
    QCOMPARE(span(support::parseEquation(QStringLiteral("40 :  5 =     ")).termAt[2]), qMakePair(-1, -1));
}

// "quanto" is said for the gap wherever it falls, and "soluzione" brings in the answer that the
// grid writes in brackets.
void tst_Equation::readsSpokenLines_data()
{
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("written"); // the same line as the grid writes it
    QTest::newRow("result missing") << "7 più 12 uguale quanto" << " 7 + 12 =  .";
    QTest::newRow("first term missing") << "quanto per 3 uguale 21" << " . x  3 = 21";
    QTest::newRow("second term missing") << "24 diviso quanto uguale 6" << "24 :  . =  6";
    QTest::newRow("teachers' line") << "12 meno 7 uguale quanto, soluzione 5" << "12 - 7 =     ( 5)";
}

void tst_Equation::readsSpokenLines()
{
    QFETCH(QString, said);
    QFETCH(QString, written);
    // The written twin of each line supplies the expected values, so both readers must agree on
    // terms, sign, gap and answer. Tail and columns are not compared.
    const Equation heard = support::parseSpokenEquation(said), read = support::parseEquation(written);
    QVERIFY2(heard.valid, qPrintable(heard.problem));
    QVERIFY2(read.valid, qPrintable(read.problem));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(heard.terms[i], read.terms[i]);
    QCOMPARE(heard.sign, read.sign);
    QCOMPARE(heard.missing, read.missing);
    QCOMPARE(heard.answered, read.answered);
    QCOMPARE(heard.answer, read.answer);
}

// The spoken form is held to stricter spacing than the written one: a doubled blank is refused
// here, while the grid's lines are padded with blanks.
void tst_Equation::refusesSpokenLines_data()
{
    QTest::addColumn<QString>("said");
    QTest::newRow("a sign as a sign") << "7 + 12 uguale quanto";
    QTest::newRow("two blanks between words") << "7  più 12 uguale quanto";
    QTest::newRow("result not said") << "7 più 12 uguale";
    QTest::newRow("nothing missing") << "7 più 12 uguale 19";
    QTest::newRow("two gaps") << "quanto più quanto uguale 19";
    QTest::newRow("a word after the line") << "7 più 12 uguale quanto grazie";
    QTest::newRow("a word for the solution") << "7 più 12 uguale quanto, soluzione diciannove";
    QTest::newRow("an empty line") << "";
}

void tst_Equation::refusesSpokenLines()
{
    QFETCH(QString, said);
    const Equation e = support::parseSpokenEquation(said);
    QVERIFY2(!e.valid, qPrintable(said));
    // Some reason must be given, but its wording is left open, unlike in refusesWrittenLines().
    QVERIFY(!e.problem.isEmpty());
}

// An empty optional stands for a gap that no single whole number fills. How the value is found
// depends on the gap's place as well as on the sign: " . -  7 =  5" needs 5 + 7 = 12, but "12 -  .
// =  5" needs 12 - 5 = 7.
void tst_Equation::solves_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<long long>>("value");
    QTest::newRow("sum") << "12 +  7 =  ." << std::optional<long long>(19);
    QTest::newRow("difference below zero") << " 3 -  8 =  ." << std::optional<long long>(-5);
    QTest::newRow("first addend") << " . +  7 = 19" << std::optional<long long>(12);
    QTest::newRow("minuend") << " . -  7 =  5" << std::optional<long long>(12);
    QTest::newRow("subtrahend") << "12 -  . =  5" << std::optional<long long>(7);
    QTest::newRow("product") << " 6 x  7 =  ." << std::optional<long long>(42);
    QTest::newRow("factor") << " 6 x  . = 42" << std::optional<long long>(7);
    // 43 divided by 6 leaves 1, so no whole factor fits.
    QTest::newRow("factor, not whole") << " 6 x  . = 43" << std::optional<long long>();
    // Every number times 0 is 0, so there is no one value to name.
    QTest::newRow("factor beside a zero") << " . x  0 =  0" << std::optional<long long>();
    QTest::newRow("quotient") << "42 :  6 =  ." << std::optional<long long>(7);
    QTest::newRow("quotient, not whole") << "43 :  6 =  ." << std::optional<long long>();
    QTest::newRow("dividend") << " . :  6 =  7" << std::optional<long long>(42);
    QTest::newRow("divisor") << "42 :  . =  7" << std::optional<long long>(6);
    // 42 divided by any number is never exactly 0, so no divisor exists.
    QTest::newRow("divisor of a zero quotient") << "42 :  . =  0" << std::optional<long long>();
    QTest::newRow("division by zero") << " 5 :  0 =  ." << std::optional<long long>();
}

void tst_Equation::solves()
{
    QFETCH(QString, text);
    QFETCH(std::optional<long long>, value);
    const Equation e = support::parseEquation(text);
    QVERIFY2(e.valid, qPrintable(e.problem));
    // Two empty optionals compare equal, which is how the rows without a solution pass.
    QCOMPARE(support::missingValue(e), value);
    // The solution must hold and its neighbour must not: for "12 +  7 =  ." 19 is accepted and 20
    // refused. The second check would catch a holdsWith() that accepts everything.
    if (value) {
        QVERIFY(support::holdsWith(e, *value));
        QVERIFY(!support::holdsWith(e, *value + 1));
    }
}

// Builds a main() with a core application only, so the test runs without a display. The moc file
// included below is needed because a class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(tst_Equation)
#include "tst_equation.moc"
