#pragma once

#include <thread>

namespace platform {

// Work that the toolkit would otherwise do on the main thread while the pupil waits for the start
// window, done early on threads of their own. Each step is safe from any thread, and the toolkit
// later finds its result ready; nothing needs to wait for them but the end of the program.
class WarmUp
{
public:
    // Before the application object: reads the font configuration (some sixty XML files) and
    // connects to the session bus, if one is running, which the screen-reader bridge asks for at
    // the first label.
    WarmUp();
    ~WarmUp();
    WarmUp(const WarmUp &) = delete;
    WarmUp &operator=(const WarmUp &) = delete;

    // Once the application object exists: lists the installed fonts and finds the default font's
    // fallbacks, which the first text measured asks for, as soon as the configuration is read.
    void applicationReady();

    // Waits until all of it is done; before the application object goes.
    void finish();

private:
    std::thread m_fontConfiguration;
    std::thread m_sessionBus;
    std::thread m_fontList;
};

} // namespace platform
