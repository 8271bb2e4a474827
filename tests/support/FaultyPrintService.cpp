// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultyPrintService.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace support {

using Clock = std::chrono::steady_clock;
using Step = FaultyPrintService::Step;
using Fault = FaultyPrintService::Fault;

namespace {

// Stands between a print client and the scheduler as a proxy on a local socket, and makes one
// armed fault happen at a chosen step. One thread runs a poll loop over all connections: client
// bytes are parsed as HTTP and IPP one at a time and pass from unparsed, at times by way of held,
// to toUpstream, while answers go back unread. The public methods share State with that thread
// under its mutex. A test calls start(), then arm(), lets the client print, and may call release()
// to let waiting connections go on.
constexpr int opPrintJob = 0x0002;
constexpr int opCreateJob = 0x0005;
constexpr int opSendDocument = 0x0006;

// Names an operation for the log that operations() returns. One not listed is shown by its code in
// four hex digits: 0x000C gives "operation 0x000c".
QString operationName(int op)
{
    switch (op) {
    case opPrintJob: return QStringLiteral("Print-Job");
    case opCreateJob: return QStringLiteral("Create-Job");
    case opSendDocument: return QStringLiteral("Send-Document");
    case 0x0008: return QStringLiteral("Cancel-Job");
    case 0x0009: return QStringLiteral("Get-Job-Attributes");
    case 0x000A: return QStringLiteral("Get-Jobs");
    case 0x000B: return QStringLiteral("Get-Printer-Attributes");
    case 0x4001: return QStringLiteral("CUPS-Get-Default");
    case 0x4002: return QStringLiteral("CUPS-Get-Printers");
    case 0x4005: return QStringLiteral("CUPS-Get-Classes");
    default: return QStringLiteral("operation 0x%1").arg(op, 4, 16, QLatin1Char('0'));
    }
}

// Only the steps that the operation code alone gives away. Connection is struck in accept(),
// PageData in beforeDocumentByte(), and Finish at the last byte or the last chunk.
std::optional<Step> stepOf(int op)
{
    switch (op) {
    case 0x000B: // Get-Printer-Attributes
    case 0x4001: // CUPS-Get-Default
    case 0x4002: // CUPS-Get-Printers
    case 0x4005: // CUPS-Get-Classes
        return Step::LookUp;
    case opCreateJob:
        return Step::JobCreation;
    default:
        return std::nullopt;
    }
}

// Both operations carry the page after their attributes: Send-Document for a job made before,
// Print-Job for one it makes itself.
bool isDocument(int op)
{
    return op == opSendDocument || op == opPrintJob;
}

void setNonBlocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Keeps programs started later from inheriting the descriptor, which would hold a connection
    // open after it is closed here.
    fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// False when the path does not fit. The comparison is >= because a byte must stay free for the
// closing zero, which the clearing of the address below supplies.
bool fillAddress(sockaddr_un &address, const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= int(sizeof address.sun_path))
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// One HTTP request after another, as they come from the client; knows where the IPP operation,
// the document and its last chunk lie.
struct RequestParser
{
    // A request with a length goes Head, LengthBody. A chunked one goes Head, then ChunkSize,
    // ChunkData, ChunkDataEnd round and round, and from a chunk of size zero to Trailer.
    enum class Phase { Head, LengthBody, ChunkSize, ChunkData, ChunkDataEnd, Trailer };
    // Where the parser stands inside the IPP message. It moves on per byte of the body, so it does
    // not matter how chunks or reads cut the message up.
    enum class Ipp { Header, Tag, NameLength, Name, ValueLength, Value, Document };

    Phase phase = Phase::Head;
    QByteArray head;
    QByteArray line;
    // Bytes still to come, of the whole body in LengthBody and of the current chunk in ChunkData.
    qint64 remaining = 0;
    bool ipp = false;

    Ipp ippPhase = Ipp::Header;
    // First the eight bytes of the IPP header, later a scratch place for the two bytes of each
    // name or value length.
    QByteArray header;
    int need = 0;
    int op = -1;
    qint64 documentBytes = 0;

    // While this is false, body bytes are held back. A request that is not IPP has no operation to
    // wait for, and ipp is still false while the head is read, so the head goes on at once.
    bool operationKnown() const { return op >= 0 || !ipp; }

