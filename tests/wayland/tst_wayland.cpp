// SPDX-License-Identifier: GPL-3.0-or-later
// The programs in a Wayland session. The compositor (weston, the reference one, or mutter, GNOME's;
// WAYLAND_COMPOSITOR names it, weston when unset) runs on a virtual X display of the test's own as
// a window there, so that the key presses and clicks sent to that display reach the programs
// through the compositor as a person's do (weston's headless back end has no seat at all);
// XWayland serves the programs that take the X11 path. What the compositor shows is read from that
// display, and each program window's own content is compared with it: a window stands over the
// others where the output shows its content unchanged.

#include "tests/support/PdfText.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/Waiting.h"
#include "tests/support/VirtualDesktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

constexpr int outputWidth = 1280;
constexpr int outputHeight = 1024;
const QColor background(192, 255, 192);

// Heights of the client areas under the menu bars, in twips (15 to the pixel at 96 dpi).
constexpr int startHeight = 8310;
constexpr int drillHeight = 8310;
constexpr int resultsHeight = 8340;
constexpr int sheetHeight = 8340;

// Centres of the controls clicked, in twips of their window's client area.
struct Spot
{
    int x, y;
};
constexpr Spot startCommand1{5070 + 180 + 3795 / 2, 2910 + 480 + 675 / 2};
constexpr Spot startExit{5070 + 180 + 3795 / 2, 2910 + 3600 + 675 / 2};
constexpr Spot drillViewButton{9300 + 2355 / 2, 5550 + 495 / 2};
constexpr Spot resultsPrint{5970 + 2955 / 2, 6390 + 585 / 2};
constexpr Spot sheetViewPupils{8910 + 60 + 120 + 2655 / 2, 840 + 2580 + 210 + 270};
constexpr Spot sheetPrintPupils{8910 + 60 + 120 + 2655 / 2, 840 + 2580 + 840 + 270};

using support::shownMs;
using support::waitFor;

bool near(QRgb a, const QColor &b, int tolerance = 3)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// The share of `part`'s pixels (every second row and column) on `whole` that it shows unchanged
// at `at`: weston places a window shown again where it likes, a little off the output at times.
double shownShare(const QImage &whole, const QImage &part, QPoint at)
{
    int same = 0, all = 0;
    for (int y = 0; y < part.height(); y += 2) {
        for (int x = 0; x < part.width(); x += 2) {
            const QPoint p = at + QPoint(x, y);
            if (!whole.rect().contains(p))
                continue;
            ++all;
            if (near(whole.pixel(p), QColor(part.pixel(x, y)), 8))
                ++same;
        }
    }
    return all ? double(same) / all : 0;
}

// Where `part` shows best in `whole`, searched at every offset of the area (coarsely, then
// finely around the best): the compositor places native windows where it likes.
std::pair<QPoint, double> bestPlace(const QImage &whole, const QImage &part, QRect area)
{
    QPoint best;
    double share = -1;
    auto tryAt = [&](QPoint at) {
        // A quick look at a few rows first: most offsets fail at once.
        int same = 0;
        for (int y = 0; y < part.height(); y += part.height() / 8 + 1)
            for (int x = 0; x < part.width(); x += 16)
                same += whole.rect().contains(at + QPoint(x, y)) &&
                        near(whole.pixel(at + QPoint(x, y)), QColor(part.pixel(x, y)), 8);
        if (same < 8)
            return;
        const double s = shownShare(whole, part, at);
        if (s > share) {
            share = s;
            best = at;
        }
    };
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4)
            tryAt(QPoint(x, y));
    const QPoint coarse = best;
    for (int y = coarse.y() - 3; y <= coarse.y() + 3; ++y)
        for (int x = coarse.x() - 3; x <= coarse.x() + 3; ++x)
            tryAt(QPoint(x, y));
    return {best, share};
}

enum class Compositor { Weston, Mutter };

Compositor chosenCompositor()
{
    return qgetenv("WAYLAND_COMPOSITOR") == "mutter" ? Compositor::Mutter : Compositor::Weston;
}

// A Wayland session of the test's own: Xvfb, the compositor on it with XWayland, the programs
// started from the build directory. Everything ends with it, newest first.
class WaylandSession
{
public:
    explicit WaylandSession(const QString &shots) : m_shots(shots), m_desktop(m_dir.path())
    {
        QDir(m_shots).removeRecursively();
        QDir().mkpath(m_shots);
    }

    static Compositor compositor() { return chosenCompositor(); }

