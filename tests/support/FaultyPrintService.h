// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace support {

// A print service that misbehaves when told to: it listens on a socket of its own, hands every
// connection on to a real scheduler, reads the HTTP requests that pass and the IPP operation in
// each, and at the chosen step stalls, hangs up, stops reading or stops the scheduler. Clients are
// pointed at it through CUPS_SERVER, the scheduler's own clients (lpstat, lpadmin) go around it.
// It runs on a thread of its own, so a test that waits or sleeps does not stall it.
class FaultyPrintService
{
public:
    enum class Step {
        Connection,  // a client connecting
        LookUp,      // printers, the default printer or a printer's attributes asked for
        JobCreation, // Create-Job
        PageData,    // the document of Send-Document or Print-Job, after `afterBytes` of it
        Finish,      // the document's last chunk, which asks for the scheduler's final answer
    };
    enum class Fault {
        Stall,       // nothing more goes through either way, until release()
        Close,       // both sides hung up
        StopReading, // nothing more read from the client; the scheduler's answers still go through
        StopScheduler, // the scheduler stopped (SIGSTOP) where it stands, until release()
        KillScheduler, // the scheduler stopped, then killed `killAfterMs` later
    };
    struct Plan
    {
        Step step = Step::Connection;
        Fault fault = Fault::Stall;
        qint64 afterBytes = 0;
        int killAfterMs = 1000;
    };

    explicit FaultyPrintService(QString schedulerSocket);
    ~FaultyPrintService();
    FaultyPrintService(const FaultyPrintService &) = delete;
    FaultyPrintService &operator=(const FaultyPrintService &) = delete;

    // Listens at `socket`; returns what went wrong, or empty.
    QString start(const QString &socket);
    QString socketPath() const { return m_socket; }

    // The next time `plan.step` comes, on any connection, the fault strikes; once only.
    // `schedulerPid` is needed for the faults that stop or kill the scheduler.
    void arm(const Plan &plan, qint64 schedulerPid = 0);
    // Whether the armed fault has struck, and when (milliseconds since arm()).
    bool struck() const;
    qint64 struckAfterMs() const;
    // Stalled connections go on and a stopped scheduler is let go on (one to be killed is killed
    // when its time comes); nothing is armed any more.
    void release();
    // The connections not yet closed on both sides; none once all that clients sent has gone on.
    int openConnections() const;
    // The operations seen since the last arm(), oldest first ("Create-Job", "Send-Document 11264 bytes"...).
    QStringList operations() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
    QString m_socket;
};

QString toString(FaultyPrintService::Step step);
QString toString(FaultyPrintService::Fault fault);

} // namespace support
