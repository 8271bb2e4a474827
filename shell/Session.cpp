// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include "FrmInizio.h"
#include "FrmSfondo.h"

namespace shell {

Session::Session(const ProgramVariant &variant, platform::Platform &platform, const WorkingWindowFactory &factory)
    : m_variant(variant), m_platform(platform), m_working(factory(*this))
{
}

Session::~Session()
{
    // Windows still open at the end of a run (in tests) go before the state they point into.
    if (m_working && m_working->window())
        delete m_working->window();
    delete m_startWindow.data();
    delete m_background.data();
}

void Session::start()
{
    m_background = new FrmSfondo(*this);
    m_background->load();
}

FrmSfondo *Session::background() const
{
    return m_background.data();
}

FrmInizio *Session::startWindow() const
{
    return m_startWindow.data();
}

void Session::setStartWindow(FrmInizio *window)
{
    m_startWindow = window;
}

} // namespace shell
