// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillWorkingWindow.h"

#include "DrillVariant.h"
#include "DrillWindow.h"

#include "platform/ActivationWatch.h"
#include "shell/FrmInizio.h"
#include "shell/Session.h"

#include <QPointer>
#include <QTimer>

namespace drill {

namespace {

// Lets the start window drive the drill window through the WorkingWindow interface, and keeps the
// records the window uses by reference alive while windows come and go. Both applyMode and open
// pass through ensureLoaded first, so either may be called first and both work on the same window.
// The results view is built later, by the first call that reaches withResults with a factory
// present.
class DrillWorkingWindow final : public shell::WorkingWindow
{
public:
    DrillWorkingWindow(shell::Session &session, ResultsViewFactory results)
        : m_session(session), m_variant(drillVariant(session.variant().program)), m_makeResults(std::move(results))
    {
    }

    ~DrillWorkingWindow() override
    {
        // The window points into the records: it goes first.
        delete m_window.data();
    }

    void applyMode(int modeIndex) override
    {
        ensureLoaded();
        m_window->setInstruction(m_session.variant().modes.at(std::size_t(modeIndex)).instruction);
        m_window->applyTheme(modeIndex);
    }

    void open() override
    {
        ensureLoaded();
        m_window->setHandBack(m_session.startWindow());
        platform::ActivationWatch::openFromProgram(m_window);
        if (!m_fontsAsked) {
            // Once the window is up: the pupil is reading it, not typing yet.
            m_fontsAsked = true;
            // The window is the timer's context object, so Qt drops the call if the window is
            // destroyed within the 500 ms. The flag belongs to this object, so a rebuilt window
            // starts no second timer.
            QTimer::singleShot(resultsFontsAfterMs, m_window, [this] { withResults(&ResultsView::loadFonts); });
        }
    }

    QWidget *window() const override { return m_window.data(); }

    DrillRecords &records() { return m_records; }

private:
    void ensureLoaded()
    {
        // QPointer turns null when the window is deleted elsewhere; the next call then builds a
        // new one over the same records.
        if (m_window)
            return;
        m_window = new DrillWindow(m_session, m_variant, m_records, m_current,
                                   [this] { withResults(&ResultsView::open); });
    }

    void withResults(void (ResultsView::*step)())
    {
        if (!m_results && m_makeResults)
            m_results = m_makeResults(m_session, m_records);
        if (m_results)
            (m_results.get()->*step)();
    }

    shell::Session &m_session;
    const DrillVariant &m_variant;
    ResultsViewFactory m_makeResults;
    // Declared before m_results: members are destroyed in reverse order, so the results view goes
    // before the records it was given.
    DrillRecords m_records;
    CurrentOperation m_current;
    QPointer<DrillWindow> m_window;
    std::unique_ptr<ResultsView> m_results;
    bool m_fontsAsked = false;
};

} // namespace

std::unique_ptr<shell::WorkingWindow> makeDrillWindow(shell::Session &session, ResultsViewFactory results)
{
    return std::make_unique<DrillWorkingWindow>(session, std::move(results));
}

} // namespace drill
