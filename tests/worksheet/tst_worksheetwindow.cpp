// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet window through its real widgets, opened from the start window as the teacher
// opens it, in each of the seven worksheet programs.

#include "worksheet/WorksheetWindow.h"
#include "worksheet/WorksheetWorkingWindow.h"

#include "platform/Twips.h"
#include "tests/support/ProgramRun.h"
#include "shell/FrmInizio.h"
#include "shell/Session.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using shell::Program;
using worksheet::LineTable;
using support::flushDeletes;
using worksheet::WorksheetWindow;

// QTest::addColumn and QFETCH carry each value in a QVariant, so the enum has to be known to Qt's
// meta-type system before a data table can hold it.
Q_DECLARE_METATYPE(shell::Program)

namespace {

// The grid's labels are numbered straight through all the exercises, 1 to 120, and not per
// exercise: the first line of exercise 2 is LblOp(11).
QString lineName(int n)
{
    return QStringLiteral("LblOp(%1)").arg(n);
}

// The worksheet window's controls, as the teacher finds them.
struct Run : support::ProgramRun
{
    using ProgramRun::ProgramRun;

    QRadioButton *option(const char *name) const { return control<QRadioButton>(QString::fromUtf8(name)); }
    void click(const char *name) const
    {
        QWidget *w = control<QWidget>(QString::fromUtf8(name));
        // A QVERIFY2 in a helper returns from the helper alone. The test is marked as failed, but
        // its body goes on after the call, so later checks may fail as a consequence of a control
        // that was not found.
        QVERIFY2(w, name);
        // The click lands near the left edge, at half height, because a radio button reacts on its
        // mark and text only. In a frame-wide option the centre can lie beyond the text, and a
        // click there would do nothing.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    // The label is used without a null check, so n must stay within 1 to 120; there is no label
    // 121.
    QString line(int n) const { return label(lineName(n))->text(); }
    // isHidden() reads the control's own show or hide state. isVisible() would also be false while
    // the window or a frame around the control is not on screen, and would mix up the two cases.
    bool shows(const char *name) const { return !control<QWidget>(QString::fromUtf8(name))->isHidden(); }
};

// Adds the single column "program" and one row for each worksheet program, named after the
// program, so that a failure names it. A test that uses it must fetch that column and no other.
void programRows()
{
    QTest::addColumn<Program>("program");
    for (Program p : support::programsOf(shell::Family::Worksheet))
        QTest::newRow(qPrintable(shell::variant(p).name)) << p;
}

// The programs that draw a new sheet each time their window is activated. The other four keep
// their sheet until "Cancella scheda"; mixedReactivationStartsASheet checks both sides of this
// split.
bool isMixed(Program p)
{
    return p == Program::sheetquad || p == Program::sheetupdown || p == Program::sheettimesplit;
}

// Label n shows exercise e, operation o when n = o + 10 (e - 1).
QString cell(const LineTable &lines, int n)
{
    // The tables count exercises and operations from 1, hence the + 1 on both indices. Label 41
    // gives 40 / 10 + 1 = 5 and 40 % 10 + 1 = 1, the first line of exercise 5; label 120 gives
    // exercise 12, operation 10.
    return lines[std::size_t((n - 1) / 10 + 1)][std::size_t((n - 1) % 10 + 1)];
}

} // namespace

// Each test builds a Run of its own and opens the worksheet window through pressRange, so none
// depends on a window or sheet that another left behind. Most checks compare three things that can
// differ: the drawn tables (pupilLine, teacherLine), the table of what was last viewed
// (shownLine), and the text of the labels.
class WorksheetWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the tests by their slots, and runs the slot with the _data suffix first to
    // fill the rows for the slot of the same name. Renaming one of a pair without the other leaves
    // the test without its rows.
    void openingShowsHeaderEmptyGridAndMarks_data();
    void openingShowsHeaderEmptyGridAndMarks();
    void layoutOfTheControls();
    void pupilsThenTeachersViewOfOneSheet_data();
    void pupilsThenTeachersViewOfOneSheet();
    void optionsShapeTheNextView_data();
    void optionsShapeTheNextView();
    void printButtonsShowOnKeyboardFocus();
    void keysOnAFocusedButtonPressIt_data();
    void keysOnAFocusedButtonPressIt();
    void enterElsewherePressesNothing_data();
    void enterElsewherePressesNothing();
    void clearHidesPrintButtonsEmptiesGridAndDrawsAnew_data();
    void clearHidesPrintButtonsEmptiesGridAndDrawsAnew();
    void mixedReactivationStartsASheet_data();
    void mixedReactivationStartsASheet();
    void openingWithTheFocusElsewhereStillDrawsASheet();
    void optionMarksFollowTheResetCounts();
    void mixedClearWithFewerCellsKeepsTheRest();
    void singleOperationWindowUnchangedByAnotherRange_data();
    void singleOperationWindowUnchangedByAnotherRange();
    void printedSheetNamesTheRangeItWasDrawnFor();
    void printButtonsPrintTheShownLines();
    void printedCaptionsAreThoseOfTheShownLines_data();
    void printedCaptionsAreThoseOfTheShownLines();
    void closingDiscardsTheWorksheet_data();
    void closingDiscardsTheWorksheet();
};

