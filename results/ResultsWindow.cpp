// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsWindow.h"

#include "FrmStampa.h"

#include "platform/ActivationWatch.h"
#include "shell/Session.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>

namespace results {

namespace {

// Delays building the results window until the first open(), then brings the same window forward
// on later calls. window() reports the current window, or null while none exists, and never
// creates one. The session and the records are held by reference, so both must outlive this
// object.
class LoadedOnDemand final : public drill::ResultsView
{
public:
    LoadedOnDemand(shell::Session &session, drill::DrillRecords &records) : m_session(session), m_records(records) {}

    // The QPointer turns null if Qt destroys the window first, so nothing is deleted twice.
    ~LoadedOnDemand() override { delete m_window.data(); }

    void open() override
    {
        // Also true after the window has been destroyed: a new one is then built.
        if (!m_window)
            m_window = new FrmStampa(m_session, m_records, windowBeneath());
        platform::bringForward(m_window);
    }

    void loadFonts() override
    {
        if (!m_fonts.isEmpty())
            return;
        m_fonts = FrmStampa::fonts();
        // Asking for the height makes Qt load the font now, not at the first painting.
        for (const QFont &font : std::as_const(m_fonts))
            QFontMetrics(font).height();
    }

    QWidget *window() const override { return m_window.data(); }

private:
    // The drill window, which opens this one; whatever was active if it has none loaded.
    QWidget *windowBeneath() const
    {
        if (QWidget *drill = m_session.working().window())
            return drill;
        return QApplication::activeWindow();
    }

    shell::Session &m_session;
    drill::DrillRecords &m_records;
    QPointer<FrmStampa> m_window;
    QList<QFont> m_fonts; // held, so that Qt keeps them loaded
};

} // namespace

std::unique_ptr<drill::ResultsView> makeResultsView(shell::Session &session, drill::DrillRecords &records)
{
    return std::make_unique<LoadedOnDemand>(session, records);
}

} // namespace results
