// SPDX-License-Identifier: GPL-3.0-or-later
// Every printout of every program, from its real window, with the printer failing at each of its
// calls in turn: one message, the job aborted, nothing of the program's state changed, and the
// next print complete and the same as a print that never failed.

#include "programs/Assembly.h"

#include "drill/DrillWindow.h"
#include "results/ResultsLayout.h"
#include "tests/support/ProgramRun.h"
#include "shell/FrmInizio.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <functional>

using shell::Program;
using support::ProgramRun;

// The data tables below carry a Program as a column, and addColumn and QFETCH need its type known
// to Qt's meta-type system.
Q_DECLARE_METATYPE(Program)

namespace {

const QString printerProblem = QStringLiteral("Problema di stampa nella stampante utilizzata.");

QAbstractButton *button(QWidget *in, const char *name)
{
    return in->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

// Twelve answers, right and wrong, so that the log has lines of both kinds and a total.
void playSomeAnswers(ProgramRun &run)
{
    auto *window = qobject_cast<drill::DrillWindow *>(run.working());
    QVERIFY(window);
    auto *box = window->findChild<QLineEdit *>(drill::drillVariant(run.session.variant().program).answerBoxName);
    QVERIFY(box);
    for (int i = 1; i <= 12; ++i) {
        const int expected = window->flow().current().expectedAnswer;
        // Answers 3, 6, 9 and 12 are given one too high, so the log ends with eight right and four
        // wrong. The expected value is read afresh in each round because the operation has moved
        // on.
        QTest::keyClicks(box, QString::number(i % 3 == 0 ? expected + 1 : expected));
        run.fakes.clock.advance(4);
        QTest::keyClick(box, Qt::Key_Return);
        // The tenth answer closes an exercise, so the eleventh and twelfth fall in the next one.
        if (i % 10 == 0)
            window->nextExercise();
        else
            window->nextOperation();
    }
}

// Finds a window by object name among those on screen. Hidden ones with the same name are passed
// over, and null means none is showing.
QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Pairs each label's name with its text, so two labels that swapped their texts would still make
// the lists differ.
QStringList labelTexts(QWidget *window)
{
    QStringList texts;
    for (QLabel *label : window->findChildren<QLabel *>())
        texts.append(label->objectName() + QLatin1Char('=') + label->text());
    return texts;
}

// Prints once with a good printer and returns its log: the page every later print must match.
QStringList goodPage(ProgramRun &run, QAbstractButton *print)
{
    // The log is emptied first so that what is returned holds this print alone, and the failure
    // set by an earlier round is taken away.
    run.fakes.printers.log.clear();
    run.fakes.printers.failAtCall = 0;
    print->click();
    QApplication::processEvents();
    return run.fakes.printers.log;
}

// Fails the print at each call of the page in turn; returns what went wrong, or empty.
QString failEveryCall(ProgramRun &run, QAbstractButton *print, QWidget *window, const std::function<QString()> &stateNow)
{
    // The result is a string rather than a QVERIFY in here, so the test slot itself does the
    // failing and can show which call was at fault.
    const QStringList page = goodPage(run, print);
    // The loop below runs once per logged call, so an empty page would otherwise pass without a
    // single failure tried.
    if (page.size() < 20)
        return QStringLiteral("a page of only %1 calls").arg(page.size());
    // Taken after the good print, and not refreshed later: neither the failed prints nor the good
    // ones between them may change the state.
    const QString stateBefore = stateNow();
    const QStringList screenBefore = labelTexts(window);
    for (int at = 1; at <= page.size(); ++at) {
        const QString where = QStringLiteral("failing at call %1 (%2): ").arg(at).arg(page.at(at - 1));
        run.fakes.messages.calls.clear();
        run.fakes.printers.log.clear();
        // The printer's call count runs on from print to print, unlike the log, so the target is
        // counted from where it stands. With 50 calls made and at = 3, the failure falls on call
        // 53.
        run.fakes.printers.failAtCall = run.fakes.printers.calls + at;
        print->click();
        QApplication::processEvents();

        const auto &calls = run.fakes.messages.calls;
        // The size is tested first, so calls[0] is read only when there is exactly one message.
        if (calls.size() != 1 || calls[0].text != printerProblem ||
            calls[0].title != run.session.variant().productName || calls[0].buttons != platform::MessageButtons::Ok)
            return where + QStringLiteral("%1 messages, not the one print problem").arg(calls.size());
        // The failing call leaves no entry of its own. With at = 3 the log must be the page's
        // first two calls and then "kill".
        if (run.fakes.printers.log != page.mid(0, at - 1) + QStringList{QStringLiteral("kill")})
            return where + QStringLiteral("the job was not abandoned where it failed: ") +
                   run.fakes.printers.log.mid(std::max<qsizetype>(0, run.fakes.printers.log.size() - 3)).join(QStringLiteral(" | "));
        if (!window->isVisible() || labelTexts(window) != screenBefore)
            return where + QStringLiteral("the window changed");
        if (stateNow() != stateBefore)
            return where + QStringLiteral("the program's state changed");
        // This also clears the failure before the next round. A page of n calls therefore takes 2n
        // + 1 prints: the first good one, then a failed and a good one per call.
        if (goodPage(run, print) != page)
            return where + QStringLiteral("the next print differs from a print that never failed");
    }
    qInfo("the printer failed at each of the page's %d calls in turn", int(page.size()));
    return {};
}

// Flattens the answer log, the exercise times and the progress counter into one string, so a
// single comparison shows a change in any of them.
QString drillState(drill::DrillWindow *window)
{
    const drill::DrillRecords &r = window->flow().records();
    QStringList parts;
    for (const QString &line : r.log.records)
        parts.append(line);
    for (const QString &total : r.log.exerciseTimes)
        parts.append(total);
    parts.append(QString::number(r.progress.progressive));
    return parts.join(QLatin1Char('\n'));
}

} // namespace

// Both tests hand their print button to failEveryCall and differ in how they reach it and in what
// they count as the program's state.
class PrinterFaultsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultsPrintout_data();
    void resultsPrintout();
    void worksheetPrintouts_data();
    void worksheetPrintouts();
};

