// SPDX-License-Identifier: GPL-3.0-or-later
// The start window and the background around it: ways out, the background click, the "?" menu,
// Enter on the default button, and each program's own look.

#include "shell/FrmInizio.h"
#include "shell/FrmSfondo.h"
#include "shell/Session.h"

#include "platform/Colours.h"
#include "platform/Twips.h"
#include "tests/support/ProgramRun.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using shell::Program;
using support::ProgramRun;

Q_DECLARE_METATYPE(Program)

namespace {

// The start window over a stand-in working window.
const support::RunOptions standIn = support::RunOptions().standIn();

// Runs the event loop as the program does until it ends by itself (true) or a time-out passes.
bool programEndsAfter(const std::function<void()> &action)
{
    // A zero timer fires only once exec() is running. Called directly, an action that quits would
    // do so before there was a loop to end, and exec() would then go on waiting.
    QTimer::singleShot(0, qApp, action);
    // 99 is only a code other than 0: exec() returns it, the comparison below is false, and a
    // time-out is told from the program's own ending.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    return QApplication::exec() == 0;
}

// The exit button is Command7 in some programs (tallyquad, sheetquad) and Command9 in others
// (sheetup, tallydown). Trying both lets a test leave a program without knowing which it has; it
// relies on inStart giving null for a name that is not there.
QWidget *exitButton(const ProgramRun &run)
{
    QPushButton *b = run.inStart<QPushButton>("Command7");
    return b ? b : run.inStart<QPushButton>("Command9");
}

} // namespace

// A slot ending in _data fills the rows for the slot it is named after, which QtTest then runs
// once for each row. Each run builds its own ProgramRun, so settings changed for one row do not
// reach the next.
class StartWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startUpShowsBackgroundThenStartWindow();

    void exitPathsCloseBackgroundThenStartWindow_data();
    void exitPathsCloseBackgroundThenStartWindow();
    void exitLeavesWorkingWindowOpenUntilItCloses();

    void backgroundClickRaisesTheOneStartWindow_data();
    void backgroundClickRaisesTheOneStartWindow();

    void informationStartsCompanionOrSaysFileMissing_data();
    void informationStartsCompanionOrSaysFileMissing();

    void enterPressesCommand1WhereItIsDefault_data();
    void enterPressesCommand1WhereItIsDefault();
    void keysOnAFocusedButtonPressIt_data();
    void keysOnAFocusedButtonPressIt();
    void command1StaysTheDefaultAfterTheFocusPassesOn();

    void eachProgramsLook_data();
    void eachProgramsLook();

    void secondRangePressReusesTheWorkingWindow();
};

void StartWindowTest::startUpShowsBackgroundThenStartWindow()
{
    // Building the run is all it takes to bring up both windows: nothing is shown or pressed
    // before the checks below.
    ProgramRun run(Program::tallyquad, standIn);
    shell::FrmSfondo *background = run.session.background();
    QVERIFY(background && background->isVisible());
    QVERIFY(background->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(background->palette().color(QPalette::Window), QColor(192, 255, 192));
    QVERIFY(run.start() && run.start()->isVisible());
    QCOMPARE(run.start()->windowTitle(), QStringLiteral("Zentora"));
    // There is no working window until a range is chosen; other tests here take its presence as
    // the sign that a range button was pressed.
    QVERIFY(!run.session.working().window());
}

void StartWindowTest::exitPathsCloseBackgroundThenStartWindow_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("exit button") << "button";
    QTest::newRow("Esci menu entry") << "menu";
    QTest::newRow("close box") << "close";
}

void StartWindowTest::exitPathsCloseBackgroundThenStartWindow()
{
    QFETCH(QString, path);
    ProgramRun run(Program::sheetup, standIn);
    // QPointer turns null when its object is deleted. The checks after the loop can so tell
    // windows that are gone from windows merely hidden, where a plain pointer would be left
    // dangling.
    QPointer<shell::FrmSfondo> background = run.session.background();
    QPointer<shell::FrmInizio> start = run.start();

    const bool ended = programEndsAfter([&] {
        if (path == QLatin1String("button"))
            QTest::mouseClick(exitButton(run), Qt::LeftButton);
        else if (path == QLatin1String("menu"))
            run.inStart<QAction>("mnuEsci")->trigger();
        else
            start->close();
    });

    QVERIFY(ended);
    QVERIFY(background.isNull());
    QVERIFY(start.isNull());
}

