// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/Waiting.h"

#include <memory>
#include <vector>

namespace support {
class VirtualDesktop;
}

namespace e2e {

using support::shownMs;

// A desktop of the test's own: a virtual X display with a window manager (support::VirtualDesktop),
// the programs installed from the build directory into a scratch prefix, and a person's keys and
// clicks sent from outside the programs with xdotool. Everything it starts ends with it, newest first; the children also
// end if the test process dies.
class Desktop
{
public:
    explicit Desktop(const QString &screenshotFolder);
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // Why this machine cannot run the desktop with that window manager (a program missing), or empty.
    static QString missingTools(const QString &windowManager = QStringLiteral("openbox"));
    // The window managers a desktop can run: openbox, xfwm4, kwin_x11, mutter, marco, muffin.
    static QStringList windowManagers();
    // The folder, emptied, where a scenario keeps its screenshots: e2e/SCENARIO of the build.
    static QString shotsFolder(const QString &scenario);

    // Before start(): the screen's size in pixels, and the scale factor the programs run at
    // (QT_SCALE_FACTOR; the places in twips given to the clicks are scaled with it).
    void setScreen(QSize pixels) { m_screen = pixels; }
    void setScaleFactor(double factor) { m_scale = factor; }
    // Before start(): one of windowManagers(). All but openbox get a session bus of the desktop's
    // own, which the programs share.
    void setWindowManager(const QString &name) { m_windowManager = name; }
    QString windowManager() const { return m_windowManager; }
    double scaleFactor() const { return m_scale; }
    // Before start(): the DPI the programs take their fonts' and places' size from (QT_FONT_DPI), or 0.
    void setFontDpi(int dpi) { m_fontDpi = dpi; }

    // Installs the build, starts the display and the window manager; returns what went wrong, or empty.
    QString start();

    // Starts an installed program (or, with `tool`, a program of the machine) on this display;
    // returns its process id, or 0.
    qint64 launch(const QString &program, const QStringList &arguments = {}, bool tool = false);
    bool waitUntilEnded(qint64 pid, int milliseconds = 15000);
    // Empty when the process ended by itself with status 0; otherwise how it ended, and its output.
    QString endProblem(qint64 pid) const;
    QString output(qint64 pid) const; // what the process wrote so far
    // Where the process is, for a failure's message: running or how it ended, its windows, and
    // the end of what it wrote on its standard output and error.
    QString where(qint64 pid) const;

    // Visible top-level windows: of one process, or of every client when pid is 0.
    QStringList windowIds(qint64 pid = 0) const;
    QString title(const QString &window) const;
    QStringList titles(qint64 pid = 0) const;
    // The visible window of that process whose title is exactly `title`, polled; empty on time-out.
    QString waitForWindow(const QString &title, qint64 pid, int milliseconds = 15000) const;
    bool waitUntilGone(const QString &title, qint64 pid, int milliseconds = 15000) const;
    int count(const QString &title, qint64 pid) const;
    QString activeWindow() const;
    bool waitUntilActive(const QString &window, int milliseconds = shownMs) const;
    // Active and still so `steady` milliseconds later: the window manager may still be handling a
    // click that made another window active for a moment, and a key pressed then goes there.
    bool waitUntilSteadilyActive(const QString &window, int steady = 400, int milliseconds = shownMs) const;
    // For a failure's message: the windows that were active during the last waitUntilSteadilyActive,
    // each with its title and when it became active.
    QString activeTrail() const { return m_activeTrail.join(QStringLiteral(", then ")); }
    QSize size(const QString &window) const;
    // The window's place on the screen, menu bar included, frame excluded.
    QRect geometry(const QString &window) const;
    // The top-left corner of the window's client area (under the menu bar) on the screen.
    QPoint clientOrigin(const QString &window, int clientHeightTwips) const;

    // Makes the window the active one, as the window manager does for a click on its task bar entry.
    bool activate(const QString &window);
    // Key presses (xdotool key names: Return, Tab, Escape, alt+F4, 7) to the window that has the focus.
    void keys(const QStringList &names);
    // A left click at a point of the window, in pixels from its top-left corner.
    void click(const QString &window, QPoint pixels);
    // A left click at a point of the window's client area in twips (15 to the pixel at 96 dpi and scale 1);
    // the client area lies under the menu bar, which takes what the window has beyond it.
    void clickTwips(const QString &window, int x, int y, int clientHeightTwips);
    // A left click at a point of the screen, in pixels.
    void clickScreen(QPoint pixels);

    // Saves the whole screen as NAME.png in the screenshot folder; returns the file, or empty.
    QString shot(const QString &name) const;
    // The same once the screen (or that area of it) has stopped changing, as the window manager
    // fades and grows a window in and the program paints it, and shows more than one colour;
    // the last shot after `milliseconds`.
    QString steadyShot(const QString &name, const QRect &area = {}, int milliseconds = 5000) const;
    // The screen as it is now, kept nowhere; null when it could not be read.
    QImage screen() const;
    // Whether the screen (or that area of it) came to differ from `before` within the time: a key
    // or click whose effect shows has been handled, and so has every event sent before it.
    bool waitForChange(const QImage &before, const QRect &area = {}, int milliseconds = shownMs) const;
    // Saves the window with the window manager's frame round it as NAME.png; the file, or empty.
    QString windowShot(const QString &window, const QString &name) const;
    QString screenshotFolder() const { return m_shots; }
    QString home() const;

    // Runs an X client tool (xdotool, xprop, xwininfo...) on this display; its standard output.
    QByteArray tool(const QString &program, const QStringList &arguments, bool *ok = nullptr) const;

private:
    QProcessEnvironment environment() const;
    QProcess *startProcess(const QString &program, const QStringList &arguments, const QString &logName);

    QTemporaryDir m_work;
    QString m_shots;
    std::unique_ptr<support::VirtualDesktop> m_desktop; // the display and the window manager
    QString m_prefix;
    QSize m_screen{1280, 1024};
    double m_scale = 1;
    int m_fontDpi = 0;
    QString m_windowManager = QStringLiteral("openbox");
    struct Started
    {
        qint64 pid; // QProcess forgets the id once the process has ended
        const QProcess *process;
    };
    std::vector<Started> m_started;
    mutable QStringList m_activeTrail;
    const QProcess *find(qint64 pid) const;
};

// Waits on a condition, its limit scaled for a slower machine (tests/support/Waiting.h).
using support::waitFor;

} // namespace e2e
