// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PracticeSettings.h"
#include "ProgramVariant.h"
#include "WorkingWindow.h"

#include "platform/Platform.h"

#include <QPointer>

#include <memory>

namespace shell {

class FrmInizio;
class FrmSfondo;

// One run of one program: its variant row, its platform, the settings that live for the whole
// run, and its windows.
class Session
{
public:
    Session(const ProgramVariant &variant, platform::Platform &platform, const WorkingWindowFactory &factory);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Shows the background, which opens the start window over itself.
    void start();

    const ProgramVariant &variant() const { return m_variant; }
    platform::Platform &platform() { return m_platform; }
    PracticeSettings &settings() { return m_settings; }
    WorkingWindow &working() { return *m_working; }

    FrmSfondo *background() const;
    FrmInizio *startWindow() const;
    void setStartWindow(FrmInizio *window);

private:
    const ProgramVariant &m_variant;
    platform::Platform &m_platform;
    PracticeSettings m_settings;
    std::unique_ptr<WorkingWindow> m_working;
    QPointer<FrmSfondo> m_background;
    QPointer<FrmInizio> m_startWindow;
};

} // namespace shell
