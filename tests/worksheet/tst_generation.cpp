// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheet generation: whole sheets from the real generator read back line by line, and the
// exact lines of scripted draws.

#include "tests/support/Draws.h"
#include "tests/support/SheetFixture.h"

#include "worksheet/Generation.h"

#include "platform/FastRandom.h"
#include "tests/support/Equation.h"
#include "tests/support/Fakes.h"

#include <QCryptographicHash>
#include <QtTest>

#include <map>
#include <set>

using shell::Program;
using worksheet::Worksheet;
using support::drawFor;
using worksheet::testing::settingsFor;

// Drives worksheet::generaScheda against fake platforms and compares the cells it writes with
// hand-worked limits, scripted draws and recorded digests. For whole sheets, read() turns a
// pupils' and teachers' pair back into numbers, programType() names its type and terms() recovers
// the drawn pair, so that ranges and types can be collected over many sheets. Other tests count
// draws and reseeds, or look at which cells and captions a run touches. The tests share no state:
// those that generate build their own FakePlatform and Worksheet. The metatype lets Program travel
// through the QTest data columns.
Q_DECLARE_METATYPE(shell::Program)

namespace {

// The values matter: programType() adds 1 to them to get the single-operation types, so Result is
// type 1, First type 2 and Second type 3.
enum Hide { Result, First, Second };

// A line read back: X op Y = Z with the hidden number restored from the teachers' line.
struct Reading
{
    // Stays false until read() has passed its last test; on failure why holds the reason and the
    // numbers may be unset.
    bool ok = false;
    QString why;
    QChar op;
    Hide hidden = Result;
    int x = 0, y = 0, z = 0;
};

// The columns of a pupils' line: each number, or the dot, right-aligned in the two columns that end
// at 2, 7 and 12, the sign at 3 and "=" at 8. A missing result is a dot on a mixed sheet; on the
// others it is left blank up to column 14.
bool pupilsColumns(const support::Equation &line, int length, bool mixed)
{
    // Ends are exclusive: in " 7 + 12 =  ." the 7 sits at index 1 and ends at 2, the 12 ends at 7
    // and the dot ends at 12.
    const int ends[3] = {2, 7, 12};
    const bool blankResult = !mixed && line.missing == 2;
    for (int i = 0; i < 3; ++i) {
        const support::Span at = line.termAt[i];
        // A negative from means the term was not found, which is accepted only for the blank
        // result. A term that is there must end on its column and be at most two characters wide.
        if (at.from < 0 ? !(i == 2 && blankResult) : at.to != ends[i] || at.to - at.from > 2)
            return false;
    }
    // "12 - 12 =     " has 14 characters because the blank result leaves five spaces after the
    // "="; a line that shows its third term ends with it at 12.
    return line.signAt.from == 3 && line.equalsAt.from == 8 && length == (blankResult ? 14 : 12);
}

// The columns of the answer after it: in brackets that close at 18, hugging the answer, on a
// mixed sheet; in brackets at 14 and 17, the answer right-aligned between them, on the others.
bool answerColumns(const support::Equation &line, int length, bool mixed)
{
    const support::Span answer = line.answerAt;
    // The answer has to touch the closing bracket in both layouts, so only the opening side
    // differs below.
    if (answer.from < 0 || answer.to - answer.from > 2 || answer.to != line.closeAt.from)
        return false;
    // A one-digit answer moves the opening bracket, not the closing one: "   (19)" and "    (5)"
    // both follow a 12-character line and close at 18.
    if (mixed)
        return line.closeAt.from == 18 && answer.from == line.openAt.to && length == 19;
    // Here both brackets stand still and a single digit is padded inside them, as in "( 0)".
    return line.openAt.from == 14 && line.closeAt.from == 17 && length == 18;
}

// Checks run from the text to the numbers: common beginning, pupils' shape, answer's shape, then
// arithmetic and range. The first one that fails sets why and returns, so the numbers are only
// converted once both lines have parsed.
Reading read(const QString &pupil, const QString &teacher, bool mixed)
{
    Reading r;
    if (!teacher.startsWith(pupil)) {
        r.why = QStringLiteral("teachers' line does not begin with the pupils' line");
        return r;
    }
    const support::Equation shown = support::parseEquation(pupil);
    // The pupils' line must carry no answer and nothing after the equation; otherwise the solution
    // would be showing on the pupils' sheet.
    if (!shown.valid || shown.answered || !shown.tail.isEmpty() || !pupilsColumns(shown, int(pupil.size()), mixed)) {
        r.why = QStringLiteral("pupils' line has no known shape");
        return r;
    }
    const support::Equation answered = support::parseEquation(teacher);
    if (!answered.valid || !answered.answered || !answered.tail.isEmpty() ||
        !answerColumns(answered, int(teacher.size()), mixed)) {
        r.why = QStringLiteral("answer part has no known shape");
        return r;
    }
    // The parser counts terms from the left, 0 to 2, while Hide starts with Result, so the index
    // is mapped and not cast directly.
    r.hidden = Hide(shown.missing == 2 ? Result : shown.missing == 0 ? First : Second);
    r.op = shown.sign;
    // Pointers in the parser's term order let one index choose both the text to read and the field
    // to fill. For " 7 +  . = 12    (5)" the missing index is 1, so y takes the 5 from the
    // brackets.
    int *numbers[3] = {&r.x, &r.y, &r.z};
    for (int i = 0; i < 3; ++i)
        *numbers[i] = (i == shown.missing ? answered.answer : shown.terms[i]).toInt();

    if (!support::holdsWith(shown, *numbers[shown.missing])) {
        r.why = QStringLiteral("the equation does not hold");
        return r;
    }
    // 98 is the highest total in the expected ranges, even where the caption reads "Numeri da 1 a
    // 99". The range also keeps the values inside the starting limits of Span.
    for (int v : {r.x, r.y, r.z})
        if (v < 0 || v > 98) {
            r.why = QStringLiteral("a number outside 0 to 98");
            return r;
        }
    r.ok = true;
    return r;
}

// The four-operation numbering of a line's shape.
int quadType(const Reading &r)
{
    // Types 1 to 4 hide the result of +, -, x and :, and from 5 on each sign has two types, first
    // number hidden and then second.
    static const std::map<std::pair<char, int>, int> types = {
        {{'+', Result}, 1}, {{'-', Result}, 2}, {{'x', Result}, 3},  {{':', Result}, 4},
        {{'+', First}, 5},  {{'+', Second}, 6}, {{'-', First}, 7},   {{'-', Second}, 8},
        {{'x', First}, 9},  {{'x', Second}, 10}, {{':', First}, 11}, {{':', Second}, 12}};
    // at() throws for a sign outside the four, so an unknown operation cannot pass as a type.
    return types.at({r.op.toLatin1(), r.hidden});
}

// Each program's own numbering of the types, as the mode spans count them.
int programType(Program program, const Reading &r)
{
    // The two-operation programs number only their own types, in the order listed below, so the
    // position in the list plus one is the type. Quad type 6 is fourth in the sheetupdown list and
    // becomes 4.
    const int q = quadType(r);
    switch (program) {
    case Program::sheetquad:
        return q;
    case Program::sheetupdown: {
        // A type that is not in the list makes find return the end and gives 7, one past the six
        // types, so it shows up as a stray when the types are compared.
        const int order[] = {1, 2, 5, 6, 7, 8};
        return int(std::find(std::begin(order), std::end(order), q) - std::begin(order)) + 1;
    }
    case Program::sheettimesplit: {
        // Quad type 4, a quotient to be found, is second here and becomes 2.
        const int order[] = {3, 4, 9, 10, 11, 12};
        return int(std::find(std::begin(order), std::end(order), q) - std::begin(order)) + 1;
    }
    default:
        // The single-operation programs have one sign each, so the hidden position alone decides
        // the type.
        return r.hidden + 1;
    }
}

struct Terms
{
    // Doubles as an index in realSheetsReadBack: false picks slot 0, sums and differences, and
    // true picks slot 1, products.
    bool product;
    int a, b, total;
};

// The drawn pair and its sum, product or (sheetdown) difference.
Terms terms(Program program, const Reading &r)
{
    // Except on sheetdown, subtractions and divisions are sums and products written backwards,
    // with the total first. 38 - 13 = 25 comes from the pair 25, 13 with total 38, and 27 : 9 = 3
    // from 3, 9 with total 27.
    switch (r.op.toLatin1()) {
    case '+': return {false, r.x, r.y, r.z};
    case '-':
        // sheetdown draws the minuend and subtrahend themselves, so the pair stays as written and
        // total holds the difference.
        if (program == Program::sheetdown)
            return {false, r.x, r.y, r.z};
        return {false, r.z, r.y, r.x};
    case 'x': return {true, r.x, r.y, r.z};
    default: return {true, r.z, r.y, r.x};
    }
}

struct Span
{
    // Starts inside out, so the first value taken sets both ends. A high still below 0 means
    // nothing was taken, which realSheetsReadBack relies on; the values from read() are never
    // negative.
    int low = 1000, high = -1;
    void take(int v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// Bits, so that a row can combine them, as in highTerm | lowTotal. There is none for the lowest
// term, which is compared exactly in every row.
enum Rare { lowTotal = 1, highTotal = 2, highTerm = 4 };

// Selects the line layout that read() expects. These programs put a dot for a missing result and
// close the answer at column 18.
bool isMixed(Program p)
{
    return p == Program::sheetquad || p == Program::sheetupdown || p == Program::sheettimesplit;
}

} // namespace

// QTest runs the private slots as tests and calls a slot named with _data first to fill the table
// for its partner. A test added here must therefore be a private slot, and its QFETCH names and
// types must match the columns.
class GenerationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realSheetsReadBack_data();
    void realSheetsReadBack();
    void scriptedLines_data();
    void scriptedLines();
    void reseeds_data();
    void reseeds();
    void mixedRunsReadTheCountsAndKeepUnreachedCells();
    void singleRunsFillTheWholeSheetWhateverTheCounts_data();
    void singleRunsFillTheWholeSheetWhateverTheCounts();
    void oneClockTickStillGivesVariedOperations();
    void recordsTheTextsItWasDrawnFor();
    void settingsWithoutARangeLeaveTheSheetAlone();
    void realSheetsStayTheSameForASeed_data();
    void realSheetsStayTheSameForASeed();
    void linesOfAnyLengthAreWrittenWhole();
};

void GenerationTest::realSheetsReadBack_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    // lowest and highest term and total, worked out by hand; empty: the program draws no sums
    QTest::addColumn<QList<int>>("sums");
    QTest::addColumn<QList<int>>("products"); // the same for products