    void resetRequest()
    {
        *this = RequestParser();
    }
};

// The two sockets of one client and the bytes between them. Client bytes must leave in the order
// they came, so held goes on before anything is added to toUpstream after it.
struct Connection
{
    int client = -1;
    int upstream = -1;
    RequestParser parser;
    QByteArray unparsed;   // read from the client, not looked at yet
    QByteArray held;       // looked at, not to go on yet
    QByteArray toUpstream; // to go on to the scheduler
    QByteArray toClient;
    // Stalled stops traffic in both directions. With reading false only the client's bytes are
    // left lying, and the scheduler's answers still go back.
    bool stalled = false;
    bool reading = true;
    bool clientGone = false;
    bool upstreamGone = false;
    // Set by close(). The entry itself stays in the list until the next round of run() erases it,
    // as pointers to it may still be in use.
    bool closed = false;
};

} // namespace

// The socket path, the listener and the pipe are set before the thread starts and only read while
// it runs. What the thread and the callers both touch after that is guarded by the mutex.
struct FaultyPrintService::State
{
    QString schedulerSocket;
    int listener = -1;
    // A pipe that cuts the poll short: poke() writes to [1], and run() watches and empties [0].
    int wake[2] = {-1, -1};
    std::thread thread;

    std::mutex mutex;
    bool quit = false;
    std::optional<Plan> armed;
    qint64 schedulerPid = 0;
    Clock::time_point armedAt;
    bool hasStruck = false;
    qint64 struckAfter = -1;
    bool schedulerStopped = false;
    // When a stopped scheduler is to be killed. While it is set, releaseAll() does not let the
    // scheduler go on.
    std::optional<Clock::time_point> killAt;
    bool releaseAsked = false;
    QStringList operations;
    std::list<Connection> connections;

    // The result can be ignored: the pipe does not block, and if it is full, bytes are waiting in
    // it already and will wake the poll.
    void poke()
    {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
    }

