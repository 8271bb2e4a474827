// SPDX-License-Identifier: GPL-3.0-or-later
// The generators: every drawable pair of every row fed in through scripted draws (which pairs
// are accepted), then many draws from the real random generator with a clock that never moves
// (so the rows that reseed before every attempt must still end), and scripted draws to show
// what a rejected attempt does.
//
// The real draws are sized per row from the rarest value the row must show: a call reseeds the
// real generator (a full Mersenne Twister re-initialisation, some microseconds), so a fixed,
// generous count for every row made this test take many seconds for nothing.

#include "drill/Generators.h"

#include "platform/FastRandom.h"
#include "tests/support/Draws.h"
#include "tests/support/Fakes.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using drill::GeneratorTable;
using support::drawFor;

namespace {

struct Observed
{
    int aMin = 1000, aMax = -1, bMin = 1000, bMax = -1, vMin = 100000, vMax = -1;
};

} // namespace

class GeneratorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRow_data();
    void everyRow();
    void rejectedAttemptRedrawsBothNumbers();
    void reseedsOncePerCallAndBeforeEveryAttemptWhereTheRowSays_data();
    void reseedsOncePerCallAndBeforeEveryAttemptWhereTheRowSays();
    void levelOutsideTheTableIsRefused();
    void realDrawsStayTheSameForASeed_data();
    void realDrawsStayTheSameForASeed();
};

void GeneratorsTest::everyRow_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("level");
    // what is drawn before the test: a from, a to, b from, b to
    QTest::addColumn<QVector<int>>("drawn");
    // what occurs among accepted pairs: the addends or factors, and the sums or products
    QTest::addColumn<int>("aMin");
    QTest::addColumn<int>("aMax");
    QTest::addColumn<int>("bMin");
    QTest::addColumn<int>("bMax");
    QTest::addColumn<int>("vMin");
    QTest::addColumn<int>("vMax");

    enum { quad, updown, up, down, products };
    auto row = [](const char *name, int t, int level, QVector<int> drawn, int aMin, int aMax, int bMin, int bMax,
                  int vMin, int vMax) {
        QTest::newRow(name) << t << level << drawn << aMin << aMax << bMin << bMax << vMin << vMax;
    };
    row("livello2 level 1, sum of 30 occurs", quad, 1, {1, 20, 1, 20}, 1, 20, 1, 20, 2, 30);
    row("livello2 level 2", quad, 2, {10, 39, 10, 39}, 10, 39, 10, 39, 30, 60);
    row("livello2 level 3", quad, 3, {20, 79, 20, 79}, 20, 70, 20, 70, 60, 90);
    row("livello2 level 4, addends above 70 never", quad, 4, {20, 109, 20, 109}, 20, 70, 20, 70, 40, 90);

    row("tallyupdown level 1, b = 0", updown, 1, {1, 10, 0, 9}, 1, 10, 0, 9, 1, 10);
    row("tallyupdown level 2", updown, 2, {1, 10, 0, 9}, 1, 10, 0, 9, 1, 19);
    row("tallyupdown level 3", updown, 3, {1, 20, 0, 19}, 1, 20, 0, 19, 10, 30);
    row("tallyupdown level 4", updown, 4, {5, 19, 5, 19}, 5, 19, 5, 19, 10, 38);
    row("tallyupdown level 5", updown, 5, {20, 59, 20, 59}, 20, 59, 20, 59, 40, 98);
    row("tallyupdown level 6", updown, 6, {5, 49, 5, 49}, 5, 49, 5, 49, 10, 98);

    row("tallyup level 1", up, 1, {1, 10, 0, 9}, 1, 10, 0, 9, 1, 10);
    row("tallyup level 2, wider", up, 2, {1, 20, 0, 19}, 1, 20, 0, 19, 1, 20);
    row("tallyup level 3, wider", up, 3, {1, 30, 0, 29}, 1, 30, 0, 29, 10, 30);
    row("tallyup level 4", up, 4, {5, 19, 5, 19}, 5, 19, 5, 19, 10, 38);
    row("tallyup level 5", up, 5, {20, 59, 20, 59}, 20, 59, 20, 59, 40, 98);
    row("tallyup level 6, from 20", up, 6, {5, 49, 5, 49}, 5, 49, 5, 49, 20, 98);

    row("tallydown level 1", down, 1, {1, 10, 0, 9}, 1, 10, 0, 9, 1, 10);
    row("tallydown level 2, sums to 10", down, 2, {1, 10, 0, 9}, 1, 10, 0, 9, 1, 10);
    row("tallydown level 3, sums to 20", down, 3, {1, 20, 0, 19}, 1, 20, 0, 19, 10, 20);
    row("tallydown level 4", down, 4, {5, 19, 5, 19}, 5, 19, 5, 19, 10, 38);
    row("tallydown level 5, sums to 90", down, 5, {20, 59, 20, 59}, 20, 59, 20, 59, 40, 90);
    row("tallydown level 6, 99 never drawn", down, 6, {5, 49, 5, 49}, 5, 49, 5, 49, 10, 98);

    row("livello1 level 1, 1 x 1 and 30", products, 1, {1, 10, 1, 10}, 1, 10, 1, 10, 1, 30);
    row("livello1 level 2, factors to 12", products, 2, {5, 14, 5, 14}, 5, 12, 5, 12, 30, 60);
    row("livello1 level 3, product of 98", products, 3, {5, 19, 5, 19}, 5, 19, 5, 19, 60, 98);
    row("livello1 level 4", products, 4, {5, 19, 5, 19}, 5, 19, 5, 19, 25, 98);
}