void WorksheetWindowTest::openingShowsHeaderEmptyGridAndMarks_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    // Range buttons count from 1, but modes count from 0: button 1 with mode 0 is the first range
    // with the first instruction.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("instruction");

    // Captions are compared to the letter, so the blank before "Calcola" here and the one after
    // "fattore" in the sheettimes row are part of what is expected.
    QTest::newRow("sheetquad") << Program::sheetquad << "FrmStampa" << "VISUALIZZAZIONE SCHEDA" << 1 << 1
                               << "Numeri da 1 a 30" << " Calcola il termine";
    QTest::newRow("sheetup") << Program::sheetup << "FrmStampa" << "STAMPA SCHEDE DELLE ADDIZIONI" << 6 << 2
                             << "Numeri da 40 a 99" << "Calcola ed inserisci la somma o l'addendo";
    QTest::newRow("sheetupdown") << Program::sheetupdown << "FrmStampa" << "VISUALIZZAZIONE SCHEDA" << 3 << 2
                                 << "Numeri da 60 a 99" << "Calcola il risultato o il termine.";
    QTest::newRow("sheettimesplit") << Program::sheettimesplit << "FrmStampa" << "VISUALIZZAZIONE SCHEDA" << 4
                                    << 0 << "Numeri da 1 a 99" << " Calcola il risultato";
    // The one row with another form name: the window's objectName is FrmStampaMeno in sheetdown
    // and FrmStampa in the other six programs.
    QTest::newRow("sheetdown fifth button") << Program::sheetdown << "FrmStampaMeno" << "VISUALIZZAZIONE SCHEDE"
                                            << 5 << 1 << "Numeri da 70 a 99"
                                            << "Calcola ed inserisci il minuendo o l'addendo";
    QTest::newRow("sheetsplit") << Program::sheetsplit << "FrmStampa" << "STAMPA SCHEDE DELLE DIVISIONI" << 3 << 0
                                << "Numeri da 60 a 90" << "Calcola ed inserisci il quoto";
    QTest::newRow("sheettimes") << Program::sheettimes << "FrmStampa" << "VISUALIZZAZIONE SCHEDA" << 4 << 2
                                << "Numeri da 1 a 99" << "Calcola ed inserisci il prodotto o il fattore ";
}