    // Extremes that only one or two pairs of terms reach are too rare to wait for: a fifth value
    // marks them (lowTotal, highTotal, highTerm), and the draws need only stay inside them.
    const QList<int> none;
    // Each list reads lowest term, highest term, lowest total, highest total, then the optional
    // flags. Index 0 is a placeholder so that the index is the level. At level 3 a term of 70
    // needs 20 beside it to stay within 90, so only 70 + 20 and 20 + 70 reach it.
    const QList<int> sums[] = {{},
                               {1, 20, 2, 30, lowTotal},
                               {10, 39, 30, 60},
                               {20, 70, 60, 90, highTerm},
                               {20, 70, 40, 90, highTerm | lowTotal}};
    // The total limits the terms more tightly than the draw does. Level 2 draws from 5 to 14, but
    // 5 x 12 is already 60 and 5 x 13 is 65, so 12 is the highest term that can appear.
    const QList<int> products[] = {{},
                                   {1, 10, 1, 30, lowTotal},
                                   {5, 12, 30, 60},
                                   {5, 18, 60, 90},
                                   {5, 18, 25, 90, lowTotal}};
    // Level 1 draws up to 20 but accepts sums only up to 20, so 19 + 1 sets its highest term. At
    // level 5 the pair 78 + 20 gives 98, while 79 would need a partner below 20.
    const QList<int> sheetupSums[] = {{},
                                      {1, 19, 2, 20, lowTotal},
                                      {1, 20, 2, 40, lowTotal | highTotal},
                                      {1, 20, 10, 40, highTotal},
                                      {10, 39, 40, 70},
                                      {20, 78, 70, 98, highTerm},
                                      {20, 78, 40, 98, highTerm | lowTotal}};
    // sheetdown: minuend and subtrahend, then the difference
    const QList<int> down[] = {{1, 19, 0, 18, highTotal},  {20, 39, 0, 19, highTotal}, {10, 39, 0, 29, highTotal},
                               {40, 69, 0, 29, highTotal}, {70, 98, 0, 28, highTotal}, {40, 98, 0, 58, highTotal}};
    // Factors are drawn from 0 to 19, and the product decides which survive. From 30 up a factor
    // of 1 is useless, since 1 x 19 is 19, while 2 x 15 is 30; from 60 up 3 x 19 = 57 falls short
    // and 4 x 15 = 60 fits.
    const QList<int> split[] = {{1, 19, 1, 30, lowTotal}, {2, 19, 30, 60}, {4, 19, 60, 90}, {1, 9, 1, 9, lowTotal}};
    const QList<int> times[] = {{1, 19, 1, 30, lowTotal}, {2, 19, 30, 60}, {4, 19, 60, 98}, {1, 19, 1, 98, lowTotal}};