void GeneratorsTest::everyRow()
{
    QFETCH(int, table);
    QFETCH(int, level);
    QFETCH(QVector<int>, drawn);
    QFETCH(int, aMin);
    QFETCH(int, aMax);
    QFETCH(int, bMin);
    QFETCH(int, bMax);
    QFETCH(int, vMin);
    QFETCH(int, vMax);

    const GeneratorTable *tables[] = {&drill::livello2Table(), &drill::livelloTableUpDown(),
                                      &drill::livelloTableUp(), &drill::livelloTableDown(),
                                      &drill::livello1Table()};
    const drill::GeneratorRow &row = tables[table]->at(std::size_t(level - 1));
    const bool products = table == 4;
    auto valueOf = [products](int a, int b) { return products ? a * b : a + b; };

    // Every drawable pair: accepted exactly when its sum or product lies in what occurs.
    platform::testing::FakePlatform scripted;
    scripted.random.strict = true;
    int accepted = 0;
    int extremes[6] = {}; // accepted pairs showing aMin, aMax, bMin, bMax, vMin, vMax
    for (int a = drawn[0]; a <= drawn[1]; ++a) {
        for (int b = drawn[2]; b <= drawn[3]; ++b) {
            scripted.random.script = {drawFor(a, drawn[0], drawn[1]), drawFor(b, drawn[2], drawn[3])};
            bool taken = true;
            try {
                const drill::Pair pair = drill::drawPair(row, scripted.platform);
                QCOMPARE(pair.a, a);
                QCOMPARE(pair.b, b);
            } catch (const std::logic_error &) {
                taken = false; // rejected: it asked for another attempt
            }
            const int v = valueOf(a, b);
            const bool occurs = v >= vMin && v <= vMax;
            if (taken != occurs)
                QFAIL(qPrintable(QStringLiteral("pair %1, %2 accepted: %3").arg(a).arg(b).arg(taken)));
            if (!taken)
                continue;
            QVERIFY(a >= aMin && a <= aMax && b >= bMin && b <= bMax);
            ++accepted;
            extremes[0] += a == aMin;
            extremes[1] += a == aMax;
            extremes[2] += b == bMin;
            extremes[3] += b == bMax;
            extremes[4] += v == vMin;
            extremes[5] += v == vMax;
        }
    }
    const int rarest = *std::min_element(std::begin(extremes), std::end(extremes));
    QVERIFY2(rarest > 0, "an extreme that must occur is never accepted");

    // The real generator: enough calls that each extreme shows up but for odds of about 1e-9.
    const int calls = int(std::ceil(21.0 * accepted / rarest));
    platform::testing::FakePlatform fakes;
    platform::FastRandom real;
    platform::Platform machine = fakes.with(real);
    Observed seen;
    for (int i = 0; i < calls; ++i) {
        const drill::Pair pair = drill::drawPair(row, machine);
        const int v = valueOf(pair.a, pair.b);
        seen.aMin = std::min(seen.aMin, pair.a);
        seen.aMax = std::max(seen.aMax, pair.a);
        seen.bMin = std::min(seen.bMin, pair.b);
        seen.bMax = std::max(seen.bMax, pair.b);
        seen.vMin = std::min(seen.vMin, v);
        seen.vMax = std::max(seen.vMax, v);
    }
    QCOMPARE(seen.aMin, aMin);
    QCOMPARE(seen.aMax, aMax);
    QCOMPARE(seen.bMin, bMin);
    QCOMPARE(seen.bMax, bMax);
    QCOMPARE(seen.vMin, vMin);
    QCOMPARE(seen.vMax, vMax);
}