void PrinterFaultsTest::resultsPrintout_data()
{
    QTest::addColumn<Program>("program");
    for (Program p : support::programsOf(shell::Family::Drill))
            QTest::newRow(qPrintable(shell::variant(p).name)) << p;
}

void PrinterFaultsTest::resultsPrintout()
{
    QFETCH(Program, program);
    ProgramRun run(program);
    QVERIFY(run.pressRange());
    playSomeAnswers(run);
    auto *drillWindow = qobject_cast<drill::DrillWindow *>(run.working());
    // The results open in a window of their own, which is then looked up by name. The drill window
    // stays the source of the records compared.
    drillWindow->view();
    QApplication::processEvents();
    QWidget *results = topLevel(results::resultsLayout(run.session.variant().program).windowName);
    QVERIFY(results);
    QAbstractButton *print = button(results, "cmdStampaS");
    QVERIFY(print);

    // The lambda reads the records anew at each call, so it sees what a failed print may have done
    // to them.
    const QString wrong = failEveryCall(run, print, results, [drillWindow] { return drillState(drillWindow); });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void PrinterFaultsTest::worksheetPrintouts_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<bool>("teachers");
    // Two rows for each worksheet program, since the teachers' and the pupils' sheets have
    // separate buttons.
    for (Program p : support::programsOf(shell::Family::Worksheet))
        for (bool teachers : {false, true})
            QTest::addRow("%s, %s", qPrintable(shell::variant(p).name), teachers ? "teachers" : "pupils") << p << teachers;
}

void PrinterFaultsTest::worksheetPrintouts()
{
    QFETCH(Program, program);
    QFETCH(bool, teachers);
    ProgramRun run(program);
    QVERIFY(run.pressRange());
    QWidget *window = run.working();
    QVERIFY(window);
    // The sheet is opened first, and its print button must then be visible before the faults
    // begin.
    QTest::mouseClick(button(window, teachers ? "CmdSchedaDocenti" : "CmdSchedaAlunni"), Qt::LeftButton);
    QApplication::processEvents();
    QAbstractButton *print = button(window, teachers ? "CmdStampaDocenti" : "CmdStampaAlunni");
    QVERIFY(print && print->isVisible());

    // The sheet itself shows only through the grid; a failed print must leave every line there.
    const QString wrong = failEveryCall(run, print, window, [window] { return labelTexts(window).join(QLatin1Char('\n')); });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PrinterFaultsTest)
#include "tst_printerfaults.moc"