    const char *modes[] = {"results", "terms", "either"};
    // Adds one row per button and mode. Buttons count from 0 in the data but from 1 in the row
    // name, so button 0 appears as Command1. The two functions give the expected limits for a
    // button, with none for a kind the program must not draw.
    auto rows = [&](Program p, const char *name, int buttons, auto sumsOf, auto productsOf) {
        for (int b = 0; b < buttons; ++b)
            for (int m = 0; m < 3; ++m)
                QTest::addRow("%s %s Command%d", name, modes[m], b + 1) << p << m << b << sumsOf(b) << productsOf(b);
    };
    rows(Program::sheetquad, "sheetquad", 4, [&](int b) { return sums[b + 1]; },
         [&](int b) { return products[b + 1]; });
    rows(Program::sheetupdown, "sheetupdown", 4, [&](int b) { return sums[b + 1]; }, [&](int) { return none; });
    rows(Program::sheettimesplit, "sheettimesplit", 4, [&](int) { return none; },
         [&](int b) { return products[b + 1]; });
    rows(Program::sheetup, "sheetup", 6, [&](int b) { return sheetupSums[b + 1]; }, [&](int) { return none; });
    // down, split and times have no placeholder at the front, so the button indexes them directly.
    rows(Program::sheetdown, "sheetdown", 6, [&](int b) { return down[b]; }, [&](int) { return none; });
    rows(Program::sheetsplit, "sheetsplit", 4, [&](int) { return none; }, [&](int b) { return split[b]; });
    rows(Program::sheettimes, "sheettimes", 4, [&](int) { return none; }, [&](int b) { return times[b]; });
}