    // Whether the armed fault is for this step; if so it strikes now and is spent.
    std::optional<Fault> strike(Step step)
    {
        if (!armed || armed->step != step)
            return std::nullopt;
        // Copied and cleared before acting, so one arm() gives one strike at most, whichever
        // connection gets to the step first.
        const Plan plan = *armed;
        armed.reset();
        hasStruck = true;
        struckAfter = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - armedAt).count();
        if (plan.fault == Fault::StopScheduler || plan.fault == Fault::KillScheduler) {
            // The check on the pid matters: kill() with 0 would signal this process's own group
            // and stop the test itself.
            if (schedulerPid > 0 && ::kill(pid_t(schedulerPid), SIGSTOP) == 0)
                schedulerStopped = true;
            // The scheduler is stopped at once, so it does no more work, and run() kills it when
            // the time comes.
            if (plan.fault == Fault::KillScheduler && schedulerStopped)
                killAt = Clock::now() + std::chrono::milliseconds(plan.killAfterMs);
        }
        operations << QStringLiteral("** %1: %2").arg(toString(step), toString(plan.fault));
        return plan.fault;
    }

    // The fault's effect on the connection it struck; false when nothing more is to be looked at.
    bool apply(Connection &c, Fault fault)
    {
        // The scheduler faults return true because they act on the process and not on the
        // connection: the bytes go on to a scheduler that no longer reads them.
        switch (fault) {
        case Fault::Stall:
            c.stalled = true;
            return false;
        case Fault::Close:
            close(c);
            return false;
        case Fault::StopReading:
            c.reading = false;
            return false;
        case Fault::StopScheduler:
        case Fault::KillScheduler:
            return true;
        }
        return true;
    }

    // Can be called more than once, as the descriptors are set to -1 and skipped the next time.
    void close(Connection &c)
    {
        if (c.client >= 0)
            ::close(c.client);
        if (c.upstream >= 0)
            ::close(c.upstream);
        c.client = c.upstream = -1;
        c.closed = true;
    }

    // Lets bytes on, or keeps them back while the operation is unknown, so that a fault on look-up
    // or job creation can strike before the scheduler has read which operation it is.
    void approve(Connection &c, const char *bytes, int size)
    {
        if (c.parser.operationKnown())
            c.toUpstream.append(bytes, size);
        else
            c.held.append(bytes, size);
    }

    void approveHeld(Connection &c)
    {
        c.toUpstream += c.held;
        c.held.clear();
    }

    // One byte of a request's body, the chunks' framing taken off.
    // Returns false when a fault struck that stops the looking.
    bool bodyByte(Connection &c, char byte, bool last)
    {
        RequestParser &p = c.parser;
        if (!p.ipp)
            return true;
        switch (p.ippPhase) {
        case RequestParser::Ipp::Header:
            p.header.append(byte);
            if (p.header.size() == 4) {
                // Bytes 0 and 1 are the IPP version, 2 and 3 the operation, high byte first: 00 0B
                // gives 0x000B, Get-Printer-Attributes.
                p.op = (uchar(p.header[2]) << 8) | uchar(p.header[3]);
                operations << operationName(p.op);
                // The request so far stays back if its step is the one armed.
                if (const std::optional<Step> step = stepOf(p.op))
                    if (const std::optional<Fault> fault = strike(*step)) {
                        // These faults do not stop the connection, so the held bytes must go on
                        // here. With the others they stay in held until releaseAll().
                        if (fault == Fault::StopScheduler || fault == Fault::KillScheduler)
                            approveHeld(c);
                        return apply(c, *fault);
                    }
                approveHeld(c);
            }
            // The last four of the eight bytes are the request's number, which is not needed here.
            if (p.header.size() == 8)
                p.ippPhase = RequestParser::Ipp::Tag;
            return true;
        case RequestParser::Ipp::Tag:
            // 0x03 ends the attributes, and what follows is the document. Other tags below 0x10
            // open a group and are followed by another tag; those from 0x10 up begin an attribute
            // with a name and a value.
            if (byte == 0x03)
                p.ippPhase = RequestParser::Ipp::Document;
            else if (uchar(byte) >= 0x10) {
                p.ippPhase = RequestParser::Ipp::NameLength;
                p.header.clear();
            }
            return true;
        case RequestParser::Ipp::NameLength:
        case RequestParser::Ipp::ValueLength:
            p.header.append(byte);
            if (p.header.size() == 2) {
                // Two bytes, high one first: 01 02 gives 258.
                p.need = (uchar(p.header[0]) << 8) | uchar(p.header[1]);
                p.header.clear();
                const bool name = p.ippPhase == RequestParser::Ipp::NameLength;
                p.ippPhase = name ? RequestParser::Ipp::Name : RequestParser::Ipp::Value;
                // An empty name or value has no byte to count down, so its phase is skipped.
                // Further values of one attribute come with an empty name.
                if (p.need == 0)
                    p.ippPhase = name ? RequestParser::Ipp::ValueLength : RequestParser::Ipp::Tag;
            }
            return true;
        case RequestParser::Ipp::Name:
        case RequestParser::Ipp::Value:
            // need is at least 1 on entry, as zero was dealt with when the length was read.
            if (--p.need == 0)
                p.ippPhase = p.ippPhase == RequestParser::Ipp::Name ? RequestParser::Ipp::ValueLength
                                                                    : RequestParser::Ipp::Tag;
            return true;
        case RequestParser::Ipp::Document:
            ++p.documentBytes;
            Q_UNUSED(last)
            return true;
        }
        return true;
    }

    // Faults that strike before a byte of the document goes on: after so many bytes of it, and
    // before its last byte when the body has a length rather than chunks.
    bool beforeDocumentByte(Connection &c, bool lastOfBody)
    {
        const RequestParser &p = c.parser;
        if (!p.ipp || p.ippPhase != RequestParser::Ipp::Document || !isDocument(p.op))
            return true;
        // documentBytes counts what has already gone on: with afterBytes 100 the fault strikes
        // before byte 101, and with 0 before the first.
        if (armed && armed->step == Step::PageData && p.documentBytes >= armed->afterBytes) {
            operations << QStringLiteral("%1 %2 bytes").arg(operationName(p.op)).arg(p.documentBytes);
            // Safe to dereference, as the condition above has made sure that a fault for this step
            // is armed.
            const Fault fault = *strike(Step::PageData);
            return apply(c, fault);
        }
        if (lastOfBody)
            if (const std::optional<Fault> fault = strike(Step::Finish))
                return apply(c, *fault);
        return true;
    }

    void endOfRequest(Connection &c)
    {
        if (isDocument(c.parser.op))
            operations << QStringLiteral("%1 %2 bytes, whole").arg(operationName(c.parser.op)).arg(c.parser.documentBytes);
        // A body that ends before its fourth byte never showed an operation, and its held bytes
        // would otherwise stay behind.
        approveHeld(c);
        // The connection may carry another request, which starts with a fresh head and an unknown
        // operation.
        c.parser.resetRequest();
    }

    void headDone(Connection &c)
    {
        RequestParser &p = c.parser;
        qint64 length = 0;
        bool chunked = false;
        // Lines without a colon are skipped, among them the empty ones at the end. Names are
        // compared in lower case because HTTP does not tell the cases apart.
        for (const QByteArray &line : p.head.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            const int colon = trimmed.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = trimmed.left(colon).trimmed().toLower();
            const QByteArray value = trimmed.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "transfer-encoding" && value.toLower().contains("chunked"))
                chunked = true;
            else if (name == "content-type" && value.toLower().startsWith("application/ipp"))
                p.ipp = true;
        }
        // Chunked framing comes first, since a length given beside it does not count in HTTP. With
        // neither, the request ends with its head.
        if (chunked) {
            p.phase = RequestParser::Phase::ChunkSize;
        } else if (length > 0) {
            p.phase = RequestParser::Phase::LengthBody;
            p.remaining = length;
        } else {
            endOfRequest(c);
        }
    }

    // Looks at what came from the client and lets on what may go on, until a fault stops it.
    void process(Connection &c)
    {
        int i = 0;
        // The pointer holds for the whole loop only because nothing in it changes unparsed; the
        // bytes used up are cut off once, at the end.
        const char *data = c.unparsed.constData();
        const int size = int(c.unparsed.size());
        bool go = true;
        while (go && i < size && !c.closed) {
            const char byte = data[i];
            RequestParser &p = c.parser;
            switch (p.phase) {
            case RequestParser::Phase::Head:
                p.head.append(byte);
                approve(c, &byte, 1);
                ++i;
                if (p.head.endsWith("\r\n\r\n"))
                    headDone(c);
                break;
            case RequestParser::Phase::LengthBody:
                // With one byte remaining, this is the last of the body, where Finish strikes.
                if (!beforeDocumentByte(c, p.remaining == 1)) {
                    go = false;
                    break;
                }
                // Before bodyByte(), so that the byte which completes the operation code is in
                // held when bodyByte() decides whether held goes on.
                approve(c, &byte, 1);
                ++i;
                go = bodyByte(c, byte, p.remaining == 1);
                // Counted even when a fault has just struck in bodyByte(), because the byte has
                // been taken and will not be looked at again.
                if (--c.parser.remaining == 0 && !c.closed)
                    endOfRequest(c);
                break;
            case RequestParser::Phase::ChunkSize:
            case RequestParser::Phase::Trailer:
                // Gathered until the line is whole, since a read may end in the middle of it, and
                // only then let on.
                p.line.append(byte);
                ++i;
                if (byte == '\n') {
                    const QByteArray line = std::exchange(p.line, {});
                    if (p.phase == RequestParser::Phase::Trailer) {
                        approve(c, line.constData(), int(line.size()));
                        // An empty line closes the trailer and with it the request: "0", then the
                        // empty line, is the usual end.
                        if (line == "\r\n" || line == "\n")
                            endOfRequest(c);
                        break;
                    }
                    bool ok = false;
                    // The size is in hex and may have an extension after a semicolon: "1a;x" gives
                    // 26.
                    const qint64 chunk = line.trimmed().split(';').value(0).toLongLong(&ok, 16);
                    if (ok && chunk == 0) {
                        p.phase = RequestParser::Phase::Trailer;
                        // The last chunk waits with what came after it.
                        if (p.ipp && isDocument(p.op))
                            if (const std::optional<Fault> fault = strike(Step::Finish)) {
                                // Put in held even though the operation is known, so the scheduler
                                // does not see the document's end. After a release it goes on
                                // ahead of the trailer.
                                c.held += line;
                                if (!apply(c, *fault)) {
                                    go = false;
                                    break;
                                }
                                approveHeld(c);
                                break;
                            }
                        approve(c, line.constData(), int(line.size()));
                    } else {
                        approve(c, line.constData(), int(line.size()));
                        p.remaining = ok ? chunk : 0;
                        p.phase = RequestParser::Phase::ChunkData;
                    }
                }
                break;
            case RequestParser::Phase::ChunkData:
                if (!beforeDocumentByte(c, false)) {
                    go = false;
                    break;
                }
                approve(c, &byte, 1);
                ++i;
                go = bodyByte(c, byte, false);
                if (--c.parser.remaining == 0)
                    c.parser.phase = RequestParser::Phase::ChunkDataEnd;
                break;
            case RequestParser::Phase::ChunkDataEnd:
                approve(c, &byte, 1);
                ++i;
                // Passes the line end that follows each chunk's data, which is not part of the
                // document.
                if (byte == '\n')
                    c.parser.phase = RequestParser::Phase::ChunkSize;
                break;
            }
        }
        // Only what was looked at goes. The rest waits for the next read or for releaseAll().
        c.unparsed.remove(0, i);
    }

    // Takes one client and opens its own connection to the scheduler. More clients waiting are
    // reported again by the next poll.
    void accept()
    {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0)
            return;
        setNonBlocking(client);
        connections.emplace_back();
        Connection &c = connections.back();
        c.client = client;
        operations << QStringLiteral("connection");
        const std::optional<Fault> fault = strike(Step::Connection);
        // Only a closed connection ends here. A stalled one still gets its scheduler side, so that
        // it can work after a release.
        if (fault && !apply(c, *fault) && c.closed)
            return;
        sockaddr_un address;
        const int upstream = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (upstream < 0 || !fillAddress(address, schedulerSocket)
            || ::connect(upstream, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            if (upstream >= 0)
                ::close(upstream);
            operations << QStringLiteral("the scheduler took no connection");
            close(c);
            return;
        }
        // Set only after connect(), which is thus allowed to wait.
        setNonBlocking(upstream);
        c.upstream = upstream;
    }

    // Reads what is there; false at the end of the stream or on an error.
    static bool readInto(int fd, QByteArray &into)
    {
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                into.append(buffer, int(got));
                // A read that does not fill the buffer has most likely taken all there was; poll
                // reports anything that comes later.
                if (got < ssize_t(sizeof buffer))
                    return true;
                continue;
            }
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return true;
            if (got < 0 && errno == EINTR)
                continue;
            return false;
        }
    }

    // Sends what the socket takes and leaves the rest in `from` for the next POLLOUT. False means
    // that the other side is gone.
    static bool writeFrom(int fd, QByteArray &from)
    {
        while (!from.isEmpty()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error; the signal would by
            // default end the whole test.
            const ssize_t put = ::send(fd, from.constData(), size_t(from.size()), MSG_NOSIGNAL);
            if (put > 0) {
                from.remove(0, int(put));
                continue;
            }
            if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return true;
            if (put < 0 && errno == EINTR)
                continue;
            return false;
        }
        return true;
    }

    // Runs with the mutex held. The fault is disarmed first, so that process() below cannot strike
    // again on the bytes it takes up.
    void releaseAll()
    {
        armed.reset();
        // A scheduler that is to be killed stays stopped until then: going on, it could still
        // take the page.
        if (schedulerStopped && schedulerPid > 0 && !killAt) {
            ::kill(pid_t(schedulerPid), SIGCONT);
            schedulerStopped = false;
        }
        for (Connection &c : connections) {
            if (c.closed)
                continue;
            c.stalled = false;
            c.reading = true;
            // Before process(), or the bytes still unparsed would overtake those held back.
            approveHeld(c);
            process(c);
        }
    }

    // Each round has two parts under the mutex, housekeeping before the poll and the traffic after
    // it. The wait between them is unlocked, so that callers can arm, ask and read the log.
    void run()
    {
        std::vector<pollfd> fds;
        std::vector<Connection *> owners;
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (quit)
                    break;
                if (releaseAsked) {
                    releaseAsked = false;
                    releaseAll();
                }
                if (killAt && Clock::now() >= *killAt) {
                    killAt.reset();
                    if (schedulerPid > 0)
                        ::kill(pid_t(schedulerPid), SIGKILL);
                    schedulerStopped = false;
                    operations << QStringLiteral("** the scheduler killed");
                }
                // Closed entries are erased only here, before the pointers for this round are
                // gathered. The list keeps the other entries where they are, so the pointers last
                // through the poll and any accept().
                for (auto it = connections.begin(); it != connections.end();) {
                    Connection &c = *it;
                    // Once one side is gone and what it left has gone on, the other goes too.
                    if (!c.closed && !c.stalled && ((c.clientGone && c.toUpstream.isEmpty())
                                                    || (c.upstreamGone && c.toClient.isEmpty())))
                        close(c);
                    it = c.closed ? connections.erase(it) : std::next(it);
                }
                // Places 0 and 1 are the listener and the pipe. From 2 on each connection has two
                // places, client then scheduler, and owners runs in step with them.
                fds.assign({pollfd{listener, POLLIN, 0}, pollfd{wake[0], POLLIN, 0}});
                owners.assign(2, nullptr);
                for (Connection &c : connections) {
                    short toClient = 0, toUpstream = 0;
                    if (!c.stalled) {
                        // Stops taking from the client while a mebibyte or more waits for the
                        // scheduler, so that a slow or stopped one does not make the buffer grow
                        // without end.
                        if (c.reading && !c.clientGone && c.toUpstream.size() < (1 << 20))
                            toClient |= POLLIN;
                        if (!c.toClient.isEmpty())
                            toClient |= POLLOUT;
                        if (c.upstream >= 0 && !c.upstreamGone)
                            toUpstream |= POLLIN;
                        if (c.upstream >= 0 && !c.toUpstream.isEmpty())
                            toUpstream |= POLLOUT;
                    }
                    // A side that is not listened to is still watched for hanging up, once.
                    fds.push_back({c.clientGone ? -1 : c.client, toClient, 0});
                    fds.push_back({c.upstream < 0 || c.upstreamGone ? -1 : c.upstream, toUpstream, 0});
                    owners.push_back(&c);
                    owners.push_back(&c);
                }
            }
            ::poll(fds.data(), nfds_t(fds.size()), 50);

            std::lock_guard lock(mutex);
            if (fds[1].revents & POLLIN) {
                char drain[64];
                while (::read(wake[0], drain, sizeof drain) > 0) {
                }
            }
            if (fds[0].revents & POLLIN)
                accept();
            // The bound is the size of fds, so a connection just accepted waits for the next
            // round, having no place here yet.
            for (std::size_t i = 2; i < fds.size(); i += 2) {
                Connection &c = *owners[i];
                if (c.closed)
                    continue;
                const pollfd &client = fds[i];
                const pollfd &upstream = fds[i + 1];
                if (client.fd >= 0) {
                    if (client.revents & POLLIN) {
                        if (!readInto(c.client, c.unparsed))
                            c.clientGone = true;
                        // Also after the client has ended its stream: what it sent before that
                        // still has to be looked at and let on.
                        process(c);
                    } else if (client.revents & (POLLHUP | POLLERR)) {
                        c.clientGone = true;
                    }
                    if (!c.closed && (client.revents & POLLOUT) && !writeFrom(c.client, c.toClient))
                        c.clientGone = true;
                }
                if (c.closed)
                    continue;
                if (upstream.fd >= 0) {
                    if (upstream.revents & POLLIN) {
                        if (!readInto(c.upstream, c.toClient))
                            c.upstreamGone = true;
                    } else if (upstream.revents & (POLLHUP | POLLERR)) {
                        c.upstreamGone = true;
                    }
                    if ((upstream.revents & POLLOUT) && !writeFrom(c.upstream, c.toUpstream))
                        c.upstreamGone = true;
                }
            }
        }
        for (Connection &c : connections)
            close(c);
        connections.clear();
    }
};

