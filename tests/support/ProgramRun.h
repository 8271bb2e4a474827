// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One program run as a pupil or a teacher meets it, on fake platform seams: the background, the
// start window and the working window it opens, found by their controls' names.

#include "Fakes.h"
#include "MachinePrinter.h"

#include "drill/Records.h"
#include "drill/ResultsView.h"
#include "shell/FrmInizio.h"
#include "shell/Program.h"
#include "shell/Session.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <vector>

namespace drill {
class DrillWindow;
}
namespace worksheet {
class WorksheetWindow;
}

namespace support {

// The working windows that the start window opens.
enum class Working {
    Program,         // the family's own, as the program assembles them
    RecordedResults, // the drill window, with a results window that only records that it opened
    StandIn,         // a plain window of the working window's name, title and size
};

struct RunOptions
{
    Working windows = Working::Program;
    // The background shown, and the start window active over it.
    bool started = true;
    // Seams in place of the fakes.
    platform::testing::Swaps swaps;
    // Fakes of the test's own, in place of the run's.
    platform::testing::FakePlatform *fakes = nullptr;

    RunOptions &standIn()
    {
        windows = Working::StandIn;
        return *this;
    }
    RunOptions &recordedResults()
    {
        windows = Working::RecordedResults;
        return *this;
    }
    RunOptions &notStarted()
    {
        started = false;
        return *this;
    }
    template <typename Seam> RunOptions &use(Seam &seam)
    {
        swaps.use(seam);
        return *this;
    }
    // The machine's printer, and the fakes that go with it.
    RunOptions &printingOn(MachinePrinter &machine)
    {
        fakes = &machine.fake;
        swaps.printers = machine.printers.get();
        return *this;
    }
};

class ProgramRun
{
public:
    explicit ProgramRun(shell::Program program, RunOptions options = {});
    // Closes every window opened since the run was made and deletes what closing leaves behind.
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    const shell::ProgramVariant &variant() const { return session.variant(); }
    shell::FrmInizio *start() const { return session.startWindow(); }
    QWidget *working() const;
    drill::DrillWindow *drillWindow() const;
    worksheet::WorksheetWindow *worksheetWindow() const;
    // A control of the working window, or the window itself by its name.
    template <typename T = QWidget> T *control(const QString &name) const
    {
        QWidget *w = working();
        if (!w)
            return nullptr;
        if (w->objectName() == name)
            return qobject_cast<T *>(w);
        return w->findChild<T *>(name);
    }
    QPushButton *button(const QString &name) const { return control<QPushButton>(name); }
    QLabel *label(const QString &name) const { return control<QLabel>(name); }
    // A control of the start window.
    template <typename T = QWidget> T *inStart(const QString &name) const
    {
        return start() ? start()->findChild<T *>(name) : nullptr;
    }
    // A control of the loaded results window.
    template <typename T = QWidget> T *inResults(const QString &name) const
    {
        QWidget *w = resultsWindow();
        return w ? w->findChild<T *>(name) : nullptr;
    }
    QLineEdit *answerBox() const;
    QPushButton *viewButton() const;
    const drill::DrillRecords &drillRecords() const;
    QString logLine(int slot) const;

    // The mode (left as it is when negative) and a range button of the start window, as a
    // person chooses them: the working window once it is active, or null.
    QWidget *pressRange(int button = 1, int mode = -1);
    template <typename W> W *pressRange(int button = 1, int mode = -1) { return qobject_cast<W *>(pressRange(button, mode)); }
    // Makes another window active (the start window when none is named), then the working window again.
    bool leaveAndComeBack(QWidget *other = nullptr);
    // The working window from the first range button and, in a drill program, the results window
    // from the view button: every window of the program open at once.
    bool openAll();
    std::vector<QWidget *> windows() const;

    // The results window of `series` as the drill window opens it (made, not shown), over the
    // working window; the run keeps the series, which the window reads.
    drill::ResultsView &resultsOf(drill::DrillRecords series);
    // The working window opened and active, then the results window over it.
    QWidget *openResultsOverWorking();
    // The results window that is loaded: the one of resultsOf, the recorded one or the program's own.
    QWidget *resultsWindow() const;

private:
    // Before the session, whose windows are handed them.
    std::unique_ptr<platform::testing::FakePlatform> m_ownFakes;
    QPointer<QWidget> m_recordedResults; // the stand-in that recorded results opened
    QPointer<QWidget> m_programResults;  // the program's own, opened by openAll
    QList<QPointer<QWidget>> m_windowsBefore; // the test's own, left open

public:
    platform::testing::FakePlatform &fakes; // the run's own, or the test's
    platform::Platform platform;
    // With recorded results: the times they were opened and their fonts loaded.
    int resultsOpened = 0;
    int resultsFontLoads = 0;
    shell::Session session;
    drill::DrillRecords records; // what resultsOf shows
    std::unique_ptr<drill::ResultsView> results;
};

// The programs, in the order of the variant tables, all of them or one family's.
std::vector<shell::Program> allPrograms();
std::vector<shell::Program> programsOf(shell::Family family);

// Runs the posted deletions, as the event loop would after a window closed.
void flushDeletes();

} // namespace support