void GenerationTest::realSheetsReadBack()
{
    QFETCH(Program, program);
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QList<int>, sums);
    QFETCH(QList<int>, products);

    platform::testing::FakePlatform fake; // its clock never moves: every reseed mixes the same reading
    // button * 3 + mode differs for each mode and button of a program, so its rows use different
    // seeds, yet a failing row repeats exactly.
    platform::FastRandom random(20240917u + unsigned(button * 3 + mode));
    platform::Platform p = fake.with(random);
    const shell::PracticeSettings settings = settingsFor(program, mode, button);
    const bool mixed = isMixed(program);

    Span term[2], total[2]; // [0] sums (or differences), [1] products
    std::set<int> types;
    std::map<int, std::set<int>> pupilWidths, teacherWidths;
    // 60 sheets of 120 cells give 7200 lines a row, enough draws for the extremes that are not
    // marked rare to turn up and be compared exactly.
    for (int sheetNo = 0; sheetNo < 60; ++sheetNo) {
        // A fresh sheet keeps lines of the previous round from being read again. Its default
        // counts must cover all 12 by 10 cells, because the mixed programs fill only as many as
        // the counts say.
        Worksheet sheet;
        worksheet::generaScheda(sheet, program, settings, p);
        for (int e = 1; e <= 12; ++e)
            for (int o = 1; o <= 10; ++o) {
                const QString &pupil = sheet.pupilLine[e][o];
                const QString &teacher = sheet.teacherLine[e][o];
                const Reading r = read(pupil, teacher, mixed);
                // Stops at the first bad cell and prints both lines; the values below are only
                // meaningful for a reading that is ok.
                QVERIFY2(r.ok, qPrintable(r.why + QStringLiteral(": \"%1\" / \"%2\"").arg(pupil, teacher)));
                const int t = programType(program, r);
                types.insert(t);
                pupilWidths[t].insert(int(pupil.size()));
                teacherWidths[t].insert(int(teacher.size()));
                const Terms n = terms(program, r);
                // Both terms go into one span, since either can hold the lowest or the highest
                // value.
                term[n.product].take(n.a);
                term[n.product].take(n.b);
                total[n.product].take(n.total);
            }
    }

    std::set<int> span;
    // typeEnd is exclusive. Comparing whole sets fails both for a type that never came up and for
    // one outside the mode.
    for (int t = settings.typeFirst; t < settings.typeEnd; ++t)
        span.insert(t);
    QCOMPARE(types, span);
    // One width per type means the digits of the numbers drawn never move the end of a line.
    for (const auto &[t, widths] : pupilWidths) {
        QVERIFY2(widths.size() == 1, qPrintable(QStringLiteral("pupils' lines of type %1 differ in width").arg(t)));
        QVERIFY2(teacherWidths[t].size() == 1,
                 qPrintable(QStringLiteral("teachers' lines of type %1 differ in width").arg(t)));
    }

    const QList<int> *expected[2] = {&sums, &products};
    for (int k = 0; k < 2; ++k) {
        // a mode that draws only one kind of operation leaves the other kind unseen
        if (expected[k]->isEmpty() || term[k].high < 0) {
            // With an empty list this fails as soon as one such operation was seen. Where the kind
            // was merely not drawn in this mode, the condition already holds and the limits are
            // skipped.
            QVERIFY2(term[k].high < 0, "an operation of a kind the program does not draw");
            continue;
        }
        const QList<int> &want = *expected[k];
        const int rare = want.size() > 4 ? want[4] : 0;
        // The bounds are tested in every case; the equalities further down are added only where
        // the row does not mark that extreme as rare.
        QCOMPARE(term[k].low, want[0]);
        QVERIFY(term[k].high <= want[1]);
        QVERIFY(total[k].low >= want[2]);
        QVERIFY(total[k].high <= want[3]);
        if (!(rare & highTerm))
            QCOMPARE(term[k].high, want[1]);
        if (!(rare & lowTotal))
            QCOMPARE(total[k].low, want[2]);
        if (!(rare & highTotal))
            QCOMPARE(total[k].high, want[3]);
    }
}