void StartWindowTest::exitLeavesWorkingWindowOpenUntilItCloses()
{
    ProgramRun run(Program::tallydown, standIn);
    // A range button opens the working window, which has to be up before the start window is left.
    QTest::mouseClick(run.inStart<QPushButton>("Command3"), Qt::LeftButton);
    QPointer<QWidget> working = run.session.working().window();
    QVERIFY(working && working->isVisible());

    // Leaving the start window must not end the program while the working window is open.
    QVERIFY(!programEndsAfter([&] {
        run.inStart<QAction>("mnuEsci")->trigger();
        // Stops the loop with 99 after 300 ms, so that false is the good result and comes without
        // the full five seconds. Had the menu entry ended the program, exec() would have returned
        // 0 first and the check would fail.
        QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(99); });
    }));
    QVERIFY(!run.session.startWindow());
    QVERIFY(!run.session.background());
    QVERIFY(working && working->isVisible());

    // A second loop, with only the working window still open: closing it must now end the program,
    // and also delete the window, as the null pointer below shows.
    QVERIFY(programEndsAfter([&] { working->close(); }));
    QVERIFY(working.isNull());
}

void StartWindowTest::backgroundClickRaisesTheOneStartWindow_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("click") << false;
    QTest::newRow("double click") << true;
}

void StartWindowTest::backgroundClickRaisesTheOneStartWindow()
{
    QFETCH(bool, doubleClick);
    ProgramRun run(Program::tallyquad, standIn);
    // Opening the working window and waiting until it is active takes the activation away from the
    // start window. Without this the start window could be active already, and the wait after the
    // click would prove nothing.
    QTest::mouseClick(run.inStart<QPushButton>("Command1"), Qt::LeftButton);
    QWidget *working = run.session.working().window();
    QVERIFY(QTest::qWaitForWindowActive(working));

    shell::FrmSfondo *background = run.session.background();
    if (doubleClick)
        QTest::mouseDClick(background, Qt::LeftButton, {}, QPoint(5, 5));
    else
        QTest::mouseClick(background, Qt::LeftButton, {}, QPoint(5, 5));

    QVERIFY(QTest::qWaitForWindowActive(run.start()));
    QVERIFY(working->isVisible());
    // Counts top-level windows by object name, hidden ones included. A click that made a new start
    // window instead of raising the old one would give 2, and a double click is tried as well
    // since it brings more than one mouse event.
    int startWindows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        startWindows += w->objectName() == QLatin1String("FrmInizio") ? 1 : 0;
    QCOMPARE(startWindows, 1);
}

void StartWindowTest::informationStartsCompanionOrSaysFileMissing_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<bool>("starts");
    QTest::newRow("tallyup, companion starts") << Program::tallyup << true;
    QTest::newRow("tallyup, companion missing") << Program::tallyup << false;
    QTest::newRow("sheetsplit, companion missing") << Program::sheetsplit << false;
}

void StartWindowTest::informationStartsCompanionOrSaysFileMissing()
{
    QFETCH(Program, program);
    QFETCH(bool, starts);
    ProgramRun run(program, standIn);
    // Set before the menu entry is triggered, since the launcher's answer decides whether a
    // message follows.
    run.fakes.launcher.succeeds = starts;
    // A copy, so that it keeps the values from before the menu entry; a reference would follow the
    // session's settings and always compare equal to them.
    const shell::PracticeSettings before = run.session.settings();

    run.inStart<QAction>("mnuInfo")->trigger();

    // The attempt is recorded whether or not it succeeds, so one launch, of this name, is expected
    // in both cases.
    QCOMPARE(run.fakes.launcher.started, QStringList{QStringLiteral("qolbex.exe")});
    if (starts) {
        QVERIFY(run.fakes.messages.calls.empty());
    } else {
        // The count also guards front() below: a failed QCOMPARE leaves the test, so an empty list
        // is not read.
        QCOMPARE(run.fakes.messages.calls.size(), std::size_t(1));
        const auto &call = run.fakes.messages.calls.front();
        // The leading space belongs to the expected text.
        QCOMPARE(call.text, QStringLiteral(" File mancante"));
        QCOMPARE(call.title, shell::variant(program).productName);
        QCOMPARE(call.buttons, platform::MessageButtons::Ok);
    }
    QVERIFY(run.start()->isVisible());
    QCOMPARE(run.session.settings().rangeMin, before.rangeMin);
    QVERIFY(!run.session.working().window());
}

void StartWindowTest::enterPressesCommand1WhereItIsDefault_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<bool>("isDefault");
    QTest::newRow("sheetquad") << Program::sheetquad << true;
    QTest::newRow("sheetupdown") << Program::sheetupdown << true;
    QTest::newRow("sheettimesplit") << Program::sheettimesplit << true;
    QTest::newRow("sheetsplit") << Program::sheetsplit << true;
    QTest::newRow("sheetup has none") << Program::sheetup << false;
    QTest::newRow("tallyquad has none") << Program::tallyquad << false;
}

