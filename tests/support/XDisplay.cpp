// SPDX-License-Identifier: GPL-3.0-or-later
#include "XDisplay.h"
#include "Waiting.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace support {

namespace {

// Finds a display number by trial: startXDisplay() draws one, passes over it when a lock or socket
// file exists, starts a server through the caller's function and polls takesConnections() until a
// connection succeeds. Five numbers are drawn at most, those passed over included.
bool takesConnections(const QString &path)
{
    const QByteArray name = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills the whole array is refused too, which leaves room for the closing zero
    // that the zeroed struct supplies.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

} // namespace

QString startXDisplay(const std::function<QProcess *(const QStringList &)> &start,
                      const std::function<void(QProcess *)> &stop, const QStringList &serverArguments)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        // bounded() stays below its argument, so the numbers run from 200 to 30199.
        const int number = 200 + int(QRandomGenerator::global()->bounded(30000));
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) || QFileInfo::exists(socket))
            continue;
        QProcess *server = start(QStringList{QStringLiteral(":%1").arg(number)} + serverArguments);
        if (!server)
            return {};
        // Ready once its socket takes a connection; a number already taken ends the server.
        const QDeadlineTimer deadline(scaledMs(20000));
        while (!deadline.hasExpired() && server->state() != QProcess::NotRunning) {
            if (takesConnections(socket))
                return QStringLiteral(":%1").arg(number);
            // Serves as the pause between tries and also lets QProcess notice the server's end
            // without an event loop.
            server->waitForFinished(50);
        }
        // Reached for a server that has already ended as well, so `stop` must cope with one.
        stop(server);
    }
    return {};
}

} // namespace support
