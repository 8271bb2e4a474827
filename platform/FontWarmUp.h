#pragma once

#include <thread>

namespace platform {

// Reads the system's font configuration on a thread of its own while the toolkit starts up.
// Reading it takes about as long as the rest of a bare window's start (the configuration is some
// sixty XML files), and the first text of the start window waits for it. The font library loads
// its configuration once and safely from any thread; the toolkit later finds it loaded.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Waits until the configuration is read; call before the first window is built.
    void finish();

private:
    std::thread m_thread;
};

} // namespace platform