    static QString missingTools()
    {
        QStringList missing;
        QStringList tools{QStringLiteral("Xvfb"), QStringLiteral("Xwayland"), QStringLiteral("xdotool"),
                          QStringLiteral("xwininfo"), QStringLiteral("xmessage"), QStringLiteral("import")};
        tools << (compositor() == Compositor::Mutter ? QStringList{QStringLiteral("mutter"), QStringLiteral("dbus-daemon")}
                                                     : QStringList{QStringLiteral("weston")});
        for (const QString &tool : tools)
            if (QStandardPaths::findExecutable(tool).isEmpty() && !QFileInfo::exists(QStringLiteral("/usr/bin/") + tool))
                missing << tool;
        if (!missing.isEmpty())
            return QStringLiteral("missing: ") + missing.join(u' ') +
                   QStringLiteral(" (packages weston or mutter and dbus, xwayland, xvfb, xdotool, x11-utils, imagemagick)");
        return {};
    }

    QString start()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        // Larger than the compositor's window, so that the pointer can enter it from outside.
        m_desktop.setScreen({1400, 1100});
        m_desktop.setCompositor(compositor() == Compositor::Mutter ? QStringLiteral("mutter") : QStringLiteral("weston"),
                                {outputWidth, outputHeight}, m_socket);
        if (const QString error = m_desktop.start(); !error.isEmpty())
            return error;
        m_runtime = m_desktop.runtimeFolder();
        m_outer = m_desktop.outerDisplay();
        m_xwayland = m_desktop.display();
        m_authority = m_desktop.xauthority();
        // The compositor takes the pointer only once it has entered its window.
        tool(m_outer, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1350"), QStringLiteral("1070")});
        tool(m_outer, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1270"), QStringLiteral("600")});
        // Weston's panel is drawn when the output is ready; mutter's output is black until a
        // window shows.
        if (compositor() == Compositor::Weston &&
            !waitFor([&] { return !near(shot().pixel(outputWidth - 2, 2), QColor(0, 0, 0), 0); }, 10000))
            return QStringLiteral("the compositor shows nothing");
        return {};
    }

    // Starts a program of the build; `platform` empty leaves the choice to the program, as a
    // session where the user chose none.
    QProcess *launch(const QString &program, const QString &platform)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("DISPLAY"), m_xwayland);
        if (!m_authority.isEmpty())
            environment.insert(QStringLiteral("XAUTHORITY"), m_authority);
        environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        return startProcess(QStringLiteral(WAYLAND_BUILD_DIR "/programs/") + program, {}, environment);
    }

    // What read gives once two readings in a row agree, or the last reading at the time-out.
    template <typename Read>
    static QImage settled(Read read, int milliseconds)
    {
        QImage last = read(), now;
        waitFor(
            [&] {
                now = read();
                const bool same = now == last;
                last = now;
                return same;
            },
            milliseconds);
        return now;
    }

    // The compositor's output.
    QImage shot(const QString &name = {}) const
    {
        const QString file = name.isEmpty() ? m_dir.filePath(QStringLiteral("last.png"))
                                            : QDir(m_shots).filePath(name + QStringLiteral(".png"));
        tool(m_outer, QStringLiteral("import"),
             {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
              QStringLiteral("%1x%2+0+0").arg(outputWidth).arg(outputHeight), QStringLiteral("+repage"), file});
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    // A window's own content, as its program drew it (the X path only).
    QImage content(const QString &window) const
    {
        const QString file = m_dir.filePath(QStringLiteral("window.png"));
        tool(m_xwayland, QStringLiteral("import"), {QStringLiteral("-window"), window, file});
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    // Whether the output shows the X window's content unchanged where it is: it stands over every
    // other window there. Polled, as the compositor shows a frame a little after the program draws it.
    // Empty when the window stands in time; otherwise what was seen, with the output and the
    // window's content kept under `name`, and whether it came forward later or stayed under.
    QString standing(const QString &window, int milliseconds = 2 * shownMs, QString name = {}) const
    {
        if (name.isEmpty())
            name = QStringLiteral("not-standing-") + window;
        double share = 0;
        auto check = [&] {
            share = shownShare(shot(), content(window), xGeometry(window).topLeft());
            return share > 0.97;
        };
        if (waitFor(check, milliseconds))
            return {};
        const QRect place = xGeometry(window);
        const QString stacking = QString::fromLocal8Bit(
            tool(m_xwayland, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}));
        shot(name);
        QFile::remove(QDir(m_shots).filePath(name + QStringLiteral("-content.png")));
        QFile::copy(m_dir.filePath(QStringLiteral("window.png")), QDir(m_shots).filePath(name + QStringLiteral("-content.png")));
        const double first = share;
        QElapsedTimer later;
        later.start();
        const bool came = waitFor(check, 30000);
        return QStringLiteral("%1 of window %2 at %3,%4 %5x%6 showed after %7 ms; %8\n"
                              "the X windows as xwininfo lists them:\n%9")
            .arg(first, 0, 'f', 3)
            .arg(window)
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(milliseconds)
            .arg(came ? QStringLiteral("it stood %1 ms later").arg(later.elapsed())
                      : QStringLiteral("still %1 after 30 s more").arg(share, 0, 'f', 3))
            .arg(stacking);
    }

    // The X window's content once its program has finished drawing it.
    QImage settledContent(const QString &window) const
    {
        return settled([&] { return content(window); }, 8000);
    }

    // The compositor's output once it has stopped changing, kept as NAME.
    QImage settledShot(const QString &name) const
    {
        settled([&] { return shot(); }, 10000);
        return shot(name);
    }

    // The XWayland window with exactly this title, polled; empty on time-out.
    QString xWindow(const QString &title, int milliseconds = 15000) const
    {
        QString found;
        waitFor(
            [&] {
                const QByteArray ids =
                    tool(m_xwayland, QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                          u'^' + title + u'$'});
                found = QString::fromLatin1(ids.split('\n').value(0).trimmed());
                return !found.isEmpty();
            },
            milliseconds);
        return found;
    }

    // Whether the compositor gives the X window the keyboard, polled: it does so once a window
    // it closed has faded out.
    bool focused(const QString &window, int milliseconds = 5000) const
    {
        return waitFor(
            [&] {
                return QString::fromLatin1(tool(m_xwayland, QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed()) ==
                       window;
            },
            milliseconds);
    }

    QString titles() const
    {
        return QString::fromLocal8Bit(tool(m_xwayland, QStringLiteral("xdotool"),
                                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                            QStringLiteral("."), QStringLiteral("getwindowname"), QStringLiteral("%@")}));
    }

    QRect xGeometry(const QString &window) const
    {
        const QString info = QString::fromLocal8Bit(tool(m_xwayland, QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
        auto number = [&](const char *label) {
            const auto match = QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
            return match.captured(1).toInt();
        };
        return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")};
    }

    // Clicks at a point of the output, through the compositor.
    void click(QPoint at)
    {
        tool(m_outer, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("sleep"),
              QStringLiteral("0.2"), QStringLiteral("click"), QStringLiteral("1")});
    }

    void doubleClick(QPoint at)
    {
        tool(m_outer, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("sleep"),
              QStringLiteral("0.2"), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
              QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    }

    // A tool run on the XWayland display, as another client there.
    QByteArray xTool(const QString &program, const QStringList &arguments) const
    {
        return tool(m_xwayland, program, arguments);
    }

    // Another X program, on XWayland.
    QProcess *launchX(const QString &program, const QStringList &arguments)
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("DISPLAY"), m_xwayland);
        if (!m_authority.isEmpty())
            environment.insert(QStringLiteral("XAUTHORITY"), m_authority);
        environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        return startProcess(program, arguments, environment);
    }

    // A point of an X window's client area in twips; the menu bar takes what the window has beyond it.
    void clickTwips(const QString &window, Spot spot, int clientHeight)
    {
        const QRect frame = xGeometry(window);
        const int menuBar = frame.height() - qRound(clientHeight / 15.0);
        click(frame.topLeft() + QPoint(qRound(spot.x / 15.0), menuBar + qRound(spot.y / 15.0)));
    }

    // The last entry of an X window's first menu ("Esci"), chosen with the pointer and the keys.
    void chooseLastMenuEntry(const QString &window, int clientHeight)
    {
        const QRect frame = xGeometry(window);
        const int menuBar = frame.height() - qRound(clientHeight / 15.0);
        const QImage before = shot();
        click(frame.topLeft() + QPoint(20, menuBar / 2));
        // The keys go to the menu once it shows.
        waitFor([&] { return shot() != before; }, 5000);
        keys({QStringLiteral("Up"), QStringLiteral("Return")});
    }

    // Keys to the window the compositor gives the keyboard to.
    void keys(const QStringList &names, int delay = 120)
    {
        QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delay)};
        tool(m_outer, QStringLiteral("xdotool"), arguments + names);
    }

    // Whether the X window is unmapped, as a minimised one is, within the time.
    bool waitUntilUnmapped(const QString &window, int milliseconds = 5000) const
    {
        return waitFor(
            [&] {
                return !tool(m_xwayland, QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
                            .contains("IsViewable");
            },
            milliseconds);
    }

    QString output(QProcess *process) const
    {
        return m_desktop.output(process);
    }

private:
    QProcess *startProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        return m_desktop.startProcess(program, arguments,
                                      environment.isEmpty() ? QProcessEnvironment::systemEnvironment() : environment,
                                      QFileInfo(program).fileName());
    }

    QByteArray tool(const QString &display, const QString &program, const QStringList &arguments) const
    {
        return m_desktop.tool(display, program, arguments, nullptr, 20000);
    }

    QTemporaryDir m_dir;
    QString m_shots;
    support::VirtualDesktop m_desktop; // Xvfb, the compositor and every process started here
    QString m_runtime;
    QString m_socket = QStringLiteral("aritmetica-wayland");
    QString m_outer;
    QString m_xwayland;
    QString m_authority;
};

