// SPDX-License-Identifier: GPL-3.0-or-later
// A random-event soak of every program: a seeded stream of clicks, keys, pastes, list changes,
// menu entries, window switches and closings, with the clock and the printer misbehaving, and
// the invariants checked after every event. SOAK_SEED replays a run; SOAK_EVENTS sets its length.

#include "Soak.h"
#include "SoakFamilies.h"

#include <QtTest>

#include <random>

using shell::Program;

#ifndef SOAK_DEFAULT_EVENTS
#define SOAK_DEFAULT_EVENTS 20000
#endif

Q_DECLARE_METATYPE(Program)

class SoakTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyProgramKeepsItsInvariants_data();
    void everyProgramKeepsItsInvariants();
};

namespace {
QtMessageHandler testHandler = nullptr;

// The offscreen platform says, at every raise, that it cannot; that is no news here.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testHandler(type, context, message);
}
} // namespace

void SoakTest::initTestCase()
{
    testHandler = qInstallMessageHandler(quietHandler);
}

void SoakTest::everyProgramKeepsItsInvariants_data()
{
    QTest::addColumn<Program>("program");
    for (int i = 0; i < shell::programCount; ++i)
        QTest::newRow(qPrintable(shell::variant(Program(i)).name)) << Program(i);
}

void SoakTest::everyProgramKeepsItsInvariants()
{
    QFETCH(Program, program);
    const QByteArray seedText = qgetenv("SOAK_SEED");
    const std::uint64_t seed = seedText.isEmpty() ? std::random_device{}() : seedText.toULongLong();
    const long events = qEnvironmentVariableIsSet("SOAK_EVENTS") ? qEnvironmentVariableIntValue("SOAK_EVENTS")
                                                                : SOAK_DEFAULT_EVENTS;
    qInfo("soak %s: seed %llu, %ld events (replay with SOAK_SEED=%llu)", qPrintable(shell::variant(program).name),
          static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));

    const soak::Family family = soak::family(program); // shares its watch with the player's copy
    soak::Player player(program, family, seed);
    const soak::Outcome outcome = player.play(events);

    if (!outcome.passed)
        QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3").arg(seed).arg(outcome.failedAt).arg(outcome.what)));
    qInfo("soak %s: the program ended and started again %ld times; %ld windows minimised; %ld print services "
          "stalled",
          qPrintable(shell::variant(program).name), outcome.restarts, outcome.minimised, outcome.stalls);
    if (family.summary)
        qInfo("soak %s: %s", qPrintable(shell::variant(program).name), qPrintable(family.summary()));
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
