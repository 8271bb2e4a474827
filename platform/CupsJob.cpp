// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupsJob.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <cups/cups.h>
#include <sys/stat.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// How long a job that has to be cancelled may still wait for the service, once its page's own
// bound is over.
constexpr auto cancelBound = std::chrono::milliseconds(2000);
// How long a job creation whose owner gave up still waits for its answer: a service that stalled
// may still make the job once it goes on, and only that answer names the job to cancel.
constexpr auto lateCreationBound = std::chrono::milliseconds(30000);
// How often a wait on the connection looks whether its owner gave up.
constexpr double waitSlice = 0.1;
constexpr int chunkBytes = 16 * 1024;

// Opened when a page is printed instead of linked: linking would load the client and its own
// libraries at every start-up.
struct CupsClient
{
    bool loaded = false;
#define PLATFORM_CUPS_CALL(name) decltype(&::name) name = nullptr;
#define PLATFORM_CUPS_CALLS                                                                                      \
    PLATFORM_CUPS_CALL(cupsServer) PLATFORM_CUPS_CALL(ippPort) PLATFORM_CUPS_CALL(cupsEncryption)               \
    PLATFORM_CUPS_CALL(httpConnect2) PLATFORM_CUPS_CALL(httpReconnect2) PLATFORM_CUPS_CALL(httpError)          \
    PLATFORM_CUPS_CALL(httpSetTimeout) PLATFORM_CUPS_CALL(httpClose) PLATFORM_CUPS_CALL(cupsGetDests2)         \
    PLATFORM_CUPS_CALL(cupsFreeDests) PLATFORM_CUPS_CALL(cupsGetOption) PLATFORM_CUPS_CALL(cupsCopyDestInfo)   \
    PLATFORM_CUPS_CALL(cupsFreeDestInfo) PLATFORM_CUPS_CALL(cupsGetDestMediaDefault)                            \
    PLATFORM_CUPS_CALL(cupsCreateDestJob) PLATFORM_CUPS_CALL(cupsStartDestDocument)                             \
    PLATFORM_CUPS_CALL(cupsWriteRequestData)                         \
    PLATFORM_CUPS_CALL(cupsCloseDestJob) PLATFORM_CUPS_CALL(cupsCancelDestJob) PLATFORM_CUPS_CALL(cupsLastError) \
    PLATFORM_CUPS_CALL(cupsLastErrorString) PLATFORM_CUPS_CALL(cupsFindDestDefault)                            \
    PLATFORM_CUPS_CALL(cupsGetDestMediaByName) PLATFORM_CUPS_CALL(ippGetString)                                \
    PLATFORM_CUPS_CALL(cupsGetResponse) PLATFORM_CUPS_CALL(ippGetStatusCode) PLATFORM_CUPS_CALL(ippDelete)     \
    PLATFORM_CUPS_CALL(ippNewRequest) PLATFORM_CUPS_CALL(ippAddString) PLATFORM_CUPS_CALL(ippAddInteger)       \
    PLATFORM_CUPS_CALL(cupsDoRequest) PLATFORM_CUPS_CALL(cupsUser)
    PLATFORM_CUPS_CALLS
#undef PLATFORM_CUPS_CALL
};

const CupsClient &cupsClient()
{
    static const CupsClient client = [] {
        CupsClient c;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        bool all = true;
#define PLATFORM_CUPS_CALL(name)                                                                                 \
    c.name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));                                       \
    all = all && c.name;
        PLATFORM_CUPS_CALLS
#undef PLATFORM_CUPS_CALL
        c.loaded = all;
        return c;
    }();
    return client;
}
#undef PLATFORM_CUPS_CALLS

