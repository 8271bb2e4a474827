// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramRun.h"

#include "tests/support/StandInWindow.h"

#include "drill/DrillVariant.h"
#include "drill/DrillWindow.h"
#include "drill/DrillWorkingWindow.h"
#include "platform/ActivationWatch.h"
#include "platform/Form.h"
#include "programs/Assembly.h"
#include "results/ResultsLayout.h"
#include "results/ResultsWindow.h"
#include "shell/FrmInizio.h"
#include "shell/FrmSfondo.h"
#include "worksheet/WorksheetWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace support {

namespace {

// Closing hands the activation back to the drill window, as the results window does.
class ResultsStandIn final : public platform::Form
{
public:
    explicit ResultsStandIn(QWidget *returnTo) : platform::Form(QStringLiteral("FrmStampa")), m_returnTo(returnTo)
    {
        setClientTwips(6000, 4000);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The drill window comes forward before the base class handles the event, while this
        // window is still open. The QPointer is null if the drill window has been deleted.
        if (m_returnTo && m_returnTo->isVisible())
            platform::bringForward(m_returnTo);
        platform::Form::closeEvent(event);
    }

private:
    QPointer<QWidget> m_returnTo;
};

// Takes the place of the real results view and records how it is used. The counters and the shown
// pointer are references to the test run's own members, so the run can read them at any time and
// they have to outlive this object.
class RecordedResults final : public drill::ResultsView
{
public:
    RecordedResults(shell::Session &session, int &opens, int &fontLoads, QPointer<QWidget> &shown)
        : m_session(session), m_opens(opens), m_fontLoads(fontLoads), m_shown(shown)
    {
    }
    // The QPointer is null if the window is already gone, and deleting null does nothing.
    ~RecordedResults() override { delete m_window.data(); }

    void open() override
    {
        ++m_opens;
        // The window is kept between calls and made anew only if it has been deleted, so two calls
        // in a row count 2 opens but show one window.
        if (!m_window)
            m_window = new ResultsStandIn(m_session.working().window());
        m_shown = m_window.data();
        platform::bringForward(m_window);
    }
    void loadFonts() override { ++m_fontLoads; }
    QWidget *window() const override { return m_window.data(); }

private:
    shell::Session &m_session;
    int &m_opens;
    int &m_fontLoads;
    QPointer<QWidget> &m_shown;
    QPointer<platform::Form> m_window;
};

// Hidden windows of the same name are passed over; null means none is on screen.
QWidget *visibleTopLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// m_ownFakes has to come before fakes, fakes before platform and platform before session, as each
// is built from the one before it.
ProgramRun::ProgramRun(shell::Program program, RunOptions options)
    : m_ownFakes(options.fakes ? nullptr : std::make_unique<platform::testing::FakePlatform>()),
      fakes(options.fakes ? *options.fakes : *m_ownFakes),
      platform(fakes.with(options.swaps)),
      session(shell::variant(program), platform, [this, windows = options.windows](shell::Session &s) {
          // This choice sits in a lambda that the session receives and that holds `this`, so the
          // run must stay at its address while the session can call it.
          switch (windows) {
          case Working::StandIn:
              return makeStandInWindow(s);
          case Working::RecordedResults:
              return drill::makeDrillWindow(s, [this](shell::Session &s, drill::DrillRecords &) {
                  return std::unique_ptr<drill::ResultsView>(
                      std::make_unique<RecordedResults>(s, resultsOpened, resultsFontLoads, m_recordedResults));
              });
          case Working::Program:
              break;
          }
          return s.variant().family == shell::Family::Drill ? drillWindows()(s) : worksheetWindows()(s);
      })
{
    // Windows that exist at this point are left alone by the destructor; those that appear later
    // are closed by it.
    for (QWidget *w : QApplication::topLevelWidgets())
        m_windowsBefore.append(w);
    if (options.started) {
        session.start();
        (void)QTest::qWaitForWindowActive(start());
    }
}

// Windows are closed while the session and the results view still exist, since their close
// handling may use both. The view goes next, and the flush then carries out postponed deletions,
// so that none reaches into the next test.
ProgramRun::~ProgramRun()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!m_windowsBefore.contains(w))
            w->close();
    QApplication::processEvents();
    results.reset();
    flushDeletes();
}

// The member is const inside a const method, and the cast makes working() callable from these
// accessors.
QWidget *ProgramRun::working() const
{
    return const_cast<shell::Session &>(session).working().window();
}