// Each script holds the draws in the order the generator asks for them, and each drawFor names the
// wanted number and the range it is drawn from. A range changed in the generator has to be changed
// here as well.
void GenerationTest::scriptedLines_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<double>>("script"); // the draws of cell (1, 1)
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("teacher");

    // mixed: the type first, then the pair (a rejected pair is drawn again whole)
    const auto quad = [](int type) { return drawFor(type, 1, 12); };
    const auto s1 = [](int v) { return drawFor(v, 1, 20); };  // sums level 1
    const auto s2 = [](int v) { return drawFor(v, 10, 39); }; // sums level 2
    const auto p1 = [](int v) { return drawFor(v, 1, 10); };  // products level 1
    const auto p2 = [](int v) { return drawFor(v, 5, 14); };  // products level 2
    const auto p3 = [](int v) { return drawFor(v, 5, 19); };  // products level 3
    // The mode called "either" in realSheetsReadBack_data, which leaves the whole type range open,
    // so the draw of the type is spread over 1 to 12, 1 to 6 or 1 to 3.
    const int all = 2;

    QTest::newRow("sheetquad type 1, 7 + 12")
        << Program::sheetquad << all << 0 << QList<double>{quad(1), s1(7), s1(12)} << " 7 + 12 =  ."
        << " 7 + 12 =  .   (19)";
    // The hidden 5 has one digit, so four spaces come before the bracket instead of three.
    QTest::newRow("sheetquad type 6, 7 + 5, one-digit answer")
        << Program::sheetquad << all << 0 << QList<double>{quad(6), s1(7), s1(5)} << " 7 +  . = 12"
        << " 7 +  . = 12    (5)";
    QTest::newRow("sheetquad type 9, 7 x 5") << Program::sheetquad << all << 1
                                              << QList<double>{quad(9), p2(7), p2(5)} << " . x  5 = 35"
                                              << " . x  5 = 35    (7)";
    QTest::newRow("sheetquad type 10, 7 x 5") << Program::sheetquad << all << 1
                                               << QList<double>{quad(10), p2(7), p2(5)} << " 7 x  . = 35"
                                               << " 7 x  . = 35    (5)";
    // The pair 25, 13 adds up to 38, which is written first; the first number drawn becomes the
    // answer.
    QTest::newRow("sheetquad type 2, difference written C - B")
        << Program::sheetquad << all << 1 << QList<double>{quad(2), s2(25), s2(13)} << "38 - 13 =  ."
        << "38 - 13 =  .   (25)";
    QTest::newRow("sheetquad type 4, quotient written C : B")
        << Program::sheetquad << all << 0 << QList<double>{quad(4), p1(3), p1(9)} << "27 :  9 =  ."
        << "27 :  9 =  .    (3)";
    QTest::newRow("sheetquad type 7, minuend missing")
        << Program::sheetquad << all << 0 << QList<double>{quad(7), s1(4), s1(5)} << " . -  5 =  4"
        << " . -  5 =  4    (9)";
    QTest::newRow("sheetquad type 8, subtrahend missing")
        << Program::sheetquad << all << 0 << QList<double>{quad(8), s1(14), s1(15)} << "29 -  . = 14"
        << "29 -  . = 14   (15)";
    QTest::newRow("sheetquad type 11, dividend missing")
        << Program::sheetquad << all << 0 << QList<double>{quad(11), p1(6), p1(5)} << " . :  5 =  6"
        << " . :  5 =  6   (30)";
    // 2 x 10 makes the dividend 20; the second number drawn is the divisor, and here it is the
    // hidden one.
    QTest::newRow("sheetquad type 12, divisor missing")
        << Program::sheetquad << all << 0 << QList<double>{quad(12), p1(2), p1(10)} << "20 :  . =  2"
        << "20 :  . =  2   (10)";
    QTest::newRow("sheetquad type 5, first addend missing")
        << Program::sheetquad << all << 0 << QList<double>{quad(5), s1(20), s1(10)} << " . + 10 = 30"
        << " . + 10 = 30   (20)";
    // 20 + 11 = 31 is one over the limit. The script has a single type draw before four numbers,
    // so a rejected pair must not cause the type to be drawn again.
    QTest::newRow("level 1 sum of 31 redrawn, 30 accepted")
        << Program::sheetquad << all << 0 << QList<double>{quad(1), s1(20), s1(11), s1(15), s1(15)}
        << "15 + 15 =  ." << "15 + 15 =  .   (30)";
    // Tests both ends: 10 + 19 = 29 is one below the lowest sum and 21 + 39 = 60 is exactly the
    // highest.
    QTest::newRow("level 2 sum of 29 redrawn, 60 accepted")
        << Program::sheetquad << all << 1 << QList<double>{quad(1), s2(10), s2(19), s2(21), s2(39)}
        << "21 + 39 =  ." << "21 + 39 =  .   (60)";
    QTest::newRow("level 3 product of 91 redrawn, 90 accepted")
        << Program::sheetquad << all << 2 << QList<double>{quad(3), p3(13), p3(7), p3(9), p3(10)} << " 9 x 10 =  ."
        << " 9 x 10 =  .   (90)";
    QTest::newRow("sheetupdown type 4 is the four-operation type 6")
        << Program::sheetupdown << all << 0 << QList<double>{drawFor(4, 1, 6), s1(3), s1(4)} << " 3 +  . =  7"
        << " 3 +  . =  7    (4)";
    QTest::newRow("sheettimesplit type 2 is the four-operation type 4")
        << Program::sheettimesplit << all << 0 << QList<double>{drawFor(2, 1, 6), p1(6), p1(4)} << "24 :  4 =  ."
        << "24 :  4 =  .    (6)";

    // single-operation: the pair first, then the type
    const auto single = [](int type) { return drawFor(type, 1, 3); };
    QTest::newRow("sheetdown 12 - 12, difference 0")
        << Program::sheetdown << all << 0 << QList<double>{drawFor(12, 1, 19), drawFor(12, 1, 19), single(1)}
        << "12 - 12 =     " << "12 - 12 =     ( 0)";
    // 5 - 9 would be negative, so both numbers are drawn again; they are not exchanged to make 9 -
    // 5.
    QTest::newRow("sheetdown 5 - 9 redrawn, minuend missing")
        << Program::sheetdown << all << 0
        << QList<double>{drawFor(5, 1, 19), drawFor(9, 1, 19), drawFor(17, 1, 19), drawFor(9, 1, 19), single(2)}
        << " . -  9 =  8" << " . -  9 =  8  (17)";
    QTest::newRow("sheetsplit 8 : 2 in the range 1 to 9")
        << Program::sheetsplit << all << 3 << QList<double>{drawFor(4, 0, 19), drawFor(2, 0, 19), single(1)}
        << " 8 :  2 =     " << " 8 :  2 =     ( 4)";
    // 5 x 2 = 10 is over 9 and the pair is dropped; 3 x 3 = 9 is kept, and type 3 hides the
    // divisor.
    QTest::newRow("sheetsplit product 10 redrawn in the range 1 to 9, divisor missing")
        << Program::sheetsplit << all << 3
        << QList<double>{drawFor(5, 0, 19), drawFor(2, 0, 19), drawFor(3, 0, 19), drawFor(3, 0, 19), single(3)}
        << " 9 :  . =  3" << " 9 :  . =  3  ( 3)";
    // The draw allows 0, but 0 x 7 = 0 is below the lowest product of 1. The 7 is discarded with
    // it, and the next pair 7, 4 gives 28.
    QTest::newRow("sheetsplit factor 0 refused by the range")
        << Program::sheetsplit << all << 0
        << QList<double>{drawFor(0, 0, 19), drawFor(7, 0, 19), drawFor(7, 0, 19), drawFor(4, 0, 19), single(2)}
        << " . :  4 =  7" << " . :  4 =  7  (28)";
    QTest::newRow("sheettimes 6 x 15, second factor missing")
        << Program::sheettimes << all << 2 << QList<double>{drawFor(6, 0, 19), drawFor(15, 0, 19), single(3)}
        << " 6 x  . = 90" << " 6 x  . = 90  (15)";
    // 11 x 9 = 99 is refused although the range is named 60 to 99; 14 x 7 = 98 is the highest
    // product accepted.
    QTest::newRow("sheettimes product 99 refused at 60 to 99")
        << Program::sheettimes << all << 2
        << QList<double>{drawFor(11, 0, 19), drawFor(9, 0, 19), drawFor(14, 0, 19), drawFor(7, 0, 19), single(1)}
        << "14 x  7 =     " << "14 x  7 =     (98)";
    QTest::newRow("sheetup level 1, 9 + 11 accepted at 20")
        << Program::sheetup << all << 0 << QList<double>{s1(9), s1(11), single(1)} << " 9 + 11 =     "
        << " 9 + 11 =     (20)";
    QTest::newRow("sheetup level 3, sum 9 redrawn, addend missing")
        << Program::sheetup << all << 2 << QList<double>{s1(4), s1(5), s1(4), s1(6), single(3)} << " 4 +  . = 10"
        << " 4 +  . = 10  ( 6)";
    QTest::newRow("sheetup level 5, 78 + 20 accepted at 98")
        << Program::sheetup << all << 4 << QList<double>{drawFor(78, 20, 79), drawFor(20, 20, 79), single(2)}
        << " . + 20 = 98" << " . + 20 = 98  (78)";
}

