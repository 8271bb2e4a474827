// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace support {

// A limit on how long a test waits for the machine, in milliseconds, times TEST_TIME_FACTOR
// (1 when unset or not a number above 1): the limits are chosen with room for a machine that
// other builds keep busy; a slower machine, or a slower build, scales them all alike.
int scaledMs(int milliseconds);

// How long a test waits for a window system to show what a program drew or was typed: a window
// manager or compositor on a machine that other builds keep busy takes seconds for a frame, and
// waiting longer costs only a failing run its time.
constexpr int shownMs = 10000;

// Polls `condition` every `pollMs` until it holds or the scaled limit is up, handling this
// thread's events meanwhile; whether it held.
template <typename Condition> bool waitFor(Condition condition, int milliseconds, int pollMs = 50)
{
    const QDeadlineTimer deadline(scaledMs(milliseconds));
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, pollMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(ulong(qMin<qint64>(pollMs, qMax<qint64>(0, deadline.remainingTime()))));
    }
}

} // namespace support
