// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace platform {

// The font configuration (some sixty XML files) read on a thread of its own while the toolkit
// starts, so that the first text measured finds it ready. Only where Qt reads its fonts through
// fontconfig; elsewhere it does nothing.
class WarmUp
{
public:
    WarmUp();
    ~WarmUp();
    WarmUp(const WarmUp &) = delete;
    WarmUp &operator=(const WarmUp &) = delete;

    // Once the application object exists, before the first window.
    void applicationReady();

    // Waits until it is done; before the application object goes.
    void finish();

private:
    std::thread m_fontConfiguration;
};

} // namespace platform
