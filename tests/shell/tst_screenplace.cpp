// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open on screens smaller and larger than they are: laid out at the largest
// scale that fits the screen, never larger than designed, and centred. The screen comes from the
// environment (an offscreen screen of a given size and DPI, a scale factor), one run for each.

#include "drill/Records.h"
#include "platform/Form.h"
#include "platform/ScaledTwips.h"
#include "tests/support/ProgramRun.h"
#include "programs/Assembly.h"
#include "results/ResultsWindow.h"
#include "shell/FrmInizio.h"
#include "shell/Session.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

using shell::Program;

Q_DECLARE_METATYPE(Program)

namespace {

// The part of a control that shows, on the screen: what its parents do not cut off.
QRect shownPart(const QWidget *control)
{
    QRect shown(control->mapToGlobal(QPoint(0, 0)), control->size());
    for (const QWidget *parent = control->parentWidget(); parent; parent = parent->parentWidget())
        shown &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    return shown;
}

} // namespace

class ScreenPlaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placeOnScreen_data();
    void placeOnScreen();
    void fittingScale_data();
    void fittingScale();
    void plausibleFrame_data();
    void plausibleFrame();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
    void windowsKeepTheirTitleBarOnScreen_data();
    void windowsKeepTheirTitleBarOnScreen();
    void aWindowMovedOffTheScreenBeforeItIsFramedComesBack();
    void aWindowMovedOnceFramedAndActiveStaysWhereMoved();
};

void ScreenPlaceTest::placeOnScreen_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("fits: centred") << QSize(800, 600) << QRect(0, 0, 1280, 1024) << QPoint(240, 212);
    QTest::newRow("fits exactly") << QSize(640, 480) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("too wide and too tall: the top-left corner")
        << QSize(1584, 1148) << QRect(0, 0, 1280, 1024) << QPoint(0, 0);
    QTest::newRow("too tall only: centred across") << QSize(600, 600) << QRect(0, 0, 640, 480) << QPoint(20, 0);
    QTest::newRow("too wide only: centred down") << QSize(800, 400) << QRect(0, 0, 640, 480) << QPoint(0, 40);
    QTest::newRow("a panel above and beside: its edge, not the screen's")
        << QSize(800, 600) << QRect(48, 30, 592, 450) << QPoint(48, 30);
    QTest::newRow("a second screen to the left") << QSize(400, 300) << QRect(-640, 0, 640, 480)
                                                 << QPoint(-520, 90);
}

void ScreenPlaceTest::placeOnScreen()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(platform::placeOnScreen(frame, available), expected);
}

void ScreenPlaceTest::fittingScale_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("menuBar");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("expected");
    const QMargins frame(5, 30, 5, 10);
    QTest::newRow("room to spare: never larger") << QSize(400, 300) << 20 << frame << QRect(0, 0, 1280, 1024) << 1.0;
    QTest::newRow("fits exactly, frame and menu counted")
        << QSize(790, 540) << 20 << frame << QRect(0, 0, 800, 600) << 1.0;
    QTest::newRow("a pixel too tall") << QSize(790, 541) << 20 << frame << QRect(0, 0, 800, 600) << 540.0 / 541;
    QTest::newRow("too wide: the width decides") << QSize(1000, 500) << 20 << frame << QRect(0, 0, 800, 600) << 0.79;
    QTest::newRow("too tall: the height, less frame and menu, decides")
        << QSize(800, 1040) << 20 << frame << QRect(0, 0, 1280, 1048) << 0.95;
    QTest::newRow("a panel's room is not the window's")
        << QSize(790, 540) << 20 << frame << QRect(0, 27, 800, 573) << 513.0 / 540;
    QTest::newRow("no readable scale left: the smallest") << QSize(800, 600) << 20 << frame << QRect(0, 0, 100, 80)
                                                          << 0.25;
    QTest::newRow("nothing to fit") << QSize() << 20 << frame << QRect(0, 0, 640, 480) << 1.0;
    // The worksheet window on 640 x 480 under KWin, after a frame read mid-reparent.
    QTest::newRow("a frame read with negative sides gives no room")
        << QSize(794, 556) << 19 << QMargins(0, 0, -160, -100) << QRect(0, 0, 640, 480) << 640.0 / 794;
}

