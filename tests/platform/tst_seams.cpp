// SPDX-License-Identifier: GPL-3.0-or-later
// The platform helpers that every window and generator leans on.

#include "platform/Colours.h"
#include "platform/FastRandom.h"
#include "platform/QtPlatform.h"
#include "platform/Twips.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <set>

// Checks the number generator, the clock, the colour conversion and the twip conversion against
// values known beforehand or measured another way. The generator tests use fixed seeds and made-up
// clock readings, so their draws are repeatable, while the clock tests compare QtClock with Qt's
// own timers. Colour and twip cases are mostly data rows with the expected result beside the
// input.
class SeamsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsStayInsideTheUnitInterval();
    void reseedWithTheSameReadingDoesNotRepeatDraws();
    void fixedSeedRepeatsItsSequence();
    void theReadingChangesTheDrawsThatFollow();
    void theRealClockReadsLocalTimeOfDay_data();
    void theRealClockReadsLocalTimeOfDay();
    void theRealSteadyClockCountsSecondsPassed();

    void bgrNotationBecomesRedGreenBlue_data();
    void bgrNotationBecomesRedGreenBlue();
    void systemColourNamesAPaletteRole();

    void twipsToDeviceUnits_data();
    void twipsToDeviceUnits();
};

void SeamsTest::drawsStayInsideTheUnitInterval()
{
    platform::FastRandom random(7);
    // The starting values sit at the opposite ends, so the first draw replaces both.
    double lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const double r = random.next();
        // The upper bound is exclusive because code that scales a draw by n and truncates it would
        // get n itself from 1.0, one past the last index.
        QVERIFY(r >= 0.0 && r < 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    QVERIFY(lowest < 0.001);
    QVERIFY(highest > 0.999);
}

void SeamsTest::reseedWithTheSameReadingDoesNotRepeatDraws()
{
    // Many reseeds inside one clock tick, as a whole worksheet is drawn: the draws after each
    // reseed must differ, or every cell would hold the same operation.
    platform::FastRandom random(1);
    std::set<int> firstDraws;
    for (int i = 0; i < 120; ++i) {
        random.reseed(36000.25);
        // Cuts each draw to one of a million values, so chance repeats among 120 draws are rare;
        // the check below still tolerates four.
        firstDraws.insert(int(random.next() * 1000000));
    }
    QVERIFY(firstDraws.size() > 115);
}

void SeamsTest::fixedSeedRepeatsItsSequence()
{
    platform::FastRandom a(42), b(42);
    for (int i = 0; i < 10; ++i) {
        a.reseed(100.5);
        b.reseed(100.5);
        // Both generators get the same seed and the same readings in step, so equality holds only
        // if nothing else, such as the real time, feeds the draws.
        QCOMPARE(a.next(), b.next());
    }
}

void SeamsTest::theReadingChangesTheDrawsThatFollow()
{
    // Same state, different clock readings: what follows must differ.
    for (double later : {36000.26, 36001.25, 86399.99}) {
        // Fresh generators in each round leave the reading as the only difference, from a
        // hundredth of a second up to just before midnight.
        platform::FastRandom a(5), b(5);
        a.reseed(36000.25);
        b.reseed(later);
        QVERIFY(a.next() != b.next());
    }
}

// Durations are read on it in seconds: a reading in another unit or from the time of day would
// show here as a wrong span.
void SeamsTest::theRealSteadyClockCountsSecondsPassed()
{
    platform::QtClock clock;
    QElapsedTimer timer;
    timer.start();
    const double first = clock.steadySeconds();
    QTest::qSleep(200);
    const double span = clock.steadySeconds() - first;
    const double measured = timer.nsecsElapsed() / 1e9;
    // The lower limit of 0.19 leaves room for a sleep that ends slightly early. A clock counting
    // milliseconds would report about 200 here and fail the second condition.
    QVERIFY2(span >= 0.19 && std::abs(span - measured) < 0.05,
             qPrintable(QStringLiteral("%1 s on the clock, %2 s passed").arg(span).arg(measured)));
}

void SeamsTest::theRealClockReadsLocalTimeOfDay_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("half-hour offset") << QByteArray("Asia/Kolkata");
    QTest::newRow("Rome") << QByteArray("Europe/Rome");
}

void SeamsTest::theRealClockReadsLocalTimeOfDay()
{
    QFETCH(QByteArray, zone);
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", zone);
    // Makes the C library take up the changed TZ; setting the variable alone need not affect local
    // time.
    tzset();
    platform::QtClock clock;
    for (int i = 0; i < 3; ++i) {
        const double expected = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        const double read = clock.secondsSinceMidnight();
        QVERIFY(read >= 0 && read < 86400);
        double apart = std::abs(read - expected);
        // For 86399.9 against 0.1 the plain difference is 86399.8, and the way round midnight is
        // 0.2, which passes.
        apart = std::min(apart, 86400 - apart); // a reading either side of midnight
        QVERIFY2(apart < 0.5, qPrintable(QStringLiteral("%1 against %2").arg(read).arg(expected)));
    }
    // A null value means TZ was not set at all. Setting it to empty instead would select UTC
    // rather than the system's zone.
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
}

void SeamsTest::bgrNotationBecomesRedGreenBlue_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("&H00C0FFC0& background") << 0x00C0FFC0u << QColor(192, 255, 192);
    QTest::newRow("&H000000C0& red text") << 0x000000C0u << QColor(192, 0, 0);
    // Red is the lowest byte: 0x80 gives red 128, and the two 0xFF bytes give green and blue 255.
    // The first row reads the same in either order, so rows like this one prove the order.
    QTest::newRow("&H00FFFF80& light cyan") << 0x00FFFF80u << QColor(128, 255, 255);
    QTest::newRow("&H00004080& brown") << 0x00004080u << QColor(128, 64, 0);
    QTest::newRow("&H00FF0000& blue") << 0x00FF0000u << QColor(0, 0, 255);
}

void SeamsTest::bgrNotationBecomesRedGreenBlue()
{
    QFETCH(uint, value);
    QFETCH(QColor, colour);
    QCOMPARE(platform::bgr(value), colour);
}

void SeamsTest::systemColourNamesAPaletteRole()
{
    // With the top bit set, the low part is an index and not a colour; read as a colour, 8 would
    // be a nearly black red.
    QCOMPARE(platform::bgr(0x80000008u), QGuiApplication::palette().color(QPalette::WindowText));
}

void SeamsTest::twipsToDeviceUnits_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("units");
    QTest::newRow("one inch at 1200 dpi") << 1440 << 1200 << 1200;
    // An inch is 1440 twips, so 15500 * 600 / 1440 is 6458.33, which rounds to 6458.
    QTest::newRow("footer line at 600 dpi") << 15500 << 600 << 6458;
    QTest::newRow("one twip at 96 dpi rounds to 0") << 1 << 96 << 0;
    QTest::newRow("15 twips is a pixel at 96 dpi") << 15 << 96 << 1;
}

void SeamsTest::twipsToDeviceUnits()
{
    QFETCH(int, twips);
    QFETCH(int, dpi);
    QFETCH(int, units);
    QCOMPARE(platform::twipsToDevice(twips, dpi), units);
}

// The palette lookup needs a GUI application object, which this macro creates before the tests
// run.
QTEST_MAIN(SeamsTest)
#include "tst_seams.moc"
