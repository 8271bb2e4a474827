// SPDX-License-Identifier: GPL-3.0-or-later
// What a keyboard user meets and what a screen reader is told, as the events Qt hands to it:
// the mode list's changes, the worksheet grid as exercises read line by line, the news of each
// step, the Tab stops of the option groups and the menu bar after Alt.

#include "tests/support/Equation.h"
#include "tests/support/ProgramRun.h"

#include "programs/Assembly.h"
#include "shell/FrmInizio.h"
#include "shell/FrmSfondo.h"
#include "shell/ProgramVariant.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

#include "platform/Accessibility.h"
#include "platform/Style.h"
#include "worksheet/AccessibleNames.h"
#include "worksheet/WorksheetWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>

#include <functional>

using support::allPrograms;
using support::ProgramRun;
using shell::Program;

namespace {

// What the windows' notifications said each time one came into view in an active window (a
// screen reader passes over what shows in a window it has not met yet): the offscreen platform
// has no bridge to hand events to, so the showing itself is watched.
class Listening : public QObject
{
public:
    Listening() { qApp->installEventFilter(this); }
    ~Listening() override { qApp->removeEventFilter(this); }
    QStringList news;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isActiveWindow())
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched))
                if (iface->role() == QAccessible::Notification)
                    news << iface->text(QAccessible::Name);
        return false;
    }
};

const std::vector<Program> &worksheetPrograms()
{
    static const std::vector<Program> programs = {Program::sheetquad,      Program::sheetup,   Program::sheetupdown,
                                                  Program::sheettimesplit, Program::sheetdown, Program::sheetsplit,
                                                  Program::sheettimes};
    return programs;
}

QLabel *line(QWidget *w, int exercise, int operation)
{
    return w->findChild<QLabel *>(worksheet::WorksheetWindow::lineLabelName(operation + 10 * (exercise - 1)));
}

// The grid as the accessibility tree has it: each group's name and what its items say, in order.
QList<QPair<QString, QStringList>> groupsOf(QWidget *window)
{
    QList<QPair<QString, QStringList>> groups;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        if (iface->role() == QAccessible::List && iface->text(QAccessible::Name).startsWith(QLatin1String("Esercizio"))) {
            QStringList items;
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface *item = iface->child(i);
                if (item && iface->indexOfChild(item) == i && item->parent() && item->parent()->object() == iface->object())
                    items << item->text(QAccessible::Name);
                else
                    items << QStringLiteral("<unlinked item>");
            }
            groups.append({iface->text(QAccessible::Name), items});
            return;
        }
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface *child = iface->child(i))
                walk(child);
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return groups;
}

struct SheetRun
{
    explicit SheetRun(Program program) : windows(program)
    {
        ok = windows.openAll();
        window = qobject_cast<worksheet::WorksheetWindow *>(windows.session.working().window());
    }
    void click(const char *name) { window->findChild<QAbstractButton *>(QString::fromUtf8(name))->click(); }
    ProgramRun windows;
    worksheet::WorksheetWindow *window = nullptr;
    bool ok = false;
};

} // namespace