void WorksheetWindowTest::openingShowsHeaderEmptyGridAndMarks()
{
    QFETCH(Program, program);
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(int, button);
    QFETCH(int, mode);
    QFETCH(QString, range);
    QFETCH(QString, instruction);

    Run run(program);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(button, mode);
    QVERIFY(w);
    QCOMPARE(w->objectName(), form);
    QCOMPARE(w->windowTitle(), title);
    // Activation reaches the window through the event loop, some time after it is shown. Waiting
    // for it makes the checks below see the window as it is once activated, when a mixed program
    // has drawn its sheet.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(run.label(QStringLiteral("Label2"))->text(), range);
    QCOMPARE(run.label(QStringLiteral("Label1"))->text(), instruction);

    for (int n = 1; n <= 120; ++n) {
        QLabel *label = run.label(lineName(n));
        QVERIFY2(label, qPrintable(lineName(n)));
        QVERIFY(label->text().isEmpty());
    }
    // 12 exercises of 10 operations make 120 lines; a label 121 would mean that the grid has grown
    // beyond the tables.
    QVERIFY(!run.label(lineName(121)));
    QVERIFY(run.option("Opt3")->isChecked());
    QVERIFY(run.option("Opt10")->isChecked());
    QVERIFY(!run.option("Opt1")->isChecked() && !run.option("Opt2")->isChecked() && !run.option("Opt5")->isChecked());
    QVERIFY(!run.shows("CmdStampaAlunni"));
    QVERIFY(!run.shows("CmdStampaDocenti"));

    // a sheet has been drawn for the chosen range, but nothing shows it yet
    QVERIFY(!w->sheet().pupilLine[12][10].isEmpty());
    // The counts must agree with the marks checked above: Opt3 stands for 12 exercises and Opt10
    // for 10 operations.
    QCOMPARE(w->sheet().exerciseCount, 12);
    QCOMPARE(w->sheet().operationsPerExercise, 10);

    // The pupils' print caption ends in a blank and the teachers' one does not; both are expected
    // exactly so.
    const struct
    {
        const char *name;
        const char *text;
    } captions[] = {{"Opt1", "4 esercizi"},
                    {"Opt2", "8 esercizi"},
                    {"Opt3", "12 esercizi"},
                    {"Opt5", "5 operazioni per esercizio"},
                    {"Opt10", "10 operazioni per esercizio"},
                    {"CmdSchedaAlunni", "VISUALIZZA SCHEDA ALUNNI"},
                    {"CmdStampaAlunni", "STAMPA SCHEDA "},
                    {"CmdSchedaDocenti", "VISUALIZZA SCHEDA DOCENTI"},
                    {"CmdStampaDocenti", "STAMPA SCHEDA"},
                    {"CmdRicomincia", "Cancella scheda"},
                    {"Command1", "ESCI"}};
    // QAbstractButton is the common base of the push buttons and the radio buttons, so one loop
    // can read the text of both kinds.
    for (const auto &c : captions)
        QCOMPARE(run.control<QAbstractButton>(QString::fromUtf8(c.name))->text(), QString::fromUtf8(c.text));
    const struct
    {
        const char *name;
        const char *title;
    } frames[] = {{"Frame1", ""}, {"Frame2", "Esercizi"}, {"Frame5", "Operazioni"},
                  {"Frame3", "ALUNNI"}, {"Frame4", "DOCENTI"}};
    for (const auto &f : frames)
        QCOMPARE(run.control<QGroupBox>(QString::fromUtf8(f.name))->title(), QString::fromUtf8(f.title));

    QMenu *file = run.control<QMenu>(QStringLiteral("MnuFile"));
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("File"));
    QCOMPARE(run.control<QAction>(QStringLiteral("MnuEsci"))->text(), QStringLiteral("Esci"));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void WorksheetWindowTest::layoutOfTheControls()
{
    Run run(Program::sheetquad);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(1, 0);
    QCOMPARE(w->client()->size(), QSize(platform::twipsToPixels(11910), platform::twipsToPixels(8340)));
    const struct
    {
        QString name;
        QRect twips;
    } places[] = {
        {lineName(1), {105, 990, 2145, 225}},     {lineName(10), {105, 990 + 9 * 210, 2145, 225}},
        {lineName(11), {2280, 990, 2145, 225}},   {lineName(40), {6630, 990 + 9 * 210, 2145, 225}},
        {lineName(41), {105, 3195, 2145, 225}},   {lineName(63), {4455, 3195 + 2 * 210, 2145, 225}},
        {lineName(81), {105, 5400, 2145, 225}},   {lineName(120), {6630, 5400 + 9 * 210, 2145, 225}},
        {"Frame1", {8910, 840, 3015, 6615}},      {"Frame2", {90, 330, 1365, 2115}},
        {"Opt1", {105, 510, 1155, 375}},          {"Frame5", {1500, 330, 1395, 2115}},
        {"Opt10", {60, 1260, 1275, 540}},         {"Frame3", {60, 2580, 2835, 1485}},
        {"CmdStampaAlunni", {120, 840, 2655, 540}}, {"Frame4", {90, 4200, 2835, 1485}},
        {"CmdSchedaDocenti", {120, 210, 2655, 540}}, {"CmdRicomincia", {90, 5790, 2835, 540}},
        {"Command1", {8940, 7590, 2925, 525}},
    };
    for (const auto &p : places) {
        QWidget *c = run.control<QWidget>(p.name);
        QVERIFY2(c, qPrintable(p.name));
        // A line sits in its exercise's group, but its place is the one in the window's client area.
        const QRect at = p.name.startsWith(QLatin1String("LblOp"))
                             ? QRect(c->mapTo(w->client(), QPoint(0, 0)), c->size())
                             : c->geometry();
        // The expected rectangle goes through the platform's own conversion as a whole, so the
        // test makes no assumption about how fractions of a pixel are rounded.
        QCOMPARE(at, platform::twipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
    }
    // geometry() is relative to the parent, so the places above mean what they say only if each
    // control sits in the right frame. A control with the same numbers in another frame would pass
    // the loop and still stand elsewhere in the window.
    QCOMPARE(run.control<QWidget>(QStringLiteral("Opt10"))->parent()->objectName(), QStringLiteral("Frame5"));
    QCOMPARE(run.control<QWidget>(QStringLiteral("CmdStampaDocenti"))->parent()->objectName(), QStringLiteral("Frame4"));
    QCOMPARE(run.control<QWidget>(QStringLiteral("CmdRicomincia"))->parent()->objectName(), QStringLiteral("Frame1"));
    QCOMPARE(run.label(lineName(1))->font().pointSizeF(), 8.25);
}

void WorksheetWindowTest::pupilsThenTeachersViewOfOneSheet_data()
{
    programRows();
}

void WorksheetWindowTest::pupilsThenTeachersViewOfOneSheet()
{
    QFETCH(Program, program);
    Run run(program);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(2, 2);
    // These are copies, not references: the last check compares them with the sheet after both
    // views, which shows that viewing draws nothing new.
    const LineTable pupils = w->sheet().pupilLine;
    const LineTable teachers = w->sheet().teacherLine;

    run.click("CmdSchedaAlunni");
    QVERIFY(run.shows("CmdStampaAlunni"));
    // Each print button appears with its own view. The pupils' one stays when the teachers' view
    // follows, so after the second click both are there.
    QVERIFY(!run.shows("CmdStampaDocenti"));
    for (int n = 1; n <= 120; ++n) {
        QCOMPARE(run.line(n), cell(pupils, n));
        QVERIFY(!run.line(n).isEmpty());
    }
    QCOMPARE(w->sheet().shownLine, pupils);

    run.click("CmdSchedaDocenti");
    QVERIFY(run.shows("CmdStampaAlunni"));
    QVERIFY(run.shows("CmdStampaDocenti"));
    for (int n = 1; n <= 120; ++n) {
        QCOMPARE(run.line(n), cell(teachers, n));
        // A teachers' line is the pupils' line with something added that ends in a closing
        // bracket, so the two views must agree from the first character on.
        QVERIFY(run.line(n).startsWith(cell(pupils, n)));
        QVERIFY(run.line(n).endsWith(QLatin1Char(')')));
    }
    QCOMPARE(w->sheet().shownLine, teachers);
    // a view never draws
    QCOMPARE(w->sheet().pupilLine, pupils);
}

void WorksheetWindowTest::optionsShapeTheNextView_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("exercisesOption");
    QTest::addColumn<QString>("operationsOption");
    QTest::addColumn<int>("exercises");
    QTest::addColumn<int>("operations");
    // The smallest shape, 4 by 5, is tried in every program. The two rows after it reduce one
    // count and leave the other at its full value, so that each limit is seen to work by itself.
    for (Program p : support::programsOf(shell::Family::Worksheet))
        QTest::addRow("%s 4 by 5", qPrintable(shell::variant(p).name)) << p << "Opt1" << "Opt5" << 4 << 5;
    QTest::newRow("sheetquad 8 by 10") << Program::sheetquad << "Opt2" << "Opt10" << 8 << 10;
    QTest::newRow("sheetdown 12 by 5") << Program::sheetdown << "Opt3" << "Opt5" << 12 << 5;
}