void GenerationTest::scriptedLines()
{
    QFETCH(Program, program);
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QList<double>, script);
    QFETCH(QString, pupil);
    QFETCH(QString, teacher);

    platform::testing::FakePlatform fake;
    // The script covers the first cell only, while the run fills the others too, so nothing beyond
    // cell (1, 1) is compared.
    fake.random.script.assign(script.begin(), script.end());
    Worksheet sheet;
    worksheet::generaScheda(sheet, program, settingsFor(program, mode, button), fake.platform);
    QCOMPARE(sheet.pupilLine[1][1], pupil);
    QCOMPARE(sheet.teacherLine[1][1], teacher);
}

void GenerationTest::reseeds_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expected"); // -1: one per cell and one per try

    // The mixed programs and most sheetup levels reseed before a cell; the other three
    // single-operation programs do so once for the whole run. The counts pin this down because a
    // different number of reseeds changes the sheet a seed gives.
    QTest::newRow("sheetquad: one per cell") << Program::sheetquad << 3 << 120;
    QTest::newRow("sheettimesplit: one per cell") << Program::sheettimesplit << 0 << 120;
    QTest::newRow("sheetup level 1: one per cell") << Program::sheetup << 0 << 120;
    QTest::newRow("sheetup level 6: one per cell") << Program::sheetup << 5 << 120;
    // The number of tries depends on the rejected pairs, so it cannot be written here and is
    // worked out from the draws in reseeds().
    QTest::newRow("sheetup level 4: one per cell and one per try") << Program::sheetup << 3 << -1;
    QTest::newRow("sheetdown: one per run") << Program::sheetdown << 5 << 1;
    QTest::newRow("sheetsplit: one per run") << Program::sheetsplit << 3 << 1;
    QTest::newRow("sheettimes: one per run") << Program::sheettimes << 0 << 1;
}

void GenerationTest::reseeds()
{
    QFETCH(Program, program);
    QFETCH(int, button);
    QFETCH(int, expected);

    platform::testing::FakePlatform fake;
    fake.clock.now = 45296.25;
    Worksheet sheet;
    worksheet::generaScheda(sheet, program, settingsFor(program, 2, button), fake.platform);
    // every cell draws its type once and two numbers per try
    const int tries = (fake.random.draws - 120) / 2;
    // With 130 tries there are 120 + 2 x 130 = 380 draws, which gives back (380 - 120) / 2 = 130
    // and expects 250 reseeds.
    if (expected < 0)
        expected = 120 + tries;
    QCOMPARE(int(fake.random.reseeds.size()), expected);
    // Each reseed must have been given the clock's reading unchanged.
    for (double reading : fake.random.reseeds)
        QCOMPARE(reading, 45296.25);
}