// Null when the working window is of another class, so callers that do not know the kind of
// program have to test it.
drill::DrillWindow *ProgramRun::drillWindow() const
{
    return qobject_cast<drill::DrillWindow *>(working());
}

worksheet::WorksheetWindow *ProgramRun::worksheetWindow() const
{
    return qobject_cast<worksheet::WorksheetWindow *>(working());
}

QLineEdit *ProgramRun::answerBox() const
{
    return control<QLineEdit>(drill::drillVariant(variant().program).answerBoxName);
}

QPushButton *ProgramRun::viewButton() const
{
    return control<QPushButton>(drill::drillVariant(variant().program).viewButtonName);
}

// Meant for runs whose working window is a DrillWindow, since the pointer is used untested;
// logLine has the same precondition.
const drill::DrillRecords &ProgramRun::drillRecords() const
{
    return drillWindow()->flow().records();
}

QString ProgramRun::logLine(int slot) const
{
    return drillRecords().log.records[std::size_t(slot)];
}

// Takes a user's path: start window in front, mode chosen in Combo1, then a click, where button 1
// means the control "Command1". A negative mode leaves the choice as it is. Null comes back when
// the start window, the button or the activation is missing.
QWidget *ProgramRun::pressRange(int button, int mode)
{
    shell::FrmInizio *startWindow = start();
    if (!startWindow)
        return nullptr;
    startWindow->show();
    startWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(startWindow))
        return nullptr;
    if (mode >= 0)
        startWindow->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(mode);
    auto *range = startWindow->findChild<QPushButton *>(QStringLiteral("Command%1").arg(button));
    if (!range)
        return nullptr;
    QTest::mouseClick(range, Qt::LeftButton);
    QWidget *w = working();
    return w && QTest::qWaitForWindowActive(w) ? w : nullptr;
}

// Without `other` the start window takes the activation. Waiting for it to become active is
// essential: two requests in quick succession could leave the working window active throughout,
// and nothing would have been left.
bool ProgramRun::leaveAndComeBack(QWidget *other)
{
    if (!other)
        other = start();
    other->show();
    other->activateWindow();
    if (!QTest::qWaitForWindowActive(other))
        return false;
    working()->activateWindow();
    return QTest::qWaitForWindowActive(working());
}

// Programs outside the Drill family are done once the working window is active; a drill goes on to
// its results through the view button.
bool ProgramRun::openAll()
{
    QWidget *work = pressRange(1);
    if (!work)
        return false;
    if (variant().family != shell::Family::Drill)
        return true;
    QPushButton *view = viewButton();
    if (!view)
        return false;
    view->click();
    // The program opens this window itself, so it is found by the name in its layout and kept for
    // resultsWindow.
    m_programResults = visibleTopLevel(results::resultsLayout(variant().program).windowName);
    return m_programResults && QTest::qWaitForWindowActive(m_programResults);
}

std::vector<QWidget *> ProgramRun::windows() const
{
    std::vector<QWidget *> all = {session.background(), start(), working()};
    if (QWidget *r = resultsWindow())
        all.push_back(r);
    return all;
}

// The series moves into the run first, because the view is built on that member, which lives on
// after this call.
drill::ResultsView &ProgramRun::resultsOf(drill::DrillRecords series)
{
    records = std::move(series);
    results = results::makeResultsView(session, records);
    return *results;
}

// resultsOf has to come first, as it creates the view used here. The working window is opened
// before the results so that they come up over it.
QWidget *ProgramRun::openResultsOverWorking()
{
    session.working().open();
    (void)QTest::qWaitForWindowActive(working());
    results->open();
    return results->window();
}

QWidget *ProgramRun::resultsWindow() const
{
    if (results)
        return results->window();
    if (m_recordedResults)
        return m_recordedResults.data();
    return m_programResults.data();
}

// Relies on the Program values running from 0 to programCount - 1 without gaps.
std::vector<shell::Program> allPrograms()
{
    std::vector<shell::Program> all;
    for (int i = 0; i < shell::programCount; ++i)
        all.push_back(shell::Program(i));
    return all;
}

std::vector<shell::Program> programsOf(shell::Family family)
{
    std::vector<shell::Program> some;
    for (shell::Program p : allPrograms())
        if (shell::variant(p).family == family)
            some.push_back(p);
    return some;
}

// processEvents alone does not carry out deleteLater requests made outside a running event loop,
// so they are sent explicitly, for all objects. The second call handles what those deletions
// posted.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace support