bool answeredOk(ipp_status_t status)
{
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

struct CupsJob::State
{
    std::mutex mutex;
    std::condition_variable pageReady;
    std::function<void()> wake; // cleared under the mutex once the owner stops listening
    std::optional<QueueLookUp> lookUp;
    std::optional<JobOutcome> outcome;
    std::optional<QByteArray> pdf;
    QByteArray title;
    QByteArray paper; // the paper of the user's country, as a media name
    std::atomic<bool> givenUp{false};
    std::atomic<bool> cancelling{false};
    std::atomic<bool> creating{false};    // in the call that creates the job
    std::atomic<bool> lateCreation{false}; // that call went on past its owner's give-up
    std::atomic<bool> abandoned{false};   // the program ends: a late creation is waited for no more
    std::atomic<Clock::rep> deadline{0};
    std::atomic<bool> finished{false};

    bool mayWait() const
    {
        return (!givenUp || cancelling || (lateCreation && !abandoned))
            && Clock::now().time_since_epoch().count() < deadline;
    }
    // A job creation sent may have reached the service whole: its answer is still waited for, on
    // the same connection, so that the job it names can be cancelled.
    void keepCreationOpen()
    {
        if (!creating || lateCreation || abandoned)
            return;
        if (givenUp || Clock::now().time_since_epoch().count() >= deadline) {
            deadline = (Clock::now() + lateCreationBound).time_since_epoch().count();
            lateCreation = true;
        }
    }
    int remainingMs() const
    {
        const auto left = Clock::duration(deadline.load()) - Clock::now().time_since_epoch();
        return int(std::max<Clock::rep>(0, std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
    }
    void tell()
    {
        // Under the mutex: the owner clears wake under it before the receiver goes.
        if (wake)
            wake();
    }
};

namespace {

using State = CupsJob::State;

int keepWaiting(http_t *, void *data)
{
    State &state = *static_cast<State *>(data);
    state.keepCreationOpen();
    return state.mayWait() ? 1 : 0;
}

// Threads that may still be at work; joined when done, and all of them at exit.
class PrintThreads
{
public:
    ~PrintThreads() { joinAll(); }

    void add(std::thread thread, std::shared_ptr<State> state)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reapLocked();
        m_threads.push_back({std::move(thread), std::move(state)});
    }
    // The thread of a job that holds nothing but what it is about to free: joined now, so that
    // nothing of a finished print stays behind.
    void join(const std::shared_ptr<State> &state)
    {
        std::thread thread;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = std::find_if(m_threads.begin(), m_threads.end(),
                                         [&state](const Entry &entry) { return entry.state == state; });
            if (it == m_threads.end())
                return;
            thread = std::move(it->thread);
            m_threads.erase(it);
        }
        thread.join();
        releaseArenas();
    }
    int running()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reapLocked();
        return int(m_threads.size());
    }
    void joinAll()
    {
        std::vector<Entry> all;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            all.swap(m_threads);
        }
        for (Entry &entry : all) {
            entry.state->abandoned = true;
            entry.state->givenUp = true;
            entry.state->pageReady.notify_all();
        }
        for (Entry &entry : all)
            entry.thread.join();
        if (!all.empty())
            releaseArenas();
    }

private:
    struct Entry
    {
        std::thread thread;
        std::shared_ptr<State> state;
    };

    void reapLocked()
    {
        const auto done = std::partition(m_threads.begin(), m_threads.end(),
                                         [](const Entry &entry) { return !entry.state->finished; });
        if (done == m_threads.end())
            return;
        for (auto it = done; it != m_threads.end(); ++it)
            it->thread.join();
        m_threads.erase(done, m_threads.end());
        releaseArenas();
    }

    // A finished thread's malloc arena keeps its pages; they go back to the system here.
    static void releaseArenas()
    {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

    std::mutex m_mutex;
    std::vector<Entry> m_threads;
};

PrintThreads &printThreads()
{
    static PrintThreads threads;
    return threads;
}

// A connection of the job's own, every wait on it bounded by the job's state.
http_t *connectToService(const CupsClient &cups, State &state, int *error)
{
    // Made first and connected after, to learn why a connection failed.
    http_t *http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(),
                                     1, 0, nullptr);
    if (!http) {
        *error = errno;
        return nullptr;
    }
    cups.httpSetTimeout(http, waitSlice, keepWaiting, &state);
    const int ms = state.remainingMs();
    if (ms <= 0 || cups.httpReconnect2(http, ms, nullptr) != 0) {
        *error = ms <= 0 ? ETIMEDOUT : cups.httpError(http);
        cups.httpClose(http);
        return nullptr;
    }
    return http;
}

