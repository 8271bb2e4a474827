// SPDX-License-Identifier: GPL-3.0-or-later
// Windows a pupil could lose, on a desktop of the test's own with a window manager: a window
// minimised to the task bar comes back where the program brings it forward, and a window larger
// than the screen opens with its title bar and menu on it.

#include "Desktop.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using e2e::Desktop;

namespace {

constexpr int startHeight = 8310;
// tallyquad's start window: one column of range buttons in Frame1 at 5070, 2910.
constexpr int command1X = 5070 + 180 + 3795 / 2, command1Y = 2910 + 480 + 675 / 2;
constexpr int command2Y = command1Y + 720;
const QString startTitle = QStringLiteral("Zentora");
const QString drillTitle = QStringLiteral("ESERCIZI SULLE Zentora");

// The window manager's minimise, as its title-bar button does it; true once it is off the screen.
bool minimise(Desktop &desktop, const QString &window)
{
    desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window});
    return e2e::waitFor([&] { return !desktop.windowIds().contains(window); }, 5000);
}

bool shown(Desktop &desktop, const QString &window)
{
    return e2e::waitFor([&] { return desktop.windowIds().contains(window); }, 5000);
}

// Whether a window covers that point of the screen, as the screenshot shows it: anything but the
// background's colour.
bool covered(const QString &shot, QPoint at)
{
    const QImage image(shot);
    return !image.isNull() && QColor(image.pixel(at)) != QColor(192, 255, 192);
}

// Polled: the window manager animates a minimised window away, and a window comes back painted
// a moment after it is mapped.
bool shows(Desktop &desktop, const QString &name, QPoint at, bool expected)
{
    return e2e::waitFor([&] { return covered(desktop.shot(name), at) == expected; }, 3000);
}

// The frame the window manager puts round a window: left, right, top, bottom.
QList<int> frameExtents(Desktop &desktop, const QString &window)
{
    const QString answer = QString::fromLatin1(
        desktop.tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    QList<int> extents;
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("(\\d+)")).globalMatch(answer))
        extents.append(m.captured(1).toInt());
    return extents.size() == 4 ? extents : QList<int>{0, 0, 0, 0};
}

} // namespace

class TestWindowsEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minimisedWindowsComeBack();
    void largeWindowsKeepTheirTitleBarOnScreen_data();
    void largeWindowsKeepTheirTitleBarOnScreen();
};

void TestWindowsEndToEnd::minimisedWindowsComeBack()
{
    if (const QString missing = Desktop::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Desktop desktop(Desktop::shotsFolder(QStringLiteral("minimised")));
    const QString error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const qint64 pid = desktop.launch(QStringLiteral("tallyquad"));
    const QString start = desktop.waitForWindow(startTitle, pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilActive(start));

    // The start window minimised: a click on the background brings it back.
    const QPoint middle(640, 512);
    QVERIFY(minimise(desktop, start));
    QVERIFY(shows(desktop, QStringLiteral("1-start-minimised"), middle, false));
    desktop.clickScreen(QPoint(5, 1015));
    QVERIFY2(shown(desktop, start), "a click on the background left the start window minimised");
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    QVERIFY(shows(desktop, QStringLiteral("2-start-back"), middle, true));

    // The drill window minimised: the range button brings it back, with a new series.
    desktop.clickTwips(start, command1X, command1Y, startHeight);
    const QString drill = desktop.waitForWindow(drillTitle, pid);
    QVERIFY2(!drill.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilSteadilyActive(drill));
    QVERIFY(minimise(desktop, drill));
    QVERIFY(desktop.activate(start));
    QVERIFY(minimise(desktop, start));
    QVERIFY(shows(desktop, QStringLiteral("3-both-minimised"), middle, false));
    desktop.clickScreen(QPoint(5, 1015));
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    desktop.clickTwips(start, command1X, command2Y, startHeight);
    QVERIFY2(shown(desktop, drill), "the range button left the drill window minimised");
    QVERIFY(desktop.waitUntilSteadilyActive(drill));
    QVERIFY(shows(desktop, QStringLiteral("4-drill-back"), middle, true));

    // The start window minimised under the drill window: closing the drill window brings it back.
    QVERIFY(desktop.activate(start));
    QVERIFY(minimise(desktop, start));
    QVERIFY(desktop.activate(drill));
    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilGone(drillTitle, pid));
    QVERIFY2(shown(desktop, start), "closing the drill window left the start window minimised");
    QVERIFY(desktop.waitUntilSteadilyActive(start));
    QVERIFY(shows(desktop, QStringLiteral("5-start-back"), middle, true));

    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilEnded(pid));
    QVERIFY2(desktop.endProblem(pid).isEmpty(), qPrintable(desktop.endProblem(pid)));
}

void TestWindowsEndToEnd::largeWindowsKeepTheirTitleBarOnScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::newRow("640 x 480") << QSize(640, 480) << 1.0;
    QTest::newRow("1280 x 1024 at scale 2") << QSize(1280, 1024) << 2.0;
}

void TestWindowsEndToEnd::largeWindowsKeepTheirTitleBarOnScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    if (const QString missing = Desktop::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Desktop desktop(Desktop::shotsFolder(QStringLiteral("large-%1x%2-scale%3").arg(screen.width()).arg(screen.height()).arg(scale)));
    desktop.setScreen(screen);
    desktop.setScaleFactor(scale);
    const QString error = desktop.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const qint64 pid = desktop.launch(QStringLiteral("tallyquad"));
    const QString start = desktop.waitForWindow(startTitle, pid);
    QVERIFY2(!start.isEmpty(), qPrintable(desktop.output(pid)));
    QVERIFY(desktop.waitUntilActive(start));
    // The window manager frames the window when it gets to it, and the window then moves into
    // reach: within a few seconds on a loaded machine.
    QRect client;
    QPoint frameCorner;
    const bool inReach = e2e::waitFor(
        [&] {
            client = desktop.geometry(start);
            const QList<int> frame = frameExtents(desktop, start);
            frameCorner = client.topLeft() - QPoint(frame.at(0), frame.at(2));
            return frame.at(2) > 0 && frameCorner.x() >= 0 && frameCorner.y() >= 0;
        },
        5000);
    QVERIFY2(inReach,
             qPrintable(QStringLiteral("the frame's corner at %1, %2\n").arg(frameCorner.x()).arg(frameCorner.y()) +
                        desktop.output(pid)));
    QVERIFY2(client.width() > screen.width() || client.height() > screen.height(), "the window fits the screen");
    // The title bar is on the screen, across its top.
    QVERIFY(shows(desktop, QStringLiteral("start-window"), QPoint(screen.width() / 2, 2), true));

    desktop.keys({QStringLiteral("alt+F4")});
    QVERIFY(desktop.waitUntilEnded(pid));
}

QTEST_GUILESS_MAIN(TestWindowsEndToEnd)
#include "tst_e2e_windows.moc"