// The background covers the output but for the panel: its colour at the corners.
QString coversTheOutput(const QImage &output)
{
    for (const QPoint at : {QPoint(3, 40), QPoint(outputWidth - 3, 40), QPoint(3, outputHeight - 3),
                            QPoint(outputWidth - 3, outputHeight - 3)})
        if (!near(output.pixel(at), background))
            return QStringLiteral("no background at %1,%2: %3").arg(at.x()).arg(at.y()).arg(QColor(output.pixel(at)).name());
    return {};
}

// A point of the background that no window covers, well away from the panel.
std::optional<QPoint> bareBackground(const QImage &output)
{
    for (int y = outputHeight - 40; y > 60; y -= 20)
        for (int x = outputWidth - 40; x > 40; x -= 20) {
            bool bare = true;
            for (int dy = -10; dy <= 10 && bare; dy += 5)
                for (int dx = -10; dx <= 10 && bare; dx += 5)
                    bare = near(output.pixel(x + dx, y + dy), background);
            if (bare)
                return QPoint(x, y);
        }
    return std::nullopt;
}

// A failure names what was seen and keeps the pictures.
#define VERIFY_STANDS(session, window, what)                                                                 \
    do {                                                                                                       \
        const QString seen = (session).standing(window);                                                      \
        QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral(what ": ") + seen));                               \
    } while (false)

