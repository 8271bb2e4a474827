// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

namespace support {

// Starts an X server on a display number of its own and returns ":N" once it takes
// connections, or an empty string after a few tries. The number is drawn at random far from the
// low ones that -displayfd hands out in turn: a number freed a moment ago by a server still
// closing could be taken while that server took away the new one's socket, and the test's
// clients then lost their display. `start` starts the server with the arguments it is given
// (the display first) and keeps the process; `stop` ends one that did not come up.
QString startXDisplay(const std::function<QProcess *(const QStringList &)> &start,
                      const std::function<void(QProcess *)> &stop, const QStringList &serverArguments);

} // namespace support
