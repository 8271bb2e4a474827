// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/StandInWindow.h"

#include "drill/DrillVariant.h"
#include "shell/Session.h"
#include "worksheet/SheetVariant.h"

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QLabel>
#include <QPointer>

namespace support {

using shell::Family;
using shell::ProgramVariant;
using shell::Session;

namespace {

// Stands in for the working window with a bare form carrying the title and size of the session's
// program. Both applyMode() and open() first go through ensureLoaded(), which builds the form from
// the session's variant at that moment; later calls reuse it while it exists. Until one of them
// has built it, window() returns null.
class StandInWindow final : public shell::WorkingWindow
{
public:
    explicit StandInWindow(Session &session) : m_session(session) {}

    void applyMode(int modeIndex) override
    {
        const ProgramVariant &v = m_session.variant();
        // Label1 is made for the drill family alone, so for another family there is no label to
        // write to, and the form is not built here either.
        if (v.family != Family::Drill)
            return;
        ensureLoaded();
        m_window->findChild<QLabel *>(QStringLiteral("Label1"))->setText(v.modes.at(std::size_t(modeIndex)).instruction);
    }

    void open() override
    {
        ensureLoaded();
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }

    QWidget *window() const override { return m_window.data(); }

private:
    void ensureLoaded()
    {
        // The QPointer turns null when the form is destroyed elsewhere, so the next call builds a
        // new one instead of using a dangling pointer.
        if (m_window)
            return;
        const ProgramVariant &v = m_session.variant();
        const bool drill = v.family == Family::Drill;
        m_window = new platform::Form(drill ? drill::drillVariant(v.program).windowName
                                             : worksheet::sheetVariant(v.program).windowName);
        m_window->setWindowTitle(drill ? drill::drillVariant(v.program).title : worksheet::sheetVariant(v.program).caption);
        m_window->setBorder(platform::Border::FixedSingle);
        m_window->setClientTwips(drill ? 11880 : 11910, drill ? 8310 : 8340);
        if (drill)
            platform::makeLabel(m_window->client(), QStringLiteral("Label1"), QString(), {0, 540, 11955, 555});
    }

    Session &m_session;
    QPointer<platform::Form> m_window;
};

} // namespace

std::unique_ptr<shell::WorkingWindow> makeStandInWindow(Session &session)
{
    return std::make_unique<StandInWindow>(session);
}

} // namespace support