void GenerationTest::mixedRunsReadTheCountsAndKeepUnreachedCells()
{
    platform::testing::FakePlatform fake;
    Worksheet sheet;
    for (int e = 1; e <= 12; ++e)
        for (int o = 1; o <= 10; ++o) {
            // Marks all cells with their own text beforehand, so a cell that was wrongly written
            // or wrongly skipped can be told apart afterwards.
            sheet.pupilLine[e][o] = QStringLiteral("old %1 %2").arg(e).arg(o);
            sheet.teacherLine[e][o] = QStringLiteral("old teacher %1 %2").arg(e).arg(o);
            sheet.shownLine[e][o] = QStringLiteral("shown %1 %2").arg(e).arg(o);
        }
    sheet.exerciseCount = 4;
    sheet.operationsPerExercise = 5;
    worksheet::generaScheda(sheet, Program::sheetquad, settingsFor(Program::sheetquad, 2, 0), fake.platform);

    for (int e = 1; e <= 12; ++e)
        for (int o = 1; o <= 10; ++o) {
            const bool reached = e <= 4 && o <= 5;
            // Both old texts begin with "old", so one prefix test serves pupils' and teachers'
            // lines. Reached cells must have lost it and the others must still have it.
            QCOMPARE(sheet.pupilLine[e][o].startsWith(QLatin1String("old")), !reached);
            QCOMPARE(sheet.teacherLine[e][o].startsWith(QLatin1String("old")), !reached);
            // Generating leaves shownLine alone, even in the cells it fills.
            QCOMPARE(sheet.shownLine[e][o], QStringLiteral("shown %1 %2").arg(e).arg(o));
        }
    QCOMPARE(sheet.exerciseCount, 4);
    QCOMPARE(sheet.operationsPerExercise, 5);
    // 4 exercises of 5 operations make 20 cells, and the unreached ones must not cost a reseed.
    QCOMPARE(int(fake.random.reseeds.size()), 20);
}

void GenerationTest::singleRunsFillTheWholeSheetWhateverTheCounts_data()
{
    QTest::addColumn<Program>("program");
    QTest::newRow("sheetup") << Program::sheetup;
    QTest::newRow("sheetdown") << Program::sheetdown;
    QTest::newRow("sheetsplit") << Program::sheetsplit;
    QTest::newRow("sheettimes") << Program::sheettimes;
}

void GenerationTest::singleRunsFillTheWholeSheetWhateverTheCounts()
{
    QFETCH(Program, program);
    platform::testing::FakePlatform fake;
    Worksheet sheet;
    // The same reduced counts as in the mixed test, but here they must be ignored and all 120
    // cells filled.
    sheet.exerciseCount = 4;
    sheet.operationsPerExercise = 5;
    worksheet::generaScheda(sheet, program, settingsFor(program, 0, 1), fake.platform);
    for (int e = 1; e <= 12; ++e)
        for (int o = 1; o <= 10; ++o)
            QVERIFY2(!sheet.pupilLine[e][o].isEmpty() && !sheet.teacherLine[e][o].isEmpty(),
                     qPrintable(QStringLiteral("cell %1, %2 empty").arg(e).arg(o)));
    // Filling the whole sheet must not raise the counts to 12 and 10.
    QCOMPARE(sheet.exerciseCount, 4);
    QCOMPARE(sheet.operationsPerExercise, 5);
    for (int e = 1; e <= 12; ++e)
        for (int o = 1; o <= 10; ++o)
            QVERIFY(sheet.shownLine[e][o].isEmpty());
}

void GenerationTest::oneClockTickStillGivesVariedOperations()
{
    // The real generator behind a clock that does not move while the sheet is drawn: reseeding
    // before every cell must not bring the same draws back.
    for (Program program : {Program::sheetquad, Program::sheetup}) {
        platform::testing::FakePlatform fake;
        platform::FastRandom random(7u);
        platform::Platform p = fake.with(random);
        Worksheet sheet;
        worksheet::generaScheda(sheet, program, settingsFor(program, 2, 1), p);
        std::set<QString> distinct;
        for (int e = 1; e <= 12; ++e)
            for (int o = 1; o <= 10; ++o)
                distinct.insert(sheet.teacherLine[e][o]);
        // Some repeats among 120 random lines are normal, so the limit is 80 and not 120. If
        // reseeding brought the same draws back, only a few different lines would remain.
        QVERIFY2(distinct.size() > 80, qPrintable(QString::number(distinct.size())));
    }
}

void GenerationTest::recordsTheTextsItWasDrawnFor()
{
    platform::testing::FakePlatform fake;
    Worksheet sheet;
    worksheet::generaScheda(sheet, Program::sheettimes, settingsFor(Program::sheettimes, 1, 3), fake.platform);
    QCOMPARE(sheet.rangeCaption, QStringLiteral("Numeri da 1 a 99"));
    QCOMPARE(sheet.modeCaption, QStringLiteral("Calcola ed inserisci il fattore"));
    QCOMPARE(sheet.objective, QString::fromUtf8("Saper eseguire attività replicative con i numeri"));
    QCOMPARE(sheet.levelLabel, QString::fromUtf8("Livello di difficoltà "));

    // Runs on the same sheet on purpose: the captions of the earlier run must be replaced.
    worksheet::generaScheda(sheet, Program::sheetquad, settingsFor(Program::sheetquad, 0, 2), fake.platform);
    QCOMPARE(sheet.rangeCaption, QStringLiteral("Numeri da 60 a 99"));
    // The label depends on the program and is compared letter for letter, including its spelling
    // and the colon.
    QCOMPARE(sheet.levelLabel, QString::fromUtf8("Livello di dificoltà: "));
}