class tst_KeyboardAndSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(platform::makeProgramStyle()); }

    void spokenLine_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        QTest::newRow("result missing as a dot") << " 7 + 12 =  ." << "7 più 12 uguale quanto";
        QTest::newRow("first term missing") << " . + 12 = 19" << "quanto più 12 uguale 19";
        QTest::newRow("second term missing") << " 7 +  . = 19" << "7 più quanto uguale 19";
        QTest::newRow("result missing as blanks") << "12 - 7 =     " << "12 meno 7 uguale quanto";
        QTest::newRow("answer padded in its brackets") << "12 - 7 =     ( 5)" << "12 meno 7 uguale quanto, soluzione 5";
        QTest::newRow("answer after the dot") << " 7 + 12 =  .   (19)" << "7 più 12 uguale quanto, soluzione 19";
        QTest::newRow("division") << "24 :  . =  6  ( 4)" << "24 diviso quanto uguale 6, soluzione 4";
        QTest::newRow("multiplication") << " . x  3 = 21  ( 7)" << "quanto per 3 uguale 21, soluzione 7";
        QTest::newRow("empty line") << "" << "";
    }
    void spokenLine()
    {
        QFETCH(QString, shown);
        QFETCH(QString, said);
        QCOMPARE(worksheet::spokenLine(shown), said);
    }

    // Each exercise is a group named after it, holding the lines it shows in order, each said in
    // words: the pupils' line with its gap, the teachers' the same line and its answer.
    void gridIsReadAsExercises_data()
    {
        QTest::addColumn<Program>("program");
        for (Program p : worksheetPrograms())
            QTest::newRow(qPrintable(shell::variant(p).name)) << p;
    }
    void gridIsReadAsExercises()
    {
        QFETCH(Program, program);
        SheetRun run(program);
        QVERIFY(run.ok);
        run.click("Opt2"); // 8 exercises
        run.click("Opt5"); // of 5 operations
        run.click("CmdSchedaAlunni");
        const auto pupils = groupsOf(run.window);
        run.click("CmdSchedaDocenti");
        const auto teachers = groupsOf(run.window);
        QCOMPARE(pupils.size(), 12);
        QCOMPARE(teachers.size(), 12);
        for (int e = 1; e <= 12; ++e) {
            const int g = e - 1;
            QCOMPARE(pupils[g].first, QStringLiteral("Esercizio %1").arg(e));
            QCOMPARE(pupils[g].second.size(), e <= 8 ? 5 : 0);
            QCOMPARE(teachers[g].second.size(), e <= 8 ? 5 : 0);
            for (int o = 1; o <= pupils[g].second.size(); ++o) {
                const QString pupil = pupils[g].second[o - 1], teacher = teachers[g].second[o - 1];
                const QString where = QStringLiteral("exercise %1 line %2: ").arg(e).arg(o);
                const support::Equation asked = support::parseSpokenEquation(pupil);
                QVERIFY2(asked.valid && !asked.answered, qPrintable(where + pupil + ": " + asked.problem));
                const support::Equation answered = support::parseSpokenEquation(teacher);
                QVERIFY2(answered.valid && teacher == pupil + QStringLiteral(", soluzione ") + answered.answer,
                         qPrintable(where + pupil + " / " + teacher));
                QVERIFY2(support::holdsWith(asked, answered.answer.toLongLong()), qPrintable(where + teacher));
                // The line said is the line shown, in the grid's own order.
                QCOMPARE(teacher, worksheet::spokenLine(line(run.window, e, o)->text()));
            }
        }
    }

    // The grid is one Tab stop, on the first line once it shows any; the arrow keys read on from
    // there and the stop follows them, so Tab out and back returns to the line last read.
    void gridByTheArrowKeys_data()
    {
        QTest::addColumn<int>("fromExercise");
        QTest::addColumn<int>("fromOperation");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("toExercise");
        QTest::addColumn<int>("toOperation");
        // 8 exercises of 5 operations on show.
        QTest::newRow("down a line") << 1 << 1 << int(Qt::Key_Down) << 1 << 2;
        QTest::newRow("down from the last line into the next exercise") << 1 << 5 << int(Qt::Key_Down) << 2 << 1;
        QTest::newRow("up from a first line into the one before") << 2 << 1 << int(Qt::Key_Up) << 1 << 5;
        QTest::newRow("up from the very first line stays") << 1 << 1 << int(Qt::Key_Up) << 1 << 1;
        QTest::newRow("down from the very last line stays") << 8 << 5 << int(Qt::Key_Down) << 8 << 5;
        QTest::newRow("right to the same line of the next exercise") << 1 << 3 << int(Qt::Key_Right) << 2 << 3;
        QTest::newRow("right across the rows of blocks") << 4 << 2 << int(Qt::Key_Right) << 5 << 2;
        QTest::newRow("right from the last exercise shown stays") << 8 << 2 << int(Qt::Key_Right) << 8 << 2;
        QTest::newRow("left") << 3 << 4 << int(Qt::Key_Left) << 2 << 4;
        QTest::newRow("home") << 6 << 4 << int(Qt::Key_Home) << 6 << 1;
        QTest::newRow("end") << 6 << 2 << int(Qt::Key_End) << 6 << 5;
    }
    void gridByTheArrowKeys()
    {
        QFETCH(int, fromExercise);
        QFETCH(int, fromOperation);
        QFETCH(int, key);
        QFETCH(int, toExercise);
        QFETCH(int, toOperation);
        SheetRun run(Program::sheetup);
        QVERIFY(run.ok);
        QWidget *w = run.window;
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto tabStops = [&] {
            QList<QLabel *> stops;
            for (QLabel *l : w->findChildren<QLabel *>())
                if (l->focusPolicy() & Qt::TabFocus)
                    stops << l;
            return stops;
        };
        QVERIFY(tabStops().isEmpty()); // nothing to read yet
        run.click("Opt2");
        run.click("Opt5");
        run.click("CmdSchedaAlunni");
        QCOMPARE(tabStops(), QList<QLabel *>{line(w, 1, 1)});

        // Into the grid by Tab, as a teacher comes to it.
        for (int i = 0; i < 12 && !qobject_cast<QLabel *>(QApplication::focusWidget()); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), line(w, 1, 1));
        // Walked to the starting line in reading order, then the key under test.
        for (int e = 1; e < fromExercise; ++e)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        for (int o = 1; o < fromOperation; ++o)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), line(w, fromExercise, fromOperation));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QLabel *to = line(w, toExercise, toOperation);
        QCOMPARE(QApplication::focusWidget(), to);
        QCOMPARE(tabStops(), QList<QLabel *>{to});

        QTest::keyClick(to, Qt::Key_Tab);
        QVERIFY(!qobject_cast<QLabel *>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), to);

        run.click("CmdRicomincia");
        QVERIFY(tabStops().isEmpty());
    }

    // What the window's notification says after each step: the header as a sheet is drawn, the
    // version now in the grid, a print that went out, the clearing; a print that failed says
    // nothing of its own (its message box tells the problem).
    void eachStepIsTold_data()
    {
        QTest::addColumn<Program>("program");
        QTest::newRow("mixed") << Program::sheetquad;
        QTest::newRow("single operation") << Program::sheetdown;
        QTest::newRow("mode caption with its own full stop") << Program::sheetupdown;
    }
    void eachStepIsTold()
    {
        QFETCH(Program, program);
        Listening listening;
        SheetRun run(program);
        QVERIFY(run.ok);
        const QString range = run.window->findChild<QLabel *>(QStringLiteral("Label2"))->text().trimmed();
        const QString mode = run.window->findChild<QLabel *>(QStringLiteral("Label1"))->text().trimmed();
        QVERIFY(!range.isEmpty() && !mode.isEmpty());
        QTRY_COMPARE(listening.news.size(), 1);
        const QString header = listening.news.constLast();
        QVERIFY2(header.startsWith(range + QStringLiteral(". ")) && header.contains(mode.chopped(mode.endsWith(u'.'))) &&
                     !header.contains(QStringLiteral("..")),
                 qPrintable(header));

        const struct
        {
            const char *button;
            const char *told; // empty: nothing told
        } steps[] = {
            {"Opt1", nullptr},
            {"CmdSchedaAlunni", "Nella griglia la scheda degli alunni: 4 esercizi da 10 operazioni"},
            {"CmdSchedaAlunni", "Nella griglia la scheda degli alunni: 4 esercizi da 10 operazioni"},
            {"CmdStampaAlunni", "Stampa della scheda degli alunni conclusa"},
            {"CmdSchedaDocenti", "Nella griglia la scheda dei docenti: 4 esercizi da 10 operazioni"},
            {"CmdStampaDocenti", "Stampa della scheda dei docenti conclusa"},
            {"CmdRicomincia", "Griglia svuotata"},
        };
        for (const auto &step : steps) {
            const qsizetype before = listening.news.size();
            run.click(step.button);
            const QStringList news = listening.news.mid(before);
            if (!step.told) {
                QVERIFY2(news.isEmpty(), step.button);
                continue;
            }
            QCOMPARE(news.size(), 1);
            QVERIFY2(news.constFirst().startsWith(QString::fromUtf8(step.told)), qPrintable(news.constFirst()));
        }

        // A print that fails tells its problem in a message box, and no success.
        run.click("CmdSchedaAlunni");
        run.windows.fakes.printers.missing = true;
        const qsizetype before = listening.news.size();
        const std::size_t boxes = run.windows.fakes.messages.calls.size();
        run.click("CmdStampaAlunni");
        QCOMPARE(run.windows.fakes.messages.calls.size(), boxes + 1);
        QVERIFY(listening.news.mid(before).isEmpty());
        // The notification paints nothing and takes no room to speak of.
        for (QWidget *child : run.window->findChildren<QWidget *>())
            if (child->accessibleName() == listening.news.constLast())
                QVERIFY(child->width() <= 1 && child->height() <= 1 && !child->autoFillBackground());
    }

    // Tab enters each option group on its checked button, also once the program has checked
    // another than the one last focused.
    void tabEntersAnOptionGroupOnItsChoice()
    {
        SheetRun run(Program::sheetquad);
        QVERIFY(run.ok);
        QWidget *w = run.window;
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto radio = [&](const char *name) { return w->findChild<QRadioButton *>(QString::fromUtf8(name)); };
        // The options met going once round the window by Tab.
        auto metByTab = [&] {
            QStringList met;
            QWidget *first = w->findChild<QWidget *>(QStringLiteral("Command1"));
            first->setFocus(Qt::OtherFocusReason);
            for (int i = 0; i < 30; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget *now = QApplication::focusWidget();
                if (auto *option = qobject_cast<QRadioButton *>(now))
                    met << option->objectName() + (option->isChecked() ? QString() : QStringLiteral(" (not chosen)"));
                if (now == first)
                    break;
            }
            met.sort();
            return met;
        };
        QCOMPARE(metByTab(), (QStringList{QStringLiteral("Opt10"), QStringLiteral("Opt3")}));

        // 4 exercises and 5 operations chosen with the arrow keys.
        radio("Opt3")->setFocus();
        QTest::keyClick(radio("Opt3"), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(radio("Opt1")->isChecked() && radio("Opt1")->hasFocus());
        radio("Opt10")->setFocus();
        QTest::keyClick(radio("Opt10"), Qt::Key_Up);
        QVERIFY(radio("Opt5")->isChecked());
        QCOMPARE(metByTab(), (QStringList{QStringLiteral("Opt1"), QStringLiteral("Opt5")}));

        // A new sheet on coming back resets the counts and their marks.
        radio("Opt1")->setFocus();
        run.window->startWorksheet();
        QVERIFY(radio("Opt3")->isChecked() && radio("Opt10")->isChecked());
        QCOMPARE(metByTab(), (QStringList{QStringLiteral("Opt10"), QStringLiteral("Opt3")}));
    }

    // After Alt the menu bar marks the item the keyboard is on, and a pointer passing over the
    // bar leaves it as it was.
    void menuBarShowsTheKeyboard_data()
    {
        QTest::addColumn<Program>("program");
        for (Program p : allPrograms())
            QTest::newRow(qPrintable(shell::variant(p).name)) << p;
    }
    void menuBarShowsTheKeyboard()
    {
        QFETCH(Program, program);
        ProgramRun run(program);
        auto *start = qobject_cast<platform::Form *>(run.session.startWindow());
        start->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(start));
        QMenuBar *bar = start->menuBar();
        const QRect item = bar->actionGeometry(bar->actions().constFirst());
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        auto marked = [&] {
            const QImage shot = bar->grab(item).toImage();
            int count = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    count += shot.pixelColor(x, y) == highlight;
            return count * 3 >= shot.width() * shot.height();
        };
        QVERIFY(!marked());
        QTest::mouseMove(bar, item.center());
        QVERIFY(!marked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        QTRY_VERIFY(bar->hasFocus());
        QVERIFY(marked());
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_VERIFY(!bar->hasFocus());
        QVERIFY(!marked());
    }
};

QTEST_MAIN(tst_KeyboardAndSpeech)
#include "tst_keyboardandspeech.moc"