void ScreenPlaceTest::plausibleFrame_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("expected");
    QTest::newRow("a title bar and borders") << QMargins(4, 32, 4, 4) << true;
    QTest::newRow("a title bar alone") << QMargins(0, 24, 0, 0) << true;
    QTest::newRow("no frame: nothing learnt") << QMargins() << false;
    QTest::newRow("a side read negative") << QMargins(0, 0, -160, 0) << false;
    QTest::newRow("as wide as half the screen") << QMargins(160, 20, 160, 4) << false;
    QTest::newRow("as tall as half the screen") << QMargins(4, 200, 4, 40) << false;
}

void ScreenPlaceTest::plausibleFrame()
{
    QFETCH(QMargins, frame);
    QFETCH(bool, expected);
    QCOMPARE(platform::plausibleFrame(frame, QRect(0, 0, 640, 480)), expected);
}

void ScreenPlaceTest::fittingScale()
{
    QFETCH(QSize, client);
    QFETCH(int, menuBar);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(double, expected);
    QCOMPARE(platform::fittingScale(client, menuBar, frame, available), expected);
}

void ScreenPlaceTest::windowsFitTheScreen_data()
{
    windowsKeepTheirTitleBarOnScreen_data();
}

// Every window of a program, with every control in it, lies on the screen; one that fits at its
// designed size keeps it, and one that does not is made no smaller than it must be.
void ScreenPlaceTest::windowsFitTheScreen()
{
    QFETCH(Program, program);
    const shell::ProgramVariant &v = shell::variant(program);
    const bool drill = v.family == shell::Family::Drill;
    support::ProgramRun run(program);
    shell::Session &session = run.session;
    QVERIFY(QTest::qWaitForWindowExposed(session.startWindow()));
    QVERIFY(run.pressRange());
    QVERIFY(QTest::qWaitForWindowExposed(session.working().window()));
    QList<QWidget *> windows{session.startWindow(), session.working().window()};
    if (drill) {
        run.resultsOf({}).open();
        QVERIFY(run.resultsWindow());
        QVERIFY(QTest::qWaitForWindowExposed(run.resultsWindow()));
        windows << run.resultsWindow();
    }

    // Each window's designed client area and one of its texts with the points it was designed at.
    struct Designed
    {
        QWidget *window;
        QSize twips;
        QString text;
        double points;
    };
    std::vector<Designed> designed{{session.startWindow(), {11880, 8310}, QStringLiteral("Combo1"), v.start.comboStyle.points},
                                   drill ? Designed{session.working().window(), {11880, 8310}, QStringLiteral("Label8"), 12}
                                         : Designed{session.working().window(), {11910, 8340}, QStringLiteral("Command1"), 12}};
    if (drill)
        designed.push_back({run.resultsWindow(), {11910, 8340}, QStringLiteral("Label5"), 15.75});

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const double pixelsPerTwip = screen->logicalDotsPerInchY() / 1440.0;
    for (const Designed &d : designed) {
        QWidget *window = d.window;
        const QByteArray name = window->objectName().toUtf8();
        const QRect frame = window->frameGeometry();
        QVERIFY2(available.contains(frame), name + " frame " + QByteArray::number(frame.width()) + "x" +
                                                QByteArray::number(frame.height()));
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->isVisibleTo(window) || control->isWindow())
                continue;
            QVERIFY2(available.contains(shownPart(control)), name + " " + control->objectName().toUtf8());
        }

        const double scale = platform::twipsScale(window);
        const QWidget *client = static_cast<platform::Form *>(window)->client();
        QVERIFY2(qAbs(client->width() - d.twips.width() * pixelsPerTwip * scale) <= 1 &&
                     qAbs(client->height() - d.twips.height() * pixelsPerTwip * scale) <= 1,
                 name);
        // The texts shrink with the places, by the same factor.
        const QWidget *text = window->findChild<QWidget *>(d.text);
        QVERIFY2(text, qPrintable(d.text));
        QVERIFY2(qAbs(text->font().pointSizeF() - d.points * scale) < 0.01, name + " " + d.text.toUtf8());
        if (scale < 1.0) {
            // Made smaller, the window fills the screen along one side, but for its menu bar's
            // shrinking (it is counted at full size), a pixel of rounding, and the frame the
            // window manager is expected to draw (here none comes).
            const int slack = window->findChild<QMenuBar *>()->height() / 2 + 2 + 40;
            QVERIFY2(available.width() - frame.width() <= slack || available.height() - frame.height() <= slack,
                     name + " smaller than it must be");
        }
    }
}