std::string lastError(const CupsClient &cups)
{
    const char *text = cups.cupsLastErrorString();
    return text ? std::string(text) : std::string("no answer");
}

// A job the teacher was told did not print: on a fresh connection, since the job's own may be
// the one that broke.
void cancelJob(const CupsClient &cups, State &state, cups_dest_t *dest, int job)
{
    state.cancelling = true;
    state.deadline = (Clock::now() + cancelBound).time_since_epoch().count();
    int error = 0;
    if (http_t *http = connectToService(cups, state, &error)) {
        cups.cupsCancelDestJob(http, dest, job);
        cups.httpClose(http);
    }
}

// Whether a connection that failed means that this machine runs no print service at all: nothing
// where its own service would be. A socket nobody answers on, a service that took too long or
// one on another machine is a print service that does not answer.
bool runsNoService(const char *server, int error)
{
    if (!server || error == ETIMEDOUT)
        return false;
    if (server[0] == '/') {
        struct stat place {};
        return ::stat(server, &place) != 0;
    }
    return qstrcmp(server, "localhost") == 0 || qstrcmp(server, "127.0.0.1") == 0 || qstrcmp(server, "::1") == 0;
}

QueueLookUp findQueue(const CupsClient &cups, State &state, http_t *http, cups_dest_t *dests, int count,
                      cups_dest_t **chosen, cups_dinfo_t **info)
{
    QueueLookUp found;
    for (int i = 0; i < count && !*chosen; ++i)
        if (dests[i].is_default)
            *chosen = &dests[i];
    if (!*chosen && count > 0)
        *chosen = &dests[0];
    if (!*chosen) {
        const ipp_status_t status = cups.cupsLastError();
        if (!state.mayWait())
            found.kind = QueueLookUp::Silent;
        else if (!answeredOk(status) && status != IPP_STATUS_ERROR_NOT_FOUND)
            found.kind = QueueLookUp::Failed;
        else
            found.kind = QueueLookUp::NoPrinter;
        found.why = "no printer listed: " + lastError(cups);
        return found;
    }
    cups_dest_t *dest = *chosen;
    found.queue = QString::fromLocal8Bit(dest->name);
    if (dest->instance)
        found.queue += QLatin1Char('/') + QString::fromLocal8Bit(dest->instance);
    *info = cups.cupsCopyDestInfo(http, dest);
    if (!*info) {
        found.kind = state.mayWait() ? QueueLookUp::Failed : QueueLookUp::Silent;
        found.why = "no description of the printer " + found.queue.toStdString() + ": " + lastError(cups);
        return found;
    }
    const char *printerState = cups.cupsGetOption("printer-state", dest->num_options, dest->options);
    found.paused = printerState && qstrcmp(printerState, "5") == 0;
    const char *accepting = cups.cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    found.accepting = !accepting || qstrcmp(accepting, "false") != 0;
    // The user's own choice of paper; else the paper of the user's country where the queue has
    // it, as every program of the desktop prints (generic drivers leave queues at Letter); else
    // the queue's default. The client's own default call knows only the first and takes Letter.
    cups_size_t size{};
    bool sized = false;
    if (const char *chosen = cups.cupsGetOption("media", dest->num_options, dest->options))
        sized = cups.cupsGetDestMediaByName(http, dest, *info, chosen, 0, &size);
    if (!sized && !state.paper.isEmpty())
        sized = cups.cupsGetDestMediaByName(http, dest, *info, state.paper.constData(), 0, &size);
    if (!sized)
        if (ipp_attribute_t *queueDefault = cups.cupsFindDestDefault(http, dest, *info, "media"))
            if (const char *name = cups.ippGetString(queueDefault, 0, nullptr))
                sized = cups.cupsGetDestMediaByName(http, dest, *info, name, 0, &size);
    if (sized && size.width > 0 && size.length > 0) {
        QueuePaper paper;
        paper.width = size.width / 100.0;
        paper.height = size.length / 100.0;
        paper.left = size.left / 100.0;
        paper.top = size.top / 100.0;
        paper.right = size.right / 100.0;
        paper.bottom = size.bottom / 100.0;
        paper.media = size.media;
        found.paper = paper;
    }
    if (!state.mayWait()) {
        found.kind = QueueLookUp::Silent;
        found.why = "the print service did not answer in time";
        return found;
    }
    found.kind = QueueLookUp::Found;
    return found;
}