void WorksheetWindowTest::optionsShapeTheNextView()
{
    QFETCH(Program, program);
    QFETCH(QString, exercisesOption);
    QFETCH(QString, operationsOption);
    QFETCH(int, exercises);
    QFETCH(int, operations);

    Run run(program);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(1, 0);
    // The teachers' view fills all 120 cells first. Without it, a cell outside the smaller shape
    // would be empty anyway, and the test could not tell a cell that was blanked from one that was
    // never filled.
    run.click("CmdSchedaDocenti"); // a full view first
    const LineTable firstView = w->sheet().shownLine;
    const LineTable pupils = w->sheet().pupilLine;

    run.click(qPrintable(exercisesOption));
    run.click(qPrintable(operationsOption));
    QCOMPARE(w->sheet().exerciseCount, exercises);
    QCOMPARE(w->sheet().operationsPerExercise, operations);
    // an option alone redraws nothing
    QCOMPARE(run.line(120), cell(firstView, 120));
    QCOMPARE(w->sheet().pupilLine, pupils);

    run.click("CmdSchedaAlunni");
    for (int n = 1; n <= 120; ++n) {
        const int e = (n - 1) / 10 + 1, o = (n - 1) % 10 + 1;
        const bool inShape = e <= exercises && o <= operations;
        QCOMPARE(run.line(n), inShape ? cell(pupils, n) : QString());
        QCOMPARE(cell(w->sheet().shownLine, n), inShape ? cell(pupils, n) : cell(firstView, n));
    }
    QCOMPARE(w->sheet().pupilLine, pupils);
}

// A view button that merely receives the focus already brings up its print button; the lines
// appear only when it is pressed. The print button can therefore be on screen while the grid is
// still empty.
void WorksheetWindowTest::printButtonsShowOnKeyboardFocus()
{
    Run run(Program::sheetsplit);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(4, 0);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget *view = run.button("CmdSchedaAlunni");
    // Tab from the opening focus until the pupils' view button has it
    for (int i = 0; i < 10 && QApplication::focusWidget() != view; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view);
    QVERIFY(run.shows("CmdStampaAlunni"));
    QVERIFY(!run.shows("CmdStampaDocenti"));
    QVERIFY(run.line(1).isEmpty()); // the focus alone shows nothing

    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(run.line(1), w->sheet().pupilLine[1][1]);

    // The limit of 10 steps keeps a broken tab order from looping for ever: the loop ends and the
    // comparison after it fails instead.
    for (int i = 0; i < 10 && QApplication::focusWidget() != run.button("CmdSchedaDocenti"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), run.button("CmdSchedaDocenti"));
    QVERIFY(run.shows("CmdStampaDocenti"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(run.line(1), w->sheet().teacherLine[1][1]);
}

namespace {

// The key and its modifiers belong together, because the keypad's Enter arrives as Key_Enter with
// KeypadModifier, while the main one arrives as Key_Return with none.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The order matters: the tests below take Return from index 0 and the keypad's Enter from index 1,
// and name their rows accordingly.
const Key enterKeys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};

// The control of that name, shown and given the focus as Tab gives it; null if it cannot have it.
QWidget *focusOn(const Run &run, const QString &name)
{
    QWidget *control = run.control<QWidget>(name);
    if (!control || !control->isVisible())
        return nullptr;
    // setFocus() works whatever the focus policy of the widget, so a label of the grid can take
    // the focus too. It needs an active window, though: until then hasFocus() is false and the
    // caller gets null, which is why the tests wait for activation first.
    control->setFocus(Qt::TabFocusReason);
    return control->hasFocus() ? control : nullptr;
}

} // namespace

// The macro specialises a template of Qt's and so has to stand at global scope, which is why the
// unnamed namespace is closed before it and Key is declared in an earlier one.
Q_DECLARE_METATYPE(Key)

void WorksheetWindowTest::keysOnAFocusedButtonPressIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Key>("key");
    const Key keys[] = {enterKeys[0], enterKeys[1], {Qt::Key_Space, Qt::NoModifier}};
    // Runs parallel to keys, so a key added to one needs its name at the same place in the other.
    // Three keys on six buttons make 18 rows.
    const char *keyNames[] = {"Return", "keypad Enter", "Space"};
    for (const char *button : {"CmdSchedaAlunni", "CmdSchedaDocenti", "CmdStampaAlunni", "CmdStampaDocenti",
                               "CmdRicomincia", "Command1"})
        for (std::size_t k = 0; k < std::size(keys); ++k)
            QTest::addRow("%s %s", button, keyNames[k]) << QString::fromUtf8(button) << keys[k];
}