void GeneratorsTest::rejectedAttemptRedrawsBothNumbers()
{
    platform::testing::FakePlatform fakes;
    fakes.random.strict = true;
    // Level 1 of livello2: 20 + 20 is rejected; the next attempt draws both again.
    fakes.random.script = {0.99, 0.99, 0.0, 0.5};
    drill::CurrentOperation current;
    drill::livello2(1, fakes.platform, current);
    QCOMPARE(current.firstNumber, 1);
    QCOMPARE(current.secondNumber, 11);
    QCOMPARE(fakes.random.draws, 4);

    // The same for products: 10 x 10 is above 30 at level 1.
    fakes.random.script = {0.95, 0.95, 0.25, 0.45};
    fakes.random.draws = 0;
    drill::livello1(1, fakes.platform, current);
    QCOMPARE(current.firstNumber, 3);
    QCOMPARE(current.secondNumber, 5);
    QCOMPARE(fakes.random.draws, 4);
}

void GeneratorsTest::reseedsOncePerCallAndBeforeEveryAttemptWhereTheRowSays_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("reseeds");
    // Two attempts each: the first rejected, the second accepted.
    QTest::newRow("level 1 once per call") << 1 << 1;
    QTest::newRow("level 2 also before each attempt") << 2 << 3;
}

void GeneratorsTest::reseedsOncePerCallAndBeforeEveryAttemptWhereTheRowSays()
{
    QFETCH(int, level);
    QFETCH(int, reseeds);
    platform::testing::FakePlatform fakes;
    fakes.random.strict = true;
    fakes.clock.now = 45000.25;
    fakes.random.script = {0.99, 0.99, 0.05, 0.55};
    drill::CurrentOperation current;
    drill::livello1(level, fakes.platform, current);
    QCOMPARE(int(fakes.random.reseeds.size()), reseeds);
    for (double reading : fakes.random.reseeds)
        QCOMPARE(reading, 45000.25);
}

void GeneratorsTest::levelOutsideTheTableIsRefused()
{
    platform::testing::FakePlatform fakes;
    drill::CurrentOperation current;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, drill::livello1(5, fakes.platform, current));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, drill::drawInto(drill::livelloTableUp(), 0, fakes.platform, current));
}

void GeneratorsTest::realDrawsStayTheSameForASeed_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("level");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<QString>("pairs"); // the first eight, recorded from the generator as it stood

    enum { quad, updown, up, down, products };
    QTest::newRow("livello2 level 1") << int(quad) << 1 << 11u << "4,5 2,4 11,19 13,12 13,13 7,3 7,8 2,15";
    QTest::newRow("livello2 level 2, reseeding every attempt")
        << int(quad) << 2 << 12u << "22,21 10,36 23,20 13,39 16,25 10,27 23,23 30,23";
    QTest::newRow("livello2 level 4")
        << int(quad) << 4 << 13u << "27,26 60,29 29,48 59,24 24,34 31,57 35,46 21,31";
    QTest::newRow("tallyupdown level 2, reseeding every attempt")
        << int(updown) << 2 << 21u << "9,4 1,5 1,2 8,1 1,3 7,1 3,1 7,6";
    QTest::newRow("tallyupdown level 6")
        << int(updown) << 6 << 22u << "11,12 19,37 37,32 49,48 29,16 43,19 44,16 25,34";
    QTest::newRow("tallyup level 3") << int(up) << 3 << 31u << "15,2 20,4 9,4 8,7 18,2 3,18 19,11 13,5";
    QTest::newRow("tallydown level 5")
        << int(down) << 5 << 41u << "27,21 42,42 21,22 38,47 22,31 30,44 49,20 45,28";
    QTest::newRow("livello1 level 2, reseeding every attempt")
        << int(products) << 2 << 51u << "6,9 7,5 5,6 10,5 5,8 6,5 10,6 9,5";
    QTest::newRow("livello1 level 3")
        << int(products) << 3 << 52u << "8,12 11,7 12,8 14,6 18,5 7,11 7,10 14,7";
}

// Rewriting how pairs are drawn must not change which pairs a seed gives.
void GeneratorsTest::realDrawsStayTheSameForASeed()
{
    QFETCH(int, table);
    QFETCH(int, level);
    QFETCH(unsigned, seed);
    QFETCH(QString, pairs);

    const GeneratorTable *tables[] = {&drill::livello2Table(), &drill::livelloTableUpDown(),
                                      &drill::livelloTableUp(), &drill::livelloTableDown(),
                                      &drill::livello1Table()};
    platform::testing::FakePlatform fakes;
    fakes.clock.now = 45296.25;
    platform::FastRandom real(seed);
    platform::Platform machine = fakes.with(real);
    QStringList drawn;
    drill::CurrentOperation current;
    for (int i = 0; i < 8; ++i) {
        drill::drawInto(*tables[table], level, machine, current);
        drawn << QStringLiteral("%1,%2").arg(current.firstNumber).arg(current.secondNumber);
    }
    QCOMPARE(drawn.join(QLatin1Char(' ')), pairs);
}

QTEST_GUILESS_MAIN(GeneratorsTest)
#include "tst_generators.moc"
