// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetWorkingWindow.h"

#include "WorksheetWindow.h"

#include "platform/ActivationWatch.h"
#include "shell/FrmInizio.h"
#include "shell/Session.h"

#include <QPointer>

namespace worksheet {

namespace {

class WorksheetWorkingWindow final : public shell::WorkingWindow
{
public:
    explicit WorksheetWorkingWindow(shell::Session &session) : m_session(session) {}

    ~WorksheetWorkingWindow() override { delete m_window.data(); }

    // The mode reaches the sheet through the settings, when a worksheet starts.
    void applyMode(int) override {}

    void open() override
    {
        // Builds a window on the first call or once the last one was destroyed; one still alive is
        // reused with its sheet.
        if (!m_window)
            m_window = new WorksheetWindow(m_session);
        // Set on every open, so a reused window also gets the session's current start window.
        m_window->setHandBack(m_session.startWindow());
        platform::ActivationWatch::openFromProgram(m_window);
    }

    QWidget *window() const override { return m_window.data(); }

private:
    shell::Session &m_session;
    // Turns null by itself when the window is destroyed elsewhere, so open() can build another and
    // the destructor never deletes twice.
    QPointer<WorksheetWindow> m_window;
};

} // namespace

std::unique_ptr<shell::WorkingWindow> makeWorksheetWindow(shell::Session &session)
{
    return std::make_unique<WorksheetWorkingWindow>(session);
}

} // namespace worksheet