FaultyPrintService::FaultyPrintService(QString schedulerSocket) : m_state(std::make_unique<State>())
{
    m_state->schedulerSocket = std::move(schedulerSocket);
}

// The release wakes a stopped scheduler that is not due to be killed. The thread is joined before
// the descriptors are closed, as it uses them until it ends.
FaultyPrintService::~FaultyPrintService()
{
    if (m_state->thread.joinable()) {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->quit = true;
            m_state->releaseAll();
        }
        m_state->poke();
        m_state->thread.join();
    }
    for (int fd : {m_state->listener, m_state->wake[0], m_state->wake[1]})
        if (fd >= 0)
            ::close(fd);
    // m_socket is set only once start() has got everything it needs, so the file is not removed
    // here after a failed start.
    if (!m_socket.isEmpty())
        QFile::remove(m_socket);
}

// Returns an empty string when the service is listening, otherwise what went wrong.
QString FaultyPrintService::start(const QString &socket)
{
    sockaddr_un address;
    if (!fillAddress(address, socket))
        return QStringLiteral("the path is too long for a socket: ") + socket;
    // A socket file left by an earlier run would make bind() fail, even with nobody listening.
    QFile::remove(socket);
    State &s = *m_state;
    s.listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s.listener < 0 || ::bind(s.listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(s.listener, 64) != 0)
        return QStringLiteral("cannot listen at %1: %2").arg(socket, QString::fromLocal8Bit(strerror(errno)));
    setNonBlocking(s.listener);
    if (::pipe(s.wake) != 0)
        return QStringLiteral("no pipe");
    setNonBlocking(s.wake[0]);
    setNonBlocking(s.wake[1]);
    m_socket = socket;
    // Started last, when the listener and the pipe are ready. The reference to State holds because
    // the destructor joins the thread first.
    s.thread = std::thread([&s] { s.run(); });
    return {};
}