// Each button of the window, given the focus, is pressed by Enter, the keypad's Enter and Space.
void WorksheetWindowTest::keysOnAFocusedButtonPressIt()
{
    QFETCH(QString, button);
    QFETCH(Key, key);
    Run run(Program::sheetup);
    // A QPointer, because the row for Command1 closes the window; it turns null when the window is
    // deleted, where a plain pointer would be left dangling.
    QPointer<WorksheetWindow> w = run.pressRange<WorksheetWindow>(1);
    QVERIFY(w && QTest::qWaitForWindowActive(w));
    // The teachers' view on the grid, so that the pupils' view and the clear are seen to change it;
    // both views' buttons taken by the focus, so that both print buttons show.
    run.click("CmdSchedaAlunni");
    run.click("CmdSchedaDocenti");
    QCOMPARE(run.line(1), w->sheet().teacherLine[1][1]);
    // With the teachers' view already on the grid, pressing its button again would change nothing
    // that can be seen. Clearing the grid first makes the press visible; it also hides the print
    // buttons, which this row does not need.
    if (button == QLatin1String("CmdSchedaDocenti"))
        run.click("CmdRicomincia");
    QWidget *pressed = focusOn(run, button);
    QVERIFY(pressed);
    // Taken after the setup, so that the check below counts just what the key press itself opened.
    const int opened = run.fakes.printers.opened;

    QTest::keyClick(pressed, key.key, key.modifiers);

    const bool prints = button.startsWith(QLatin1String("CmdStampa"));
    QCOMPARE(run.fakes.printers.opened, opened + (prints ? 1 : 0));
    // This case has to come first: the window is gone here, and the branches that read w->sheet()
    // would use a null pointer. The deletion is still pending when the key press returns, hence
    // the flush before the check.
    if (button == QLatin1String("Command1")) {
        flushDeletes();
        QVERIFY(w.isNull());
    } else if (button == QLatin1String("CmdRicomincia")) {
        QVERIFY(run.line(1).isEmpty());
        QVERIFY(!run.shows("CmdStampaAlunni"));
    } else if (button == QLatin1String("CmdSchedaAlunni")) {
        QCOMPARE(run.line(1), w->sheet().pupilLine[1][1]);
    } else {
        // Reached by the teachers' view button, which fills the cleared grid, and by the two print
        // buttons, which leave the teachers' lines as they were.
        QCOMPARE(run.line(1), w->sheet().teacherLine[1][1]);
    }
}

void WorksheetWindowTest::enterElsewherePressesNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Key>("key");
    for (const char *control : {"Opt1", "Opt5", "LblOp(1)"}) {
        QTest::addRow("%s Return", control) << QString::fromUtf8(control) << enterKeys[0];
        QTest::addRow("%s keypad Enter", control) << QString::fromUtf8(control) << enterKeys[1];
    }
}

// On an option or a line of the grid, Enter neither checks the option nor presses any button.
void WorksheetWindowTest::enterElsewherePressesNothing()
{
    QFETCH(QString, control);
    QFETCH(Key, key);
    Run run(Program::sheetup);
    QPointer<WorksheetWindow> w = run.pressRange<WorksheetWindow>(1);
    QVERIFY(w && QTest::qWaitForWindowActive(w));
    run.click("CmdSchedaAlunni");
    QWidget *focused = focusOn(run, control);
    QVERIFY(focused);
    const QString first = run.line(1);
    const int exercises = w->sheet().exerciseCount, operations = w->sheet().operationsPerExercise;

    QTest::keyClick(focused, key.key, key.modifiers);

    // Had Enter pressed ESCI, the window would be waiting to be deleted; running the pending
    // deletions now makes w null and the next check fail.
    flushDeletes();
    QVERIFY(w && w->isVisible());
    QVERIFY(focused->hasFocus());
    QCOMPARE(run.line(1), first);
    QCOMPARE(w->sheet().exerciseCount, exercises);
    QCOMPARE(w->sheet().operationsPerExercise, operations);
    // The window opens with Opt3 and Opt10 marked, so Opt1 or Opt5 could only be checked here
    // through the key press.
    QVERIFY(!run.option("Opt1")->isChecked());
    QVERIFY(!run.option("Opt5")->isChecked());
    QCOMPARE(run.fakes.printers.opened, 0);
}

