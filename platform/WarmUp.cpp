// SPDX-License-Identifier: GPL-3.0-or-later
#include "WarmUp.h"

#ifdef PLATFORM_HAVE_FONTCONFIG
#include <QAccessible>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <system_error>
#endif

namespace platform {

#ifdef PLATFORM_HAVE_FONTCONFIG

namespace {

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
    // be this one, not the warm-up's.
    QThread::currentThread();
    try {
        m_fontConfiguration = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: the toolkit reads the configuration itself, a little later.
    }
}

void WarmUp::applicationReady()
{
    if (sessionBusRunning())
        return;
    // With no bus running, the screen-reader bridge forks a launcher. A child forked while
    // another thread allocates can hang under some allocators (the sanitizers' do), so the
    // bridge is made here, once the configuration is read, rather than at the first label.
    finish();
    QAccessible::isActive();
}

void WarmUp::finish()
{
    if (m_fontConfiguration.joinable())
        m_fontConfiguration.join();
}

#else

WarmUp::WarmUp() = default;
void WarmUp::applicationReady() {}
void WarmUp::finish() {}

#endif

WarmUp::~WarmUp()
{
    finish();
}

} // namespace platform