// Replaces a fault armed before and starts a new record: the log, the strike and its time all
// count from here. The pid is the process that the scheduler faults signal.
void FaultyPrintService::arm(const Plan &plan, qint64 schedulerPid)
{
    std::lock_guard lock(m_state->mutex);
    m_state->armed = plan;
    m_state->schedulerPid = schedulerPid;
    m_state->armedAt = Clock::now();
    m_state->hasStruck = false;
    m_state->struckAfter = -1;
    m_state->operations.clear();
    m_state->operations << QStringLiteral("** armed: %1, %2").arg(toString(plan.step), toString(plan.fault));
}

bool FaultyPrintService::struck() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->hasStruck;
}

// Milliseconds from arm() to the strike, or -1 as long as none has come.
qint64 FaultyPrintService::struckAfterMs() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->struckAfter;
}

// Only asks: the thread does the release in its next round, so it may not be done when this
// returns. The poke comes after the unlocking, so the thread does not wake just to wait for the
// mutex.
void FaultyPrintService::release()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->releaseAsked = true;
    }
    m_state->poke();
}

// May for a moment still count a connection that is closed but not yet erased by run().
int FaultyPrintService::openConnections() const
{
    std::lock_guard lock(m_state->mutex);
    return int(m_state->connections.size());
}

// A copy made under the mutex, which the thread's later entries do not change.
QStringList FaultyPrintService::operations() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->operations;
}

// These words go into the log, as in "** armed: page data, stall", so a test that compares log
// lines depends on them.
QString toString(FaultyPrintService::Step step)
{
    switch (step) {
    case Step::Connection: return QStringLiteral("connection");
    case Step::LookUp: return QStringLiteral("look-up");
    case Step::JobCreation: return QStringLiteral("job creation");
    case Step::PageData: return QStringLiteral("page data");
    case Step::Finish: return QStringLiteral("finish");
    }
    return {};
}

QString toString(FaultyPrintService::Fault fault)
{
    switch (fault) {
    case Fault::Stall: return QStringLiteral("stall");
    case Fault::Close: return QStringLiteral("close");
    case Fault::StopReading: return QStringLiteral("stop reading");
    case Fault::StopScheduler: return QStringLiteral("scheduler stopped");
    case Fault::KillScheduler: return QStringLiteral("scheduler stopped and killed");
    }
    return {};
}

} // namespace support
