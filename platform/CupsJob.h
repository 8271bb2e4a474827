// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The default media of a queue, in millimetres: its size and the margins of its printable area.
struct QueuePaper
{
    double width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
    QByteArray media; // the media name the job asks for, so that the page and the paper agree
};

// What the print service said about its default queue (else its first one).
struct QueueLookUp
{
    enum Kind {
        Found,
        NoPrinter, // no print service on this machine, or one without queues
        Silent,    // a print service that did not answer in time
        Failed,    // a print service that answered with an error
    } kind = Failed;
    QString queue;
    bool paused = false;
    bool accepting = true;
    std::optional<QueuePaper> paper;
    std::string why;
};

struct JobOutcome
{
    bool sent = false;
    bool notAccepting = false; // the queue turned the job away
    std::string why;
};

// One page's job on the print service, through CUPS's destination calls on a connection of its
// own, on a thread of its own that touches only plain data. Every wait of that connection ends
// at the deadline, or as soon as the owner gives up; but for the job's creation, whose answer is
// still waited for a bounded while, since a stalled service may make the job once it goes on. A
// job created but not completed, and one whose owner gave up before its last answer, is
// cancelled: the teacher was told it did not print. The thread tells its news through wake, a
// call it makes while the owner is there.
// Everything but the constructor's wake runs on the owner's thread.
class CupsJob
{
public:
    // paper: the media name of the paper the page is preferably laid out on, when the queue has it.
    CupsJob(std::chrono::steady_clock::time_point deadline, QByteArray paper, std::function<void()> wake);
    ~CupsJob(); // gives up if the job is not done; never waits for the thread
    CupsJob(const CupsJob &) = delete;
    CupsJob &operator=(const CupsJob &) = delete;

    std::optional<QueueLookUp> lookUp() const; // once the look-up is done
    // After a look-up that found a queue: the page, as a PDF laid out on the queue's paper.
    void send(QByteArray pdf, QByteArray title);
    std::optional<JobOutcome> outcome() const; // once the page's job is done
    void giveUp();

    struct State;

private:
    std::shared_ptr<State> m_state;
    bool m_sent = false;
};

// Print threads still at work (giving up, cancelling), for the tests and the exit.
int runningPrintThreads();
// Makes every print thread give up and waits for them; each is bounded by its own time-outs.
void joinPrintThreads();

} // namespace platform