void WorksheetWindowTest::clearHidesPrintButtonsEmptiesGridAndDrawsAnew_data()
{
    programRows();
}

void WorksheetWindowTest::clearHidesPrintButtonsEmptiesGridAndDrawsAnew()
{
    QFETCH(Program, program);
    Run run(program);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(2, 0);
    run.click("CmdSchedaAlunni");
    run.click("CmdSchedaDocenti");
    const LineTable before = w->sheet().pupilLine;
    const LineTable shown = w->sheet().shownLine;

    run.click("CmdRicomincia");
    QVERIFY(!run.shows("CmdStampaAlunni"));
    QVERIFY(!run.shows("CmdStampaDocenti"));
    for (int n = 1; n <= 120; ++n)
        QVERIFY(run.line(n).isEmpty());
    // The tables are compared as a whole, since a single line might come out the same in two
    // draws.
    QVERIFY(w->sheet().pupilLine != before);
    // The clear empties the labels and draws new lines, but leaves shownLine with the last view.
    // The two agree again at the next view, which at 12 by 10 overwrites every cell.
    QCOMPARE(w->sheet().shownLine, shown);

    run.click("CmdSchedaAlunni");
    QCOMPARE(run.line(1), w->sheet().pupilLine[1][1]);
    QCOMPARE(w->sheet().shownLine, w->sheet().pupilLine);
    QVERIFY(run.shows("CmdStampaAlunni"));
    QVERIFY(!run.shows("CmdStampaDocenti"));
}

void WorksheetWindowTest::mixedReactivationStartsASheet_data()
{
    programRows();
}

void WorksheetWindowTest::mixedReactivationStartsASheet()
{
    QFETCH(Program, program);
    Run run(program);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(1, 0);
    run.click("CmdSchedaAlunni");
    const LineTable before = w->sheet().pupilLine;

    run.leaveAndComeBack();
    QCOMPARE(run.worksheetWindow(), w);
    // Coming back to the window draws a new sheet in the three mixed programs and must leave the
    // old one alone in the other four, so the expected value is isMixed() itself and one test
    // covers both.
    QCOMPARE(w->sheet().pupilLine != before, isMixed(program));
    // the grid keeps the old view in every program
    QCOMPARE(run.line(1), cell(before, 1));
    QCOMPARE(run.line(120), cell(before, 120));
}

// A range button that opens the window of a mixed program starts its sheet even when no window of
// the program had the focus just before; the window used to open with nothing drawn.
void WorksheetWindowTest::openingWithTheFocusElsewhereStillDrawsASheet()
{
    Run run(Program::sheetquad);
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    // On the start window Command1 is a range button; in the worksheet window the same name
    // belongs to ESCI. click() presses it without activating the start window, so the focus is
    // still on the other widget when the worksheet window opens.
    run.session.startWindow()->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QVERIFY(run.worksheetWindow());
    QVERIFY(QTest::qWaitForWindowActive(run.worksheetWindow()));
    run.click("CmdSchedaAlunni");
    // The first and last cells stand for the whole grid: a drawn line has an equals sign, an
    // undrawn one is empty.
    for (int n : {1, 120})
        QVERIFY2(run.line(n).contains(QLatin1Char('=')), qPrintable(run.line(n)));
}

void WorksheetWindowTest::optionMarksFollowTheResetCounts()
{
    for (Program program : {Program::sheetquad, Program::sheetupdown, Program::sheettimesplit}) {
        Run run(program);
        WorksheetWindow *w = run.pressRange<WorksheetWindow>(3, 0);
        run.click("Opt1");
        run.click("Opt5");
        run.click("CmdSchedaAlunni");
        const LineTable shown = w->sheet().shownLine;

        run.leaveAndComeBack();
        QCOMPARE(w->sheet().exerciseCount, 12);
        QCOMPARE(w->sheet().operationsPerExercise, 10);
        QVERIFY(run.option("Opt3")->isChecked());
        QVERIFY(run.option("Opt10")->isChecked());
        QVERIFY(!run.option("Opt1")->isChecked());
        QVERIFY(!run.option("Opt5")->isChecked());
        QCOMPARE(run.line(5), cell(shown, 5));
        QVERIFY(run.line(6).isEmpty());

        run.click("CmdSchedaAlunni");
        QVERIFY(!run.line(120).isEmpty());
    }
}

// In a mixed program the clear draws only as many cells as the options ask for. At 4 by 5 that is
// 20 lines, and the other 100 keep those of the earlier draw, which show once the options are back
// at 12 by 10.
void WorksheetWindowTest::mixedClearWithFewerCellsKeepsTheRest()
{
    Run run(Program::sheetquad);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(2, 2);
    const LineTable before = w->sheet().pupilLine;
    run.click("Opt1");
    run.click("Opt5");
    run.click("CmdRicomincia");
    run.click("Opt3");
    run.click("Opt10");
    run.click("CmdSchedaAlunni");
    for (int n = 1; n <= 120; ++n) {
        const bool redrawn = (n - 1) / 10 < 4 && (n - 1) % 10 < 5;
        if (!redrawn)
            QCOMPARE(run.line(n), cell(before, n));
    }
    // Three lines are tried because one alone could by chance be drawn the same again.
    QVERIFY(run.line(1) != cell(before, 1) || run.line(2) != cell(before, 2) || run.line(3) != cell(before, 3));
}

