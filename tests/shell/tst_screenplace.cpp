// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open on screens smaller and larger than they are: centred where they fit,
// and never with their title bar or menu off the top or left edge. The screen comes from the
// environment (an offscreen screen of a given size, a scale factor), one run for each.

#include "platform/Form.h"
#include "platform/testing/Fakes.h"
#include "programs/Assembly.h"
#include "shell/FrmInizio.h"
#include "shell/Session.h"

#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using shell::Program;

Q_DECLARE_METATYPE(Program)

class ScreenPlaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placeOnScreen_data();
    void placeOnScreen();
    void windowsKeepTheirTitleBarOnScreen_data();
    void windowsKeepTheirTitleBarOnScreen();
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

void ScreenPlaceTest::windowsKeepTheirTitleBarOnScreen_data()
{
    QTest::addColumn<Program>("program");
    for (int i = 0; i < shell::programCount; ++i)
        QTest::newRow(qPrintable(shell::variant(Program(i)).name)) << Program(i);
}

void ScreenPlaceTest::windowsKeepTheirTitleBarOnScreen()
{
    QFETCH(Program, program);
    const shell::ProgramVariant &v = shell::variant(program);
    platform::testing::FakePlatform fakes;
    shell::Session session(v, fakes.platform, v.family == shell::Family::Drill ? drillWindows() : worksheetWindows());
    session.start();
    QVERIFY(QTest::qWaitForWindowExposed(session.startWindow()));
    QTest::mouseClick(session.startWindow()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(session.working().window());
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

QTEST_MAIN(ScreenPlaceTest)
#include "tst_screenplace.moc"
