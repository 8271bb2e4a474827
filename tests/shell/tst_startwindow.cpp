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
    QTimer::singleShot(0, qApp, action);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    return QApplication::exec() == 0;
}

QWidget *exitButton(const ProgramRun &run)
{
    QPushButton *b = run.inStart<QPushButton>("Command7");
    return b ? b : run.inStart<QPushButton>("Command9");
}

} // namespace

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

    void eachProgramsLook_data();
    void eachProgramsLook();

    void secondRangePressReusesTheWorkingWindow();
};

void StartWindowTest::startUpShowsBackgroundThenStartWindow()
{
    ProgramRun run(Program::tallyquad, standIn);
    shell::FrmSfondo *background = run.session.background();
    QVERIFY(background && background->isVisible());
    QVERIFY(background->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(background->palette().color(QPalette::Window), QColor(192, 255, 192));
    QVERIFY(run.start() && run.start()->isVisible());
    QCOMPARE(run.start()->windowTitle(), QStringLiteral("Zentora"));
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
    QTest::mouseClick(run.inStart<QPushButton>("Command3"), Qt::LeftButton);
    QPointer<QWidget> working = run.session.working().window();
    QVERIFY(working && working->isVisible());

    // Leaving the start window must not end the program while the working window is open.
    QVERIFY(!programEndsAfter([&] {
        run.inStart<QAction>("mnuEsci")->trigger();
        QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(99); });
    }));
    QVERIFY(!run.session.startWindow());
    QVERIFY(!run.session.background());
    QVERIFY(working && working->isVisible());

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
    run.fakes.launcher.succeeds = starts;
    const shell::PracticeSettings before = run.session.settings();

    run.inStart<QAction>("mnuInfo")->trigger();

    QCOMPARE(run.fakes.launcher.started, QStringList{QStringLiteral("qolbex.exe")});
    if (starts) {
        QVERIFY(run.fakes.messages.calls.empty());
    } else {
        QCOMPARE(run.fakes.messages.calls.size(), std::size_t(1));
        const auto &call = run.fakes.messages.calls.front();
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
    combo->setFocus();
    QCOMPARE(run.inStart<QPushButton>("Command1")->isDefault(), isDefault);

    QTest::keyClick(combo, Qt::Key_Return);

    QCOMPARE(run.session.working().window() != nullptr, isDefault);
    if (isDefault) {
        QCOMPARE(run.session.settings().rangeMin, shell::variant(program).start.buttons[0].rangeMin);
        QCOMPARE(run.session.settings().rangeMax, shell::variant(program).start.buttons[0].rangeMax);
    }
}

void StartWindowTest::eachProgramsLook_data()
{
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
    QCOMPARE(start->client()->size(), QSize(platform::twipsToPixels(11880), platform::twipsToPixels(8310)));

    const QString product = shell::variant(program).productName;
    QString titleText;
    for (const QString &name : titleNames.split(QLatin1Char(' '))) {
        auto *label = start->findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->font().pointSizeF(), titlePoints);
        QVERIFY(label->font().bold());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        titleText += label->text();
    }
    QCOMPARE(titleText, product);

    if (!familyName.isEmpty()) {
        auto *family = start->findChild<QLabel *>(familyName);
        QVERIFY(family);
        QCOMPARE(family->text(), familyText);
        QVERIFY(family->font().bold());
    }
    QCOMPARE(start->findChild<QWidget *>(QStringLiteral("Shape1")) != nullptr, banner);

    auto *exit = start->findChild<QPushButton *>(exitName);
    QVERIFY(exit);
    QCOMPARE(exit->text(), exitCaption);
    QCOMPARE(exit->palette().color(QPalette::Button), platform::bgr(0x00C0E0FF));

    auto *combo = start->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QCOMPARE(combo->font().family(), comboFamily);
    QCOMPARE(combo->palette().color(QPalette::Base), platform::bgr(0x00C0FFFF));

    const QList<QAction *> menus = start->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), fileMenu);
    QCOMPARE(menus[1]->text(), QStringLiteral("?"));
    QCOMPARE(run.inStart<QAction>("mnuEsci")->text(), QStringLiteral("Esci"));
    QVERIFY(start->findChild<QWidget *>(QStringLiteral("Image1")));
    QVERIFY(!start->findChild<QLabel *>(QStringLiteral("LblCrediti"))->text().isEmpty());
    QVERIFY(!start->findChild<QLabel *>(QStringLiteral("LblCatalogo"))->text().isEmpty());
}

void StartWindowTest::secondRangePressReusesTheWorkingWindow()
{
    ProgramRun run(Program::tallyquad, standIn);
    QTest::mouseClick(run.inStart<QPushButton>("Command1"), Qt::LeftButton);
    QWidget *first = run.session.working().window();
    run.start()->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    QTest::mouseClick(run.inStart<QPushButton>("Command4"), Qt::LeftButton);
    QCOMPARE(run.session.working().window(), first);
    QCOMPARE(run.session.settings().rangeMax, 98);
    QCOMPARE(run.session.settings().level, 4);
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("  Calcola il risultato o il termine secondo richiesta"));
}

QTEST_MAIN(StartWindowTest)
#include "tst_startwindow.moc"