void WorksheetWindowTest::singleOperationWindowUnchangedByAnotherRange_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("firstRange");
    QTest::addColumn<QString>("secondRange");
    QTest::newRow("sheetup") << Program::sheetup << "Numeri da 1 a 20" << "Numeri da 20 a 40";
    QTest::newRow("sheetdown") << Program::sheetdown << "Numeri da 1 a 20" << "Numeri da 20 a 40";
    QTest::newRow("sheetsplit") << Program::sheetsplit << "Numeri da 1 a 30" << "Numeri da 30 a 60";
    QTest::newRow("sheettimes") << Program::sheettimes << "Numeri da 1 a 30" << "Numeri da 30 a 60";
}

void WorksheetWindowTest::singleOperationWindowUnchangedByAnotherRange()
{
    QFETCH(Program, program);
    QFETCH(QString, firstRange);
    QFETCH(QString, secondRange);
    Run run(program);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(1, 0);
    run.click("CmdSchedaDocenti");
    const LineTable sheet = w->sheet().teacherLine;

    run.session.startWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.session.startWindow()));
    // Choosing another range while the window is open brings back the same window, with its sheet,
    // header and print button untouched. The new choice waits until the clear.
    QCOMPARE(run.pressRange<WorksheetWindow>(2, 1), w);
    QCOMPARE(w->sheet().teacherLine, sheet);
    QCOMPARE(run.label(QStringLiteral("Label2"))->text(), firstRange);
    QCOMPARE(run.line(1), cell(sheet, 1));
    QVERIFY(run.shows("CmdStampaDocenti"));

    // "Cancella scheda" draws for the new choice, and the header says so
    run.click("CmdRicomincia");
    QCOMPARE(w->sheet().rangeCaption, secondRange);
    QCOMPARE(run.label(QStringLiteral("Label2"))->text(), secondRange);
    // pressRange was given mode 1, so the instruction must now be the second of the program's
    // modes.
    QCOMPARE(run.label(QStringLiteral("Label1"))->text(), shell::variant(program).modes[1].instruction);
    QVERIFY(w->sheet().teacherLine != sheet);
}

void WorksheetWindowTest::printedSheetNamesTheRangeItWasDrawnFor()
{
    // sheetdown keeps its sheet when another range is chosen; the page must still name the
    // range of the numbers on it, not the one chosen since.
    Run run(Program::sheetdown);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(1, 0);
    run.click("CmdSchedaAlunni");
    run.session.startWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.session.startWindow()));
    run.pressRange<WorksheetWindow>(5, 0);
    // A second view does not draw either: it shows the same lines again, so their range is still
    // the first one.
    run.click("CmdSchedaAlunni");
    run.click("CmdStampaAlunni");
    const QStringList &log = run.fakes.printers.log;
    QVERIFY(log.contains(QStringLiteral("print ") + w->sheet().levelLabel + QStringLiteral("Numeri da 1 a 20")));
    // The entries are joined so that the range is looked for anywhere in the printed text, and not
    // just as a complete entry.
    QVERIFY(!log.join(QLatin1Char('\n')).contains(QStringLiteral("Numeri da 70 a 99")));
}

void WorksheetWindowTest::printButtonsPrintTheShownLines()
{
    Run run(Program::sheettimes);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(1, 0);
    run.click("CmdSchedaAlunni");
    run.click("CmdStampaAlunni");
    // shownVersion tells which view is on the grid, 1 for the pupils' and 2 for the teachers'; the
    // credit line printed at the foot has to name the same one.
    QCOMPARE(w->sheet().shownVersion, 1);
    QCOMPARE(w->sheet().printCredit, QStringLiteral("Scheda per alunni stampata con Oberix"));
    QVERIFY(run.fakes.printers.log.contains(QStringLiteral("print ") + w->sheet().pupilLine[3][7]));
    QVERIFY(run.fakes.printers.log.contains(QStringLiteral("end")));

    run.fakes.printers.log.clear();
    run.click("CmdSchedaDocenti");
    run.click("CmdStampaDocenti");
    QCOMPARE(w->sheet().shownVersion, 2);
    QCOMPARE(w->sheet().printCredit, QStringLiteral("Scheda per docenti stampata con Oberix"));
    QVERIFY(run.fakes.printers.log.contains(QStringLiteral("print ") + w->sheet().teacherLine[12][10]));
    // printing changes nothing on screen
    QCOMPARE(run.line(120), w->sheet().teacherLine[12][10]);
    QVERIFY(run.fakes.messages.calls.empty());
}