// An answer of the print service that says the request was done; the answer is freed.
bool takenWhole(const CupsClient &cups, ipp_t *answer)
{
    if (!answer)
        return false;
    const bool done = answeredOk(cups.ippGetStatusCode(answer));
    cups.ippDelete(answer);
    return done;
}

// Releases a job whose page came whole to be printed, its own answer read.
bool closeJob(const CupsClient &cups, http_t *http, cups_dest_t *dest, cups_dinfo_t *info, int job,
              const QByteArray &resource)
{
    const char *uri = cups.cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (!uri)
        return answeredOk(cups.cupsCloseDestJob(http, dest, info, job));
    ipp_t *request = cups.ippNewRequest(IPP_OP_CLOSE_JOB);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    return takenWhole(cups, cups.cupsDoRequest(http, request, resource.constData()));
}

JobOutcome sendPage(const CupsClient &cups, State &state, http_t *http, cups_dest_t *dest, cups_dinfo_t *info,
                    const QueuePaper *paper, const QByteArray &pdf, const QByteArray &title)
{
    JobOutcome outcome;
    std::vector<cups_option_t> options;
    if (paper && !paper->media.isEmpty())
        options.push_back({const_cast<char *>("media"), const_cast<char *>(paper->media.constData())});
    int job = 0;
    state.creating = true;
    const ipp_status_t created = cups.cupsCreateDestJob(http, dest, info, &job, title.constData(), int(options.size()),
                                                        options.empty() ? nullptr : options.data());
    state.creating = false;
    if (state.lateCreation) {
        // The teacher was told it did not print: whatever the late answer made is cancelled.
        outcome.why = "the print service created the job only after it was given up";
        if (job > 0)
            cancelJob(cups, state, dest, job);
        return outcome;
    }
    if (job <= 0 || !answeredOk(created)) {
        outcome.notAccepting = created == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
        outcome.why = "the print service created no job: " + lastError(cups);
        if (job > 0)
            cancelJob(cups, state, dest, job);
        return outcome;
    }
    // Sent as a document that is not the last, and closed only once it is whole: a page broken
    // off on its way is never printed as it stands.
    bool sent = !state.givenUp
        && cups.cupsStartDestDocument(http, dest, info, job, title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 0)
            == HTTP_STATUS_CONTINUE;
    const bool started = sent;
    for (qsizetype at = 0; sent && at < pdf.size(); at += chunkBytes) {
        const size_t length = size_t(std::min<qsizetype>(chunkBytes, pdf.size() - at));
        sent = !state.givenUp && cups.cupsWriteRequestData(http, pdf.constData() + at, length) == HTTP_STATUS_CONTINUE;
    }
    // The answer itself is read, not the client's last status: a connection broken off after the
    // page went into its buffers brings no answer, and leaves the status of the job's creation.
    const QByteArray resource = "/printers/" + QByteArray(dest->name);
    if (started)
        sent = takenWhole(cups, cups.cupsGetResponse(http, resource.constData())) && sent;
    if (sent && !state.givenUp)
        sent = closeJob(cups, http, dest, info, job, resource);
    if (sent && !state.givenUp) {
        outcome.sent = true;
        return outcome;
    }
    outcome.why = state.givenUp ? std::string("given up while the page was sent") : lastError(cups);
    cancelJob(cups, state, dest, job);
    return outcome;
}

