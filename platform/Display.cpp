// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display.h"

#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// Holds back Qt's messages between the constructor and destructor of DisplayNeeded. A fatal one
// ends the process at once; the others wait in a list at file scope, guarded by the mutex, and are
// replayed in order of arrival once the earlier handler is back.
struct Held
{
    QtMsgType type;
    QString text;
    QByteArray file, function, category;
    int line;
};

QMutex mutex;
QtMessageHandler previous = nullptr;
QByteArray programName;
std::vector<Held> held;

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Only the platform's failing to start is fatal while the application object is made.
        std::fprintf(stderr,
                     "%s: questo programma ha bisogno di una sessione grafica, e non ne trova nessuna: "
                     "avviarlo dal desktop.\n",
                     programName.constData());
        // _Exit runs no destructors or exit handlers and need not flush streams.
        std::fflush(stderr);
        std::_Exit(1);
    }
    QMutexLocker lock(&mutex);
    held.push_back({type, text, context.file, context.function, context.category, context.line});
}

// constData() of a null QByteArray points to an empty string, so a null context field must be
// turned back into a null pointer.
const char *orNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

} // namespace

DisplayNeeded::DisplayNeeded(const QString &program)
{
    programName = program.toLocal8Bit();
    previous = qInstallMessageHandler(holdOrEnd);
}

DisplayNeeded::~DisplayNeeded()
{
    // qt_message_output goes through the installed handler, so a replay before this line would be
    // held again.
    qInstallMessageHandler(previous);
    std::vector<Held> passed;
    {
        QMutexLocker lock(&mutex);
        passed.swap(held);
    }
    for (const Held &h : passed)
        qt_message_output(h.type, QMessageLogContext(orNull(h.file), h.line, orNull(h.function), orNull(h.category)),
                          h.text);
}

} // namespace platform