void StartWindowTest::enterPressesCommand1WhereItIsDefault()
{
    QFETCH(Program, program);
    QFETCH(bool, isDefault);
    ProgramRun run(program, standIn);
    QVERIFY(QTest::qWaitForWindowActive(run.start()));
    auto *combo = run.start()->findChild<QComboBox *>(QStringLiteral("Combo1"));
    // With the focus on the combo box no button can take the key for itself: Return has an effect
    // only if it reaches the window's default button.
    combo->setFocus();
    QCOMPARE(run.inStart<QPushButton>("Command1")->isDefault(), isDefault);

    QTest::keyClick(combo, Qt::Key_Return);

    // One comparison for both kinds of row: with a default button Return opens the working window,
    // without one it must leave things as they are.
    QCOMPARE(run.session.working().window() != nullptr, isDefault);
    if (isDefault) {
        // Row 0 of the program's buttons is taken to be Command1's, so the limits show that this
        // range was chosen and not another.
        QCOMPARE(run.session.settings().rangeMin, shell::variant(program).start.buttons[0].rangeMin);
        QCOMPARE(run.session.settings().rangeMax, shell::variant(program).start.buttons[0].rangeMax);
    }
}

namespace {

// A key with its modifiers, because the keypad's Enter is sent as Key_Enter with KeypadModifier
// and is a different key from Return.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// Lets Key be the type of a test column. It has to stand outside the unnamed namespace, after the
// full definition of Key, and before the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(Key)

void StartWindowTest::keysOnAFocusedButtonPressIt_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Key>("key");
    // Goes in step with keyNames below: the same index picks the key and the name it has in the
    // row's title, so an entry added to one needs its partner in the other.
    const Key keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
    const char *keyNames[] = {"Return", "keypad Enter", "Space"};
    const struct
    {
        Program program;
        const char *button;
    } buttons[] = {{Program::sheetquad, "Command1"},  {Program::sheetquad, "Command3"}, {Program::tallyquad, "Command1"},
                   {Program::tallyquad, "Command4"},  {Program::sheetup, "Command6"},   {Program::tallyquad, "Command7"},
                   {Program::sheetup, "Command9"}};
    // Seven buttons with three keys make 21 rows. Program, button and key all go into the title,
    // which keeps the rows apart, as tallyquad alone appears with three buttons.
    for (const auto &b : buttons)
        for (std::size_t k = 0; k < std::size(keys); ++k)
            QTest::addRow("%s %s %s", shell::variant(b.program).name.toUtf8().constData(), b.button, keyNames[k])
                << b.program << QString::fromUtf8(b.button) << keys[k];
}

// Whatever button has the focus, default or not, a range or the exit: Enter, the keypad's Enter
// and Space press that one.
void StartWindowTest::keysOnAFocusedButtonPressIt()
{
    QFETCH(Program, program);
    QFETCH(QString, button);
    QFETCH(Key, key);
    ProgramRun run(program, standIn);
    QVERIFY(QTest::qWaitForWindowActive(run.start()));
    QPushButton *focused = run.inStart<QPushButton>(button);
    QVERIFY(focused);
    focused->setFocus(Qt::TabFocusReason);
    // A widget has the focus only while its window is active, hence the wait above. Checked here
    // so that a key sent to the wrong place is not mistaken for a button that ignores it.
    QVERIFY(focused->hasFocus());

    const std::vector<shell::RangeButtonRow> &ranges = shell::variant(program).start.buttons;
    // The button's name decides what its press should do: found among the program's ranges it must
    // set that range, otherwise it must be the exit.
    const auto range = std::find_if(ranges.begin(), ranges.end(),
                                    [&](const shell::RangeButtonRow &r) { return r.name == button; });
    if (range == ranges.end()) {
        // Catches a name in the rows that is neither a range nor the exit button.
        QCOMPARE(focused, exitButton(run));
        // The key is sent from inside the loop because it is expected to end the program. No range
        // is left to check after that, so the test stops here.
        QVERIFY(programEndsAfter([&] { QTest::keyClick(focused, key.key, key.modifiers); }));
        return;
    }
    // Another range first, so that the press is seen to set this one.
    const shell::RangeButtonRow &other = range == ranges.begin() ? ranges.back() : ranges.front();
    // For the first range this is the last one's maximum, for the others the first one's. If the
    // key did nothing, this value would stay and the comparison with the button's own maximum
    // would show it.
    run.session.settings().rangeMax = other.rangeMax;
    QTest::keyClick(focused, key.key, key.modifiers);
    QVERIFY(run.session.working().window());
    QCOMPARE(run.session.settings().rangeMin, range->rangeMin);
    QCOMPARE(run.session.settings().rangeMax, range->rangeMax);
}

