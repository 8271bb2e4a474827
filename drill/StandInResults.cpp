#include "DrillWorkingWindow.h"

#include "platform/Form.h"
#include "shell/Session.h"

#include <QCloseEvent>
#include <QPointer>

namespace drill {

namespace {

// Closing hands the activation back to the drill window while this window still has it, so
// the drill window sees it come from one of the program's own windows and starts a new series.
class StandInWindow final : public platform::Form
{
public:
    StandInWindow(const QString &name, QWidget *returnTo) : platform::Form(name), m_returnTo(returnTo) {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (m_returnTo && m_returnTo->isVisible()) {
            m_returnTo->raise();
            m_returnTo->activateWindow();
        }
        platform::Form::closeEvent(event);
    }

private:
    QPointer<QWidget> m_returnTo;
};

class StandInResultsView final : public ResultsView
{
public:
    explicit StandInResultsView(shell::Session &session) : m_session(session) {}
    ~StandInResultsView() override { delete m_window.data(); }

    void open() override
    {
        if (!m_window) {
            m_window = new StandInWindow(m_session.variant().drill.resultsWindow, m_session.working().window());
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