void GenerationTest::settingsWithoutARangeLeaveTheSheetAlone()
{
    for (Program program : {Program::sheetquad, Program::sheetup, Program::sheetdown, Program::sheetsplit}) {
        platform::testing::FakePlatform fake;
        Worksheet sheet;
        sheet.pupilLine[1][1] = QStringLiteral("kept");
        // Default settings carry no range, so the run has to return before it draws, writes a line
        // or sets a caption; the three checks below cover one of these each.
        worksheet::generaScheda(sheet, program, shell::PracticeSettings{}, fake.platform);
        QCOMPARE(sheet.pupilLine[1][1], QStringLiteral("kept"));
        QVERIFY(sheet.rangeCaption.isEmpty());
        QCOMPARE(fake.random.draws, 0);
    }
}

void GenerationTest::realSheetsStayTheSameForASeed_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<unsigned>("seed");
    // recorded from the generation as it stood: the first cell's lines and a digest of all 240
    QTest::addColumn<QString>("first");
    // The first 16 hex digits of the SHA-256 computed in realSheetsStayTheSameForASeed. A
    // deliberate change to draws, reseeding or line layout means recording these again.
    QTest::addColumn<QString>("digest");

    QTest::newRow("sheetquad either level 1")
        << Program::sheetquad << 2 << 0 << 101u << "16 +  2 =  .|16 +  2 =  .   (18)"
        << "a0c375ecdd4c6a48";
    QTest::newRow("sheetquad either level 3")
        << Program::sheetquad << 2 << 2 << 102u << " . x  8 = 80| . x  8 = 80   (10)"
        << "50884a787ab1e544";
    QTest::newRow("sheetupdown terms level 2")
        << Program::sheetupdown << 1 << 1 << 103u << "19 +  . = 38|19 +  . = 38   (19)"
        << "af64684984bdc44a";
    QTest::newRow("sheettimesplit either level 4")
        << Program::sheettimesplit << 2 << 3 << 104u << " . : 10 =  8| . : 10 =  8   (80)"
        << "b5014a1d8f4ea129";
    QTest::newRow("sheetup either level 4, reseeding every try")
        << Program::sheetup << 2 << 3 << 105u << "13 +  . = 44|13 +  . = 44  (31)"
        << "4937756adf419493";
    QTest::newRow("sheetup results level 6")
        << Program::sheetup << 0 << 5 << 106u << "46 + 31 =     |46 + 31 =     (77)"
        << "c14e379079ea4013";
    QTest::newRow("sheetdown either, last range")
        << Program::sheetdown << 2 << 5 << 107u << " . - 86 = 10| . - 86 = 10  (96)"
        << "157b8c6957725c67";
    QTest::newRow("sheetsplit either, 1 to 9")
        << Program::sheetsplit << 2 << 3 << 108u << " 2 :  . =  2| 2 :  . =  2  ( 1)"
        << "43f711848fab0470";
    QTest::newRow("sheettimes terms, first range")
        << Program::sheettimes << 1 << 0 << 109u << " . x  1 =  2| . x  1 =  2  ( 2)"
        << "1a2dceee1a6e8a89";
}

// Rewriting how pairs are drawn and lines built must not change the sheet a seed gives.
void GenerationTest::realSheetsStayTheSameForASeed()
{
    QFETCH(Program, program);
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(unsigned, seed);
    QFETCH(QString, first);
    QFETCH(QString, digest);

    platform::testing::FakePlatform fake;
    // Part of the recorded values: the reseeds mix in the clock, so another reading would give
    // other sheets for the same seeds.
    fake.clock.now = 45296.25;
    platform::FastRandom random(seed);
    platform::Platform p = fake.with(random);
    Worksheet sheet;
    worksheet::generaScheda(sheet, program, settingsFor(program, mode, button), p);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The order of the cells and the separators go into the digest, so they must stay as they are
    // for the recorded values to match.
    for (int e = 1; e <= 12; ++e)
        for (int o = 1; o <= 10; ++o)
            hash.addData(
                (sheet.pupilLine[e][o] + QLatin1Char('|') + sheet.teacherLine[e][o] + QLatin1Char('\n'))
                    .toUtf8());
    // Compared before the digest, so that a failure shows a readable line first.
    QCOMPARE(sheet.pupilLine[1][1] + QLatin1Char('|') + sheet.teacherLine[1][1], first);
    QCOMPARE(QString::fromLatin1(hash.result().toHex().left(16)), digest);
}

// Regression: lines were built in a fixed place of 48 characters, and a longer one lost its end.
void GenerationTest::linesOfAnyLengthAreWrittenWhole()
{
    using worksheet::Generator;
    using worksheet::Hidden;
    // Both numbers are far outside any drawn range, so the line is composed directly. Their sum of
    // -2000000000 still fits a 32-bit int, where larger values would overflow.
    const int a = -1000000000, b = -1000000000;
    const worksheet::CellLines mixed =
        worksheet::composeMixed({Generator::Sums, QLatin1Char('+'), worksheet::Order::AsDrawn, Hidden::First}, a, b);
    QCOMPARE(mixed.pupil, QStringLiteral(" . +  -1000000000 =  -2000000000"));
    QCOMPARE(mixed.teacher, mixed.pupil + QStringLiteral("    (-1000000000)"));
    // Confirms that the example is long enough to matter: 32 characters of pupils' line, 4 spaces
    // and 13 for the bracketed number make 49.
    QVERIFY(mixed.teacher.size() > 48);
}

// No window system is needed, as only strings are compared. The class is declared in a .cpp file,
// so the .moc include below has to stay for its Q_OBJECT code to be built.
QTEST_GUILESS_MAIN(GenerationTest)
#include "tst_generation.moc"
