// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every window of one program, open at once on fake seams: the background, the start window,
// the working window after the first range button, and in the drill programs the results
// window opened from the view button.

#include "programs/Assembly.h"
#include "drill/DrillVariant.h"

#include "platform/testing/Fakes.h"
#include "shell/FrmInizio.h"
#include "shell/FrmSfondo.h"
#include "shell/ProgramVariant.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <vector>

namespace accesstest {

inline const std::vector<shell::Program> &allPrograms()
{
    using shell::Program;
    static const std::vector<Program> programs = {
        Program::tallyquad, Program::tallyupdown, Program::tallyup,   Program::tallytimesplit, Program::tallydown,
        Program::tallysplit, Program::tallytimes,  Program::sheetquad, Program::sheetup,        Program::sheetupdown,
        Program::sheettimesplit, Program::sheetdown, Program::sheetsplit, Program::sheettimes};
    return programs;
}

struct ProgramWindows
{
    explicit ProgramWindows(shell::Program program)
        : variant(shell::variant(program)),
          session(variant, fakes.platform,
                  variant.family == shell::Family::Drill ? drillWindows() : worksheetWindows())
    {
        fakes.random.strict = false;
        session.start();
    }

    // Opens the working window (and the results window) as a person does; false if one did not come.
    bool openAll()
    {
        shell::FrmInizio *start = session.startWindow();
        start->activateWindow();
        if (!QTest::qWaitForWindowActive(start))
            return false;
        auto *range = start->findChild<QAbstractButton *>(QStringLiteral("Command1"));
        if (!range)
            return false;
        range->click();
        QWidget *work = session.working().window();
        if (!work || !QTest::qWaitForWindowActive(work))
            return false;
        if (variant.family == shell::Family::Drill) {
            auto *view = work->findChild<QAbstractButton *>(drill::drillVariant(variant.program).viewButtonName);
            if (!view)
                return false;
            view->click();
            results = qobject_cast<QWidget *>(QApplication::activeWindow());
            if (!results || results == work) {
                QTest::qWait(50);
                results = QApplication::activeWindow();
            }
            if (!results || results == work)
                return false;
        }
        return true;
    }

    std::vector<QWidget *> windows()
    {
        std::vector<QWidget *> all = {session.background(), session.startWindow(), session.working().window()};
        if (results)
            all.push_back(results);
        return all;
    }

    platform::testing::FakePlatform fakes;
    const shell::ProgramVariant &variant;
    shell::Session session;
    QPointer<QWidget> results;
};

} // namespace accesstest