void ScreenPlaceTest::windowsKeepTheirTitleBarOnScreen_data()
{
    QTest::addColumn<Program>("program");
    for (Program p : support::allPrograms())
        QTest::newRow(qPrintable(shell::variant(p).name)) << p;
}

void ScreenPlaceTest::windowsKeepTheirTitleBarOnScreen()
{
    QFETCH(Program, program);
    support::ProgramRun run(program);
    shell::Session &session = run.session;
    QVERIFY(QTest::qWaitForWindowExposed(session.startWindow()));
    QVERIFY(run.pressRange());
    QVERIFY(QTest::qWaitForWindowExposed(session.working().window()));

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget *window : {static_cast<QWidget *>(session.startWindow()), session.working().window()}) {
        const QByteArray name = window->objectName().toUtf8();
        const QRect frame = window->frameGeometry();
        QVERIFY2(frame.left() >= available.left() && frame.top() >= available.top(),
                 name + " frame at " + QByteArray::number(frame.left()) + "," + QByteArray::number(frame.top()));
        // Centred along each side it fits, to the pixel of an odd leftover.
        if (frame.width() <= available.width())
            QVERIFY2(qAbs((frame.left() - available.left()) - (available.right() - frame.right())) <= 1, name);
        if (frame.height() <= available.height())
            QVERIFY2(qAbs((frame.top() - available.top()) - (available.bottom() - frame.bottom())) <= 1, name);
        // The menu, where the ways out are, is within reach.
        if (QMenuBar *menu = window->findChild<QMenuBar *>(); menu && menu->isVisible()) {
            const QPoint menuAt = menu->mapToGlobal(QPoint(0, 0));
            QVERIFY2(available.contains(menuAt), name);
        }
    }
}

namespace {

// A window of the suite's kind that fits every screen of these runs.
std::unique_ptr<platform::Form> smallForm()
{
    auto form = std::make_unique<platform::Form>(QStringLiteral("FrmProva"));
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->setBorder(platform::Border::FixedSingle);
    form->setClientTwips(3000, 2000);
    return form;
}

} // namespace

// Before its frame is known the window looks again at each move the window system tells of: one
// that leaves its frame off the screen's top or left (where the title bar and menu would be out of
// reach) is put back.
void ScreenPlaceTest::aWindowMovedOffTheScreenBeforeItIsFramedComesBack()
{
    const std::unique_ptr<platform::Form> form = smallForm();
    form->show();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    form->windowHandle()->setFramePosition(available.topLeft() - QPoint(60, 40));
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTRY_VERIFY2(available.contains(form->frameGeometry().topLeft()),
                 qPrintable(QStringLiteral("frame at %1,%2").arg(form->frameGeometry().left()).arg(form->frameGeometry().top())));
}

// Once framed and active a window is where its user puts it: a window dragged partly off the
// screen is not pulled back.
void ScreenPlaceTest::aWindowMovedOnceFramedAndActiveStaysWhereMoved()
{
    const std::unique_ptr<platform::Form> form = smallForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTRY_VERIFY(!form->windowHandle()->frameMargins().isNull());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint dragged = available.topLeft() - QPoint(60, 40);
    form->windowHandle()->setFramePosition(dragged);
    QTRY_COMPARE(form->windowHandle()->framePosition(), dragged);
    // The move and anything it brings are handled, and the window is still where it was put.
    QCoreApplication::processEvents();
    QCOMPARE(form->windowHandle()->framePosition(), dragged);
}

QTEST_MAIN(ScreenPlaceTest)
#include "tst_screenplace.moc"
