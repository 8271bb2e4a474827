#include "WarmUp.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThread>

#include <fontconfig/fontconfig.h>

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

} // namespace

WarmUp::WarmUp()
{
    // The toolkit takes the first thread that asks for its thread data as the main one; that must
    // be this one, not a warm-up's.
    QThread::currentThread();
    m_fontConfiguration = startThread([] { FcInit(); });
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
