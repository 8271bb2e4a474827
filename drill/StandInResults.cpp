#include "DrillWorkingWindow.h"

#include "platform/Form.h"
#include "shell/Session.h"

#include <QPointer>

namespace drill {

namespace {

class StandInResultsView final : public ResultsView
{
public:
    explicit StandInResultsView(shell::Session &session) : m_session(session) {}
    ~StandInResultsView() override { delete m_window.data(); }

    void open() override
    {
        if (!m_window) {
            m_window = new platform::Form(m_session.variant().drill.resultsWindow);
            m_window->setWindowTitle(QStringLiteral("STAMPA DELLE OPERAZIONI"));
            m_window->setBorder(platform::Border::FixedSingle);
            m_window->setClientTwips(11880, 8310);
        }
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }

    QWidget *window() const override { return m_window.data(); }

private:
    shell::Session &m_session;
    QPointer<platform::Form> m_window;
};

} // namespace

std::unique_ptr<ResultsView> makeStandInResultsView(shell::Session &session, DrillRecords &)
{
    return std::make_unique<StandInResultsView>(session);
}

} // namespace drill