// The default button is marked as such to the eye and to the screen reader; the focus passing
// over it and on to another button leaves it the default, and makes no other one the default.
void StartWindowTest::command1StaysTheDefaultAfterTheFocusPassesOn()
{
    ProgramRun run(Program::sheetquad, standIn);
    QVERIFY(QTest::qWaitForWindowActive(run.start()));
    QPushButton *command1 = run.inStart<QPushButton>("Command1");
    QPushButton *command2 = run.inStart<QPushButton>("Command2");
    QVERIFY(command1->isDefault());
    // In a Qt dialog an auto-default button that gets the focus can become the default in place of
    // the one set. The focus therefore goes over Command1, then Command2, and ends on the combo
    // box, where no button holds it.
    command1->setFocus(Qt::TabFocusReason);
    command2->setFocus(Qt::TabFocusReason);
    run.start()->findChild<QComboBox *>(QStringLiteral("Combo1"))->setFocus(Qt::TabFocusReason);
    QVERIFY(command1->isDefault());
    QVERIFY(!command2->isDefault());

    // The flag alone is not enough: Enter from the combo box must still choose the range of
    // Command1, even though Command2 had the focus last among the buttons.
    QTest::keyClick(run.start()->findChild<QComboBox *>(QStringLiteral("Combo1")), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(run.session.settings().rangeMax, shell::variant(Program::sheetquad).start.buttons[0].rangeMax);
}

void StartWindowTest::eachProgramsLook_data()
{
    // Values are streamed in the order of these columns and must have their types, which is why
    // whole point sizes are written 36.0 and not 36. titleNames may hold several label names with
    // a space between them; an empty familyName means that no family label is looked for.
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<QString>("titleNames");
    QTest::addColumn<double>("titlePoints");
    QTest::addColumn<QString>("familyName");
    QTest::addColumn<QString>("familyText");
    QTest::addColumn<QString>("exitName");
    QTest::addColumn<QString>("exitCaption");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("comboFamily");
    QTest::addColumn<bool>("banner");

    // The title is spread over two labels here, so both are named, in reading order.
    QTest::newRow("tallyquad") << Program::tallyquad << "Zentora" << false << "Label2 Label4" << 36.0 << "Label7"
                               << "Controllo e Stampa" << "Command7" << "ESCI" << "FILE" << "Arial" << true;
    QTest::newRow("tallyupdown") << Program::tallyupdown << "Pellumo" << true << "Label2" << 36.0 << "Label7"
                                 << "Controllo e stampa" << "Command9" << "E S C I" << "File" << "Arial" << true;
    QTest::newRow("tallyup") << Program::tallyup << "Varido" << false << "Label2" << 48.0 << "Label7"
                             << "Controllo e Stampa" << "Command9" << "E S C I" << "File" << "Arial" << true;
    QTest::newRow("tallydown") << Program::tallydown << "Millaro" << false << "Label2" << 48.0 << "Label7"
                               << "Stampa" << "Command9" << "E S C I" << "File" << "Arial" << true;
    QTest::newRow("tallytimes") << Program::tallytimes << "Oberix" << true << "Label2" << 48.0 << "Label7"
                                << "CONTROLLO E STAMPA" << "Command9" << "E S C I" << "File" << "Arial" << true;
    QTest::newRow("sheetquad") << Program::sheetquad << "     STAMPA SCHEDA" << false << "Label2 Label4" << 36.0
                               << "Label7" << "Stampa schede" << "Command7" << "ESCI" << "FILE" << "Arial" << true;
    QTest::newRow("sheettimesplit") << Program::sheettimesplit << "     STAMPA SCHEDA" << false << "Label4" << 36.0
                                    << "Label7" << "Stampa schede" << "Command7" << "ESCI" << "FILE" << "Arial"
                                    << true;
    QTest::newRow("sheetup") << Program::sheetup << "     Presentazione degli obiettivi" << true << "Label4"
                             << 27.75 << "Label1" << "Stampa schede" << "Command9" << "E S C I" << "File"
                             << "Times New Roman" << false;
    // No family label is named for this program or for sheettimes. These two and sheetup are also
    // the rows without a banner and with Times New Roman in the combo box.
    QTest::newRow("sheetdown") << Program::sheetdown << "     STAMPA SCHEDE" << true << "Label4" << 36.0 << ""
                               << "" << "Command9" << "E S C I" << "File" << "Times New Roman" << false;
    QTest::newRow("sheettimes") << Program::sheettimes << "     STAMPA SCHEDE" << true << "Label4" << 26.25 << ""
                                << "" << "Command9" << "E S C I" << "File" << "Times New Roman" << false;
}

void StartWindowTest::eachProgramsLook()
{
    QFETCH(Program, program);
    QFETCH(QString, caption);
    QFETCH(bool, frameless);
    QFETCH(QString, titleNames);
    QFETCH(double, titlePoints);
    QFETCH(QString, familyName);
    QFETCH(QString, familyText);
    QFETCH(QString, exitName);
    QFETCH(QString, exitCaption);
    QFETCH(QString, fileMenu);
    QFETCH(QString, comboFamily);
    QFETCH(bool, banner);

    ProgramRun run(program, standIn);
    shell::FrmInizio *start = run.start();
    QCOMPARE(start->windowTitle(), caption);
    QCOMPARE(bool(start->windowFlags() & Qt::FramelessWindowHint), frameless);
    QVERIFY(!(start->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(start->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The designed size, unscaled: at 96 DPI, 15 twips to a pixel, 11880 by 8310 twips are 792 by
    // 554 pixels. The screen of the run must have room for that, as windows are laid out smaller
    // on one that has not.
    QCOMPARE(start->client()->size(), QSize(platform::twipsToPixels(11880), platform::twipsToPixels(8310)));

    const QString product = shell::variant(program).productName;
    QString titleText;
    for (const QString &name : titleNames.split(QLatin1Char(' '))) {
        auto *label = start->findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->font().pointSizeF(), titlePoints);
        QVERIFY(label->font().bold());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        // The texts are joined with nothing between them and must then spell the product name, so
        // the order of the names in titleNames counts.
        titleText += label->text();
    }
    QCOMPARE(titleText, product);

    if (!familyName.isEmpty()) {
        auto *family = start->findChild<QLabel *>(familyName);
        QVERIFY(family);
        QCOMPARE(family->text(), familyText);
        QVERIFY(family->font().bold());
    }
    // Compares presence with the flag, so a banner that appears where none belongs fails as well
    // as a missing one.
    QCOMPARE(start->findChild<QWidget *>(QStringLiteral("Shape1")) != nullptr, banner);

    auto *exit = start->findChild<QPushButton *>(exitName);
    QVERIFY(exit);
    QCOMPARE(exit->text(), exitCaption);
    QCOMPARE(exit->palette().color(QPalette::Button), platform::bgr(0x00C0E0FF));

    auto *combo = start->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QCOMPARE(combo->font().family(), comboFamily);
    QCOMPARE(combo->palette().color(QPalette::Base), platform::bgr(0x00C0FFFF));

    const QList<QAction *> menus = start->menuBar()->actions();
    // Has to come before the entries are read by index: with fewer than two menus the test ends
    // here.
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), fileMenu);
    QCOMPARE(menus[1]->text(), QStringLiteral("?"));
    QCOMPARE(run.inStart<QAction>("mnuEsci")->text(), QStringLiteral("Esci"));
    QVERIFY(start->findChild<QWidget *>(QStringLiteral("Image1")));
    // The wording of these two labels is left open; they only have to exist and say something.
    QVERIFY(!start->findChild<QLabel *>(QStringLiteral("LblCrediti"))->text().isEmpty());
    QVERIFY(!start->findChild<QLabel *>(QStringLiteral("LblCatalogo"))->text().isEmpty());
}

void StartWindowTest::secondRangePressReusesTheWorkingWindow()
{
    ProgramRun run(Program::tallyquad, standIn);
    QTest::mouseClick(run.inStart<QPushButton>("Command1"), Qt::LeftButton);
    QWidget *first = run.session.working().window();
    // Changes the combo box as well as the range, so the second press has something new to carry
    // over: the settings must show 98 as the maximum and 4 as the level.
    run.start()->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    QTest::mouseClick(run.inStart<QPushButton>("Command4"), Qt::LeftButton);
    // The same pointer means that the open window was kept. Its label is read next, to see that it
    // shows the text expected after the second press.
    QCOMPARE(run.session.working().window(), first);
    QCOMPARE(run.session.settings().rangeMax, 98);
    QCOMPARE(run.session.settings().level, 4);
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("  Calcola il risultato o il termine secondo richiesta"));
}

QTEST_MAIN(StartWindowTest)
#include "tst_startwindow.moc"