void WorksheetWindowTest::printedCaptionsAreThoseOfTheShownLines_data()
{
    QTest::addColumn<Program>("program");
    // programRows() would not do here, since the four other programs draw nothing when another
    // range is chosen and the check for a new sheet would fail.
    for (Program p : support::programsOf(shell::Family::Worksheet))
        if (isMixed(p))
            QTest::newRow(qPrintable(shell::variant(p).name)) << p;
}

void WorksheetWindowTest::printedCaptionsAreThoseOfTheShownLines()
{
    // A mixed-operation window draws a new sheet at each activation, while the grid and the
    // print button stay as the last view left them: the page prints that view's lines, so it
    // names that view's range and mode.
    QFETCH(Program, program);
    const shell::ProgramVariant &v = shell::variant(program);
    const QString firstRange = v.start.buttons.at(0).rangeCaption, secondRange = v.start.buttons.at(1).rangeCaption;
    const QString firstMode = v.modes.at(0).instruction, secondMode = v.modes.at(1).instruction;
    // A precondition of the test itself: with equal captions, the first page would have to contain
    // and not contain the same text.
    QVERIFY(firstRange != secondRange && firstMode != secondMode);

    Run run(program);
    WorksheetWindow *w = run.pressRange<WorksheetWindow>(1, 0);
    run.click("CmdSchedaAlunni");
    const LineTable viewed = w->sheet().pupilLine;
    run.session.startWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.session.startWindow()));
    QCOMPARE(run.pressRange<WorksheetWindow>(2, 1), w);
    QCOMPARE(w->sheet().rangeCaption, secondRange); // a new sheet was drawn
    QVERIFY(w->sheet().pupilLine != viewed);
    QVERIFY(run.shows("CmdStampaAlunni"));

    run.click("CmdStampaAlunni");
    // A reference, so that after the log is cleared below it shows the entries of the second
    // print.
    const QStringList &log = run.fakes.printers.log;
    QVERIFY(log.contains(QStringLiteral("print ") + viewed[1][1]));
    QVERIFY(log.contains(QStringLiteral("print ") + firstMode));
    QVERIFY(log.contains(QStringLiteral("print ") + w->sheet().levelLabel + firstRange));
    const QString page = log.join(QLatin1Char('\n'));
    QVERIFY(!page.contains(secondRange));
    QVERIFY(!page.contains(secondMode));

    // The next view takes the new sheet's lines, and its captions with them.
    run.fakes.printers.log.clear();
    run.click("CmdSchedaAlunni");
    run.click("CmdStampaAlunni");
    QVERIFY(log.contains(QStringLiteral("print ") + w->sheet().pupilLine[1][1]));
    QVERIFY(log.contains(QStringLiteral("print ") + secondMode));
    QVERIFY(log.contains(QStringLiteral("print ") + w->sheet().levelLabel + secondRange));
    QVERIFY(run.fakes.messages.calls.empty());
}

void WorksheetWindowTest::closingDiscardsTheWorksheet_data()
{
    QTest::addColumn<Program>("program");
    // "ESCI" and "menu" are matched by name in the test, and any other text closes the window by
    // its close box.
    QTest::addColumn<QString>("way");
    QTest::newRow("sheetquad ESCI") << Program::sheetquad << "ESCI";
    QTest::newRow("sheetdown menu Esci") << Program::sheetdown << "menu";
    QTest::newRow("sheetup close box") << Program::sheetup << "close box";
}

void WorksheetWindowTest::closingDiscardsTheWorksheet()
{
    QFETCH(Program, program);
    QFETCH(QString, way);
    Run run(program);
    QPointer<WorksheetWindow> w = run.pressRange<WorksheetWindow>(1, 0);
    // Moves the count to 8 exercises, so that finding 12 in the reopened window shows that the
    // choice went with the old one.
    run.click("Opt2");
    run.click("CmdSchedaAlunni");
    const LineTable before = w->sheet().pupilLine;

    if (way == QLatin1String("ESCI"))
        run.click("Command1");
    else if (way == QLatin1String("menu"))
        run.control<QAction>(QStringLiteral("MnuEsci"))->trigger();
    else
        w->close();
    flushDeletes();
    QVERIFY(w.isNull());
    // The session must let go of the window as well; otherwise the next range button could find a
    // deleted window instead of making a new one.
    QVERIFY(!run.session.working().window());
    QVERIFY(run.session.startWindow() && run.session.startWindow()->isVisible());

    WorksheetWindow *again = run.pressRange<WorksheetWindow>(1, 0);
    QVERIFY(again);
    QVERIFY(run.line(1).isEmpty());
    QVERIFY(run.option("Opt3")->isChecked());
    QVERIFY(!run.shows("CmdStampaAlunni"));
    QCOMPARE(again->sheet().exerciseCount, 12);
    QVERIFY(again->sheet().shownLine[1][1].isEmpty());
    // The reopened window has a sheet of its own, drawn but not yet viewed: shownLine is empty
    // while pupilLine is filled and differs from the earlier one.
    QVERIFY(again->sheet().pupilLine != before);
}

// Supplies main() with a QApplication, which the widgets need. The moc include has to follow
// because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_MAIN(WorksheetWindowTest)
#include "tst_worksheetwindow.moc"
