#include "WarmUp.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

namespace {

template<typename Work>
std::thread startThread(Work work)
{
    try {
        return std::thread(std::move(work));
    } catch (const std::system_error &) {
        // No thread to be had: the toolkit does the work itself, a little later.
        return std::thread();
    }
}

// A bus to connect to; without one, connecting forks a launcher that starts one.
bool sessionBusRunning()
{
    if (const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat socket = {};
    return runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &socket) == 0 &&
           S_ISSOCK(socket.st_mode);
}

} // namespace

WarmUp::WarmUp()
{
    // The toolkit takes the first thread that asks for its thread data as the main one; that must
    // be this one, not a warm-up's.
    QThread::currentThread();
    m_fontConfiguration = startThread([] { FcInit(); });
    if (sessionBusRunning())
        m_sessionBus = startThread([] { QDBusConnection::sessionBus(); });
}

WarmUp::~WarmUp()
{
    finish();
}

void WarmUp::applicationReady()
{
    if (m_fontList.joinable())
        return;
    if (!m_sessionBus.joinable()) {
        // With no bus running, the screen-reader bridge forks a launcher. A child forked while
        // another thread allocates can hang under some allocators (the sanitizers' do), so the
        // bridge is made here, while no thread of ours is working, rather than at the first label.
        if (m_fontConfiguration.joinable())
            m_fontConfiguration.join();
        QAccessible::isActive();
    }
    // Listing the fonts before the configuration is read would read it a second time.
    m_fontList = startThread([configuration = &m_fontConfiguration] {
        if (configuration->joinable())
            configuration->join();
        QFontDatabase::families();
        // The first text measured, the menu bar's, looks up the default font's fallbacks, which
        // the font database shares between threads.
        QFontMetrics(QFont()).height();
    });
}

void WarmUp::finish()
{
    // The font list's thread may have joined the configuration's: it goes first.
    for (std::thread *thread : {&m_fontList, &m_fontConfiguration, &m_sessionBus})
        if (thread->joinable())
            thread->join();
}

} // namespace platform