// Whether the X window shows a change once `key` is typed to the window the compositor gives the
// keyboard to: nothing else changes these windows while nobody is at the keyboard.
bool takesKey(WaylandSession &session, const QString &window, const QString &key)
{
    if (!session.focused(window))
        return false;
    const QImage before = session.settledContent(window);
    session.keys({key});
    return waitFor([&] { return session.content(window) != before; }, shownMs);
}

// Whether the output shows a change once `key` is typed: the native path has no X window to
// look into, and nothing else changes while nobody is at the keyboard. A digit in the answer box
// changes a few hundred pixels at least.
bool outputTakesKey(WaylandSession &session, const QString &key)
{
    QImage before = session.shot(), now;
    waitFor(
        [&] {
            now = session.shot();
            const bool same = now == before;
            before = now;
            return same;
        },
        5000);
    session.keys({key});
    return waitFor(
        [&] {
            now = session.shot();
            int changed = 0;
            for (int y = 0; y < outputHeight; ++y)
                for (int x = 0; x < outputWidth; ++x)
                    changed += !near(now.pixel(x, y), QColor(before.pixel(x, y)), 8);
            return changed > 300;
        },
        shownMs);
}

QString shotsFolder()
{
    return QStringLiteral(WAYLAND_BUILD_DIR "/wayland/") +
           (chosenCompositor() == Compositor::Mutter ? QStringLiteral("mutter") : QStringLiteral("weston"));
}

} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QString missing = WaylandSession::missingTools();
        if (missing.isEmpty())
            missing = support::PrivateCups::missingTools();
        if (missing.isEmpty() && !support::havePdfTools())
            missing = QStringLiteral("pdftotext is missing (package poppler-utils)");
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QString error = m_cups.startWithPdfQueue();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // With no platform chosen, a program takes XWayland. The background covers the output, the
    // start window stands over it, and a working window over that; the drill plays and prints
    // its results, and the worksheet program, started beside it, prints a worksheet.
    void defaultPathIsXWayland()
    {
        WaylandSession session(shotsFolder() + QStringLiteral("/xwayland"));
        const QString error = session.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QProcess *drill = session.launch(QStringLiteral("tallyquad"), {});
        const QString start = session.xWindow(QStringLiteral("Zentora"));
        QVERIFY2(!start.isEmpty(), qPrintable(QStringLiteral("no start window on XWayland\n") + session.output(drill)));
        // Weston's X window manager places the windows itself, wherever the program put them.
        VERIFY_STANDS(session, start, "the start window does not stand over the background");
        QImage output = session.shot(QStringLiteral("1-start-window"));
        QString problem = coversTheOutput(output);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        session.clickTwips(start, startCommand1, startHeight);
        const QString window = session.xWindow(QStringLiteral("ESERCIZI SULLE Zentora"));
        QVERIFY2(!window.isEmpty(), "the drill window did not open");
        // A series of forty operations, answered from the keyboard: the answer, then Enter twice
        // (the check, then the next operation), but once after the last.
        VERIFY_STANDS(session, window, "the drill window does not stand over the start window");
        QStringList series;
        for (int i = 1; i <= 40; ++i) {
            series << QString::number(i % 10) << QStringLiteral("Return");
            if (i < 40)
                series << QStringLiteral("Return");
        }
        session.keys(series, 80);
        VERIFY_STANDS(session, window, "the played drill window is not in front");
        session.shot(QStringLiteral("2-drill-window"));

        // Its results, printed.
        session.clickTwips(window, drillViewButton, drillHeight);
        const QString results = session.xWindow(QStringLiteral("STAMPA DELLE OPERAZIONI"));
        QVERIFY2(!results.isEmpty(), "the results window did not open");
        VERIFY_STANDS(session, results, "the results window does not stand over the drill window");
        session.clickTwips(results, resultsPrint, resultsHeight);
        const QString seriesPdf = printed(QStringLiteral("tallyquad"));
        if (seriesPdf.isEmpty())
            session.shot(QStringLiteral("3-no-results-page"));
        QVERIFY2(!seriesPdf.isEmpty(), qPrintable(QStringLiteral("no results page came out\n") + session.output(drill) + m_cups.errorLog()));
        const support::PdfText seriesText = support::readPdfText(seriesPdf);
        QVERIFY2(seriesText.error.isEmpty(), qPrintable(seriesText.error));
        int equals = 0;
        for (const auto &word : seriesText.words)
            equals += word.text.contains(u'=');
        QVERIFY2(equals >= 40, qPrintable(QStringLiteral("%1 operations on the results page").arg(equals)));
        session.shot(QStringLiteral("3-results-printed"));

        // The worksheet program beside it, its background over the first one's windows.
        QProcess *sheets = session.launch(QStringLiteral("sheetquad"), {});
        const QString sheetStart = session.xWindow(QStringLiteral("     STAMPA SCHEDA"));
        QVERIFY2(!sheetStart.isEmpty(), qPrintable(session.output(sheets)));
        problem = session.standing(sheetStart, 2 * shownMs, QStringLiteral("5-second-start-window"));
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("the second program's start window is not in front: ") + problem));
        session.shot(QStringLiteral("5-second-start-window"));
        session.clickTwips(sheetStart, startCommand1, startHeight);
        const QString sheet = session.xWindow(QStringLiteral("VISUALIZZAZIONE SCHEDA"));
        QVERIFY2(!sheet.isEmpty(), "the worksheet window did not open");
        VERIFY_STANDS(session, sheet, "the worksheet window does not stand over its start window");
        session.clickTwips(sheet, sheetViewPupils, sheetHeight);
        VERIFY_STANDS(session, sheet, "window sheet is not in front");
        session.clickTwips(sheet, sheetPrintPupils, sheetHeight);
        const QString sheetPdf = printed(QStringLiteral("sheetquad"));
        if (sheetPdf.isEmpty()) {
            session.shot(QStringLiteral("4-no-worksheet"));
            QByteArray jobs;
            m_cups.client(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}, &jobs);
            qWarning("jobs: %s", jobs.constData());
            qWarning("windows: %s", session.titles().toUtf8().constData());
        }
        QVERIFY2(!sheetPdf.isEmpty(), qPrintable(QStringLiteral("no worksheet came out\n") + session.output(sheets) + m_cups.errorLog()));
        const support::PdfText sheetText = support::readPdfText(sheetPdf);
        QVERIFY2(sheetText.error.isEmpty(), qPrintable(sheetText.error));
        QVERIFY2(hasWord(sheetText, QStringLiteral("alunni")), "the pupils' worksheet has no heading");
        session.shot(QStringLiteral("4-worksheet-printed"));
        QVERIFY2(drill->state() == QProcess::Running, qPrintable(session.output(drill)));
    }

    void windowsAsOnTheDesktop_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("startTitle");
        QTest::addColumn<QString>("workingTitle");
        QTest::addColumn<int>("workingHeight");
        // A key the working window shows it has taken: a digit in the drill's answer box, the
        // focus moved to the next option of the worksheet window.
        QTest::addColumn<QString>("key");
        QTest::newRow("drill") << QStringLiteral("tallyquad") << QStringLiteral("Zentora")
                               << QStringLiteral("ESERCIZI SULLE Zentora") << drillHeight << QStringLiteral("7");
        QTest::newRow("worksheet") << QStringLiteral("sheetquad") << QStringLiteral("     STAMPA SCHEDA")
                                   << QStringLiteral("VISUALIZZAZIONE SCHEDA") << sheetHeight << QStringLiteral("Tab");
    }

    // Through XWayland, the windows as a pupil meets them: the start window in front and focused
    // at launch; the background's click and double click bring it over an open working window,
    // which stays open behind it, and over another program's window; the working window opens in
    // front and takes the keys, comes back after minimising, and closing it hands the start
    // window back, in front and focused; the working window goes on working once the start
    // window has closed, and the program ends with it. The keyboard's reaching a window is told
    // by what it shows after a key.
    void windowsAsOnTheDesktop()
    {
        QFETCH(QString, program);
        QFETCH(QString, startTitle);
        QFETCH(QString, workingTitle);
        QFETCH(int, workingHeight);
        QFETCH(QString, key);
        WaylandSession session(shotsFolder() + QStringLiteral("/windows-") + program);
        const QString error = session.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QProcess *process = session.launch(program, {});
        const QString first = session.xWindow(startTitle);
        QVERIFY2(!first.isEmpty(), qPrintable(session.output(process)));
        // Found by their titles each time: a window shown again may be a new X window.
        const auto start = [&] { return session.xWindow(startTitle, 3000); };
        const auto working = [&] { return session.xWindow(workingTitle, 8000); };
        VERIFY_STANDS(session, start(), "at launch the start window is not in front");
        session.shot(QStringLiteral("1-launch"));

        // Focused at launch: the keyboard alone opens the working window from it.
        QVERIFY2(session.focused(start()), "at launch the keyboard is elsewhere");
        session.keys({QStringLiteral("Tab"), QStringLiteral("space")});
        QVERIFY2(!session.xWindow(workingTitle, 8000).isEmpty(), "keys typed at launch did not reach the start window");
        VERIFY_STANDS(session, working(), "the working window opened from the keyboard is not in front");
        QVERIFY2(takesKey(session, working(), key), "the working window opened from the keyboard takes no keys");

        // Its exit: the start window back, in front and focused (the range button keeps the focus).
        session.chooseLastMenuEntry(working(), workingHeight);
        QVERIFY2(waitFor([&] { return session.xWindow(workingTitle, 0).isEmpty(); }, 8000), "its Esci left the working window open");
        VERIFY_STANDS(session, start(), "closing the working window left the start window behind");
        QVERIFY2(session.focused(start()), "closing the working window left the keyboard elsewhere");
        session.keys({QStringLiteral("space")});
        QVERIFY2(!working().isEmpty(), "after the working window closed the start window did not have the keyboard");
        VERIFY_STANDS(session, working(), "the working window reopened is not in front");

        // The background's click and double click: the start window over the working window,
        // which stays open.
        for (const bool twice : {false, true}) {
            const auto bare = bareBackground(session.shot());
            QVERIFY2(bare, "no background to click beside the working window");
            if (twice)
                session.doubleClick(*bare);
            else
                session.click(*bare);
            VERIFY_STANDS(session, start(), "a click on the background did not bring the start window in front");
            QVERIFY2(!session.xWindow(workingTitle, 0).isEmpty(), "a click on the background closed the working window");
            session.shot(twice ? QStringLiteral("3-double-click") : QStringLiteral("2-click"));
            // A range button: the working window in front again, with the keyboard.
            session.clickTwips(start(), startCommand1, startHeight);
            QVERIFY(!working().isEmpty());
            VERIFY_STANDS(session, working(), "a range button did not bring the working window in front");
            QVERIFY2(takesKey(session, working(), key), "the working window opened by a range button takes no keys");
        }

        // Minimised and restored as a task bar does it (weston leaves it where it is).
        const QString minimised = working();
        session.xTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), minimised});
        if (!session.waitUntilUnmapped(minimised))
            qInfo("the working window stayed mapped when minimised");
        session.xTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), working()});
        VERIFY_STANDS(session, working(), "the working window restored is not in front");
        QVERIFY2(takesKey(session, working(), key), "the working window restored takes no keys");

        // Another program in front, then the background: the start window in front of both.
        QProcess *other = session.launchX(QStringLiteral("xmessage"),
                                          {QStringLiteral("-title"), QStringLiteral("altro"), QStringLiteral("-geometry"),
                                           QStringLiteral("700x500+290+260"), QStringLiteral("un altro programma")});
        const QString otherWindow = session.xWindow(QStringLiteral("altro"));
        QVERIFY2(!otherWindow.isEmpty(), qPrintable(session.output(other)));
        VERIFY_STANDS(session, otherWindow, "the other program did not come in front");
        auto bare = bareBackground(session.shot());
        QVERIFY2(bare, "no background beside the other program");
        session.click(*bare);
        VERIFY_STANDS(session, start(), "over another program a click on the background did not bring the start window in front");
        session.shot(QStringLiteral("4-over-another-program"));
        other->terminate();
        QVERIFY(other->waitForFinished(5000));

        // The start window minimised, then the background clicked: it comes back.
        const QString startMinimised = start();
        session.xTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), startMinimised});
        if (!session.waitUntilUnmapped(startMinimised))
            qInfo("the start window stayed mapped when minimised");
        bare = bareBackground(session.shot());
        QVERIFY2(bare, "no background beside the windows");
        session.click(*bare);
        VERIFY_STANDS(session, start(), "the minimised start window did not come back at a click on the background");

        // The start window's exit with the working window open: that one goes on, alone.
        session.clickTwips(start(), startExit, startHeight);
        QVERIFY2(waitFor([&] { return session.xWindow(startTitle, 0).isEmpty(); }, 8000), "the start window did not close");
        QVERIFY2(process->state() == QProcess::Running, qPrintable(session.output(process)));
        VERIFY_STANDS(session, working(), "the working window is not in sight once the start window closed");
        QVERIFY2(takesKey(session, working(), key), "the working window takes no keys once the start window closed");
        session.shot(QStringLiteral("5-working-alone"));
        session.chooseLastMenuEntry(working(), workingHeight);
        if (!waitFor([&] { return session.xWindow(workingTitle, 0).isEmpty(); }, 8000))
            session.shot(QStringLiteral("6-not-closed"));
        QVERIFY2(session.xWindow(workingTitle, 0).isEmpty(), "its Esci left the working window open");
        QVERIFY2(waitFor([&] { return process->state() == QProcess::NotRunning; }, 10000),
                 "the program went on once its last window closed");
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    // Chosen by the user, the native path: the compositor places the windows, and stacks them
    // as the program shows them; the start window, the background's child there, comes forward
    // with it at a click on the background; the keyboard opens the drill window over it.
    void nativePathWhenChosen()
    {
        WaylandSession session(shotsFolder() + QStringLiteral("/native"));
        const QString error = session.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // The start window's content as the program draws it, from the X path.
        QImage startContent;
        {
            QProcess *reference = session.launch(QStringLiteral("tallyquad"), QStringLiteral("xcb"));
            const QString start = session.xWindow(QStringLiteral("Zentora"));
            QVERIFY2(!start.isEmpty(), qPrintable(session.output(reference)));
            VERIFY_STANDS(session, start, "window start is not in front");
            startContent = session.settledContent(start);
            const QPoint referencePlace = session.xGeometry(start).topLeft();
            reference->terminate();
            QVERIFY(reference->waitForFinished(10000));
            // The compositor fades a closed window out.
            QVERIFY(waitFor([&] { return shownShare(session.shot(), startContent, referencePlace) < 0.8; }, 10000));
        }

        QProcess *drill = session.launch(QStringLiteral("tallyquad"), QStringLiteral("wayland"));
        const QRect anywhere(0, 30, outputWidth - startContent.width(), outputHeight - 30 - startContent.height());
        QImage output;
        QPoint place;
        double share = 0;
        waitFor(
            [&] {
                output = session.shot();
                std::tie(place, share) = bestPlace(output, startContent, anywhere);
                return share > 0.97 && coversTheOutput(output).isEmpty();
            },
            2 * shownMs);
        session.shot(QStringLiteral("1-start-window"));
        QVERIFY2(drill->state() == QProcess::Running, qPrintable(session.output(drill)));
        QVERIFY2(session.xWindow(QStringLiteral("Zentora"), 500).isEmpty(), "the program went through XWayland");
        QString problem = coversTheOutput(output);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(share > 0.97, qPrintable(QStringLiteral("the start window shows at best %1 of itself").arg(share)));

        const auto bare = bareBackground(output);
        QVERIFY(bare);
        // The click handled, the start window shows inactive: what it shows then is what it keeps.
        session.click(*bare);
        waitFor([&] { return session.shot() != output; }, 5000);
        // Then until it has stopped changing: the compositor animates a window shown again, and on
        // a busy machine the first changed output caught the start window faded and shrunk.
        output = session.settledShot(QStringLiteral("2-after-background-click"));
        // Inactive now, the window shows a few colours of its own otherwise; hidden, no more than the
        // pixels it shares with the background.
        const double after = shownShare(output, startContent, place);
        QVERIFY2(after > 0.9, qPrintable(QStringLiteral("a click on the background hid the start window: %1 of it shows").arg(after)));

        // Back in the start window, its first range button from the keyboard.
        session.click(place + QPoint(startContent.width() - 40, startContent.height() - 12));
        const QImage before = session.shot();
        session.keys({QStringLiteral("Tab"), QStringLiteral("space")});
        int changed = 0;
        waitFor(
            [&] {
                output = session.shot(QStringLiteral("3-drill-window"));
                changed = 0;
                for (int y = 0; y < outputHeight; y += 2)
                    for (int x = 0; x < outputWidth; x += 2)
                        changed += !near(output.pixel(x, y), QColor(before.pixel(x, y)), 8);
                return changed * 4 > 800 * 570 / 4;
            },
            10000);
        // A quarter of the drill window's pixels at least, wherever the compositor put it.
        QVERIFY2(changed * 4 > 800 * 570 / 4, qPrintable(QStringLiteral("%1 pixels changed").arg(changed * 4)));
        QVERIFY2(drill->state() == QProcess::Running, qPrintable(session.output(drill)));
        QVERIFY2(outputTakesKey(session, QStringLiteral("7")), "the drill window opened from the keyboard takes no keys");

        // The background's click: the start window over the open drill window.
        const auto bareNow = bareBackground(session.shot());
        QVERIFY2(bareNow, "no background beside the drill window");
        session.click(*bareNow);
        QVERIFY2(waitFor([&] { return shownShare(session.shot(), startContent, place) > 0.9; }, shownMs),
                 "a click on the background left the start window behind the drill window");
        session.shot(QStringLiteral("4-start-over-drill"));
        // A range button: the drill window again, with the keyboard.
        const QPoint client = place + QPoint(0, startContent.height() - qRound(startHeight / 15.0));
        const QImage startInFront = session.shot();
        session.click(client + QPoint(qRound(startCommand1.x / 15.0), qRound(startCommand1.y / 15.0)));
        QVERIFY2(waitFor([&] { return session.shot() != startInFront; }, shownMs), "the range button changed nothing");
        session.shot(QStringLiteral("5-drill-again"));
        QVERIFY2(outputTakesKey(session, QStringLiteral("8")), "the drill window brought back by a range button takes no keys");

        // The start window's exit with the drill window open: the drill goes on.
        session.click(*bareNow);
        QVERIFY2(waitFor([&] { return shownShare(session.shot(), startContent, place) > 0.9; }, shownMs),
                 "a second click on the background left the start window behind");
        session.click(client + QPoint(qRound(startExit.x / 15.0), qRound(startExit.y / 15.0)));
        const bool closed = waitFor([&] { return shownShare(session.shot(), startContent, place) < 0.5; }, shownMs);
        if (!closed)
            session.shot(QStringLiteral("6-start-window-still-open"));
        QVERIFY2(closed, "the start window did not close (see 6-start-window-still-open.png)");
        QVERIFY2(drill->state() == QProcess::Running, qPrintable(session.output(drill)));
        session.shot(QStringLiteral("6-drill-alone"));
        QVERIFY2(outputTakesKey(session, QStringLiteral("5")), "the drill window takes no keys once the start window closed");
    }

private:
    static bool hasWord(const support::PdfText &text, const QString &word)
    {
        for (const auto &w : text.words)
            if (w.text.compare(word, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // The page the program printed since the last one taken; empty when none came. The service
    // may keep one file for every job, so a page is a file that is new or written again since.
    QString printed(const QString &title)
    {
        QString found;
        waitFor(
            [&] {
                m_cups.waitForJobs(1000);
                for (const QString &file : m_cups.finishedPdfs(title))
                    if (QFileInfo(file).size() > 0 && m_seen.value(file) != stamp(file))
                        found = file;
                return !found.isEmpty();
            },
            60000);
        if (!found.isEmpty()) {
            m_seen.insert(found, stamp(found));
            const QString copy = shotsFolder() + u'/' + title + QStringLiteral(".pdf");
            QFile::remove(copy);
            QFile::copy(found, copy);
            return copy;
        }
        return found;
    }

    static QString stamp(const QString &file)
    {
        const QFileInfo info(file);
        return info.lastModified().toString(Qt::ISODateWithMs) + u'/' + QString::number(info.size());
    }

    support::PrivateCups m_cups;
    QHash<QString, QString> m_seen;
};

QTEST_GUILESS_MAIN(WaylandTest)
#include "tst_wayland.moc"