void runJob(const std::shared_ptr<State> &shared)
{
    State &state = *shared;
    const CupsClient &cups = cupsClient();
    QueueLookUp found;
    http_t *http = nullptr;
    cups_dest_t *dests = nullptr;
    int count = 0;
    cups_dest_t *dest = nullptr;
    cups_dinfo_t *info = nullptr;
    if (!cups.loaded) {
        found.kind = QueueLookUp::NoPrinter;
        found.why = "no CUPS client";
    } else {
        int error = 0;
        http = connectToService(cups, state, &error);
        if (!http) {
            found.kind = runsNoService(cups.cupsServer(), error) ? QueueLookUp::NoPrinter : QueueLookUp::Silent;
            found.why = std::string("no connection to the print service: ") + std::strerror(error);
        } else {
            count = cups.cupsGetDests2(http, &dests);
            found = findQueue(cups, state, http, dests, count, &dest, &info);
        }
    }
    std::optional<QByteArray> pdf;
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        state.lookUp = found;
        state.tell();
        if (found.kind == QueueLookUp::Found) {
            state.pageReady.wait(lock, [&state] { return state.pdf || state.givenUp; });
            if (!state.givenUp)
                pdf = state.pdf;
        }
    }
    if (pdf) {
        const JobOutcome outcome = sendPage(cups, state, http, dest, info, found.paper ? &*found.paper : nullptr,
                                            *pdf, state.title);
        std::lock_guard<std::mutex> lock(state.mutex);
        state.outcome = outcome;
        state.tell();
    }
    if (info)
        cups.cupsFreeDestInfo(info);
    if (dests)
        cups.cupsFreeDests(count, dests);
    if (http)
        cups.httpClose(http);
    state.finished = true;
}

} // namespace

CupsJob::CupsJob(std::chrono::steady_clock::time_point deadline, QByteArray paper, std::function<void()> wake)
    : m_state(std::make_shared<State>())
{
    cupsClient(); // loaded here, before the threads that use it, so that it outlives them
    // At exit the threads still giving up are waited for while the toolkit is still there.
    static const bool joinedAtExit = [] {
        qAddPostRoutine(joinPrintThreads);
        return true;
    }();
    (void)joinedAtExit;
    m_state->wake = std::move(wake);
    m_state->paper = std::move(paper);
    m_state->deadline = deadline.time_since_epoch().count();
    std::shared_ptr<State> state = m_state;
    printThreads().add(std::thread([state] { runJob(state); }), m_state);
}

CupsJob::~CupsJob()
{
    // Only a thread in a call to the print service may take a while to end: given up, it ends by
    // its own time-outs, and is joined by a timer of the windows' thread (or at the next print).
    const bool inACall = !lookUp() || (m_sent && !outcome());
    giveUp();
    if (!inACall) {
        printThreads().join(m_state);
        return;
    }
    if (QCoreApplication *app = QCoreApplication::instance()) {
        auto *reaper = new QTimer(app);
        QObject::connect(reaper, &QTimer::timeout, reaper, [reaper] {
            if (printThreads().running() == 0)
                reaper->deleteLater();
        });
        reaper->start(100);
    }
}

std::optional<QueueLookUp> CupsJob::lookUp() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->lookUp;
}

void CupsJob::send(QByteArray pdf, QByteArray title)
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->title = std::move(title);
        m_state->pdf = std::move(pdf);
    }
    m_sent = true;
    m_state->pageReady.notify_all();
}

std::optional<JobOutcome> CupsJob::outcome() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->outcome;
}

void CupsJob::giveUp()
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->wake = nullptr;
        // Once the outcome is in, there is nothing left to give up.
        if (!m_state->outcome)
            m_state->givenUp = true;
    }
    m_state->pageReady.notify_all();
}

int runningPrintThreads()
{
    return printThreads().running();
}

void joinPrintThreads()
{
    printThreads().joinAll();
}

} // namespace platform
