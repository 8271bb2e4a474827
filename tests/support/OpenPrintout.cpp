// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenPrintout.h"

#include "SeriesFixture.h"
#include "StandInWindow.h"

#include "results/ResultsWindow.h"
#include "shell/FrmInizio.h"
#include "worksheet/WorksheetWorkingWindow.h"

#include <QApplication>
#include <QTest>

namespace support {

namespace {

// Takes a printout's window to the point where a test can press its print button: a worksheet is
// reached by clicking through the start window, a results page by building its view directly.
// `window` and `print` are guarded pointers and stay null when the lookup fails, so a test has to
// check them before use.
shell::WorkingWindowFactory windowsFor(OpenPrintout::Page page)
{
    if (page == OpenPrintout::Page::Results)
        return makeStandInWindow;
    return worksheet::makeWorksheetWindow;
}

} // namespace

OpenPrintout::OpenPrintout(shell::Program program, Page page, platform::Platform &platform)
    : program(program), records(results::testing::fixtureSeries(40)), session(shell::variant(program), platform, windowsFor(page))
{
    if (page == Page::Results) {
        view = results::makeResultsView(session, records);
        view->open();
        window = view->window();
        print = window->findChild<QAbstractButton *>(QStringLiteral("cmdStampaS"));
        return;
    }
    session.start();
    (void)QTest::qWaitForWindowExposed(session.startWindow());
    QTest::mouseClick(session.startWindow()->findChild<QAbstractButton *>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    // Lets what the click has queued run before the session is asked for its working window.
    QApplication::processEvents();
    window = session.working().window();
    if (!window)
        return;
    const bool pupils = page == Page::Pupils;
    if (auto *show = window->findChild<QAbstractButton *>(pupils ? QStringLiteral("CmdSchedaAlunni")
                                                                 : QStringLiteral("CmdSchedaDocenti")))
        QTest::mouseClick(show, Qt::LeftButton);
    print = window->findChild<QAbstractButton *>(pupils ? QStringLiteral("CmdStampaAlunni")
                                                        : QStringLiteral("CmdStampaDocenti"));
}

OpenPrintout::~OpenPrintout()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    // The view goes while the session it was built on still exists.
    view.reset();
    QApplication::processEvents();
    // processEvents() leaves deferred deletions waiting when no event loop runs, so they are sent
    // by hand; otherwise a closed window could live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString OpenPrintout::title() const
{
    return shell::variant(program).productName;
}

} // namespace support
