// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualDesktop.h"

#include "Processes.h"
#include "Waiting.h"
#include "XDisplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace support {

namespace {

// Runs a private X display, with a window manager or a Wayland compositor on it if chosen, as
// child processes. start() makes the folders, brings up Xvfb, then a session bus where one is
// wanted, then the chosen program; the order matters because environment() hands later children
// the display and bus address found by then. Readiness is judged from outside, by a log line, a
// socket file or a root window property read with xprop. Failures come back as text, and an empty
// string means success.
struct WindowManager
{
    const char *name;
    QStringList arguments;
    const char *packages; // where Debian has it and what it needs to start
};

// Each as its desktop starts it, with no compositing where it can do without, without a session manager.
const std::vector<WindowManager> &knownWindowManagers()
{
    // Built once and kept until the process ends, which lets findWindowManager() hand out pointers
    // into it.
    static const std::vector<WindowManager> all{
        {"openbox", {QStringLiteral("--sm-disable")}, "openbox"},
        {"xfwm4", {QStringLiteral("--compositor=off")}, "xfwm4"},
        {"kwin_x11", {QStringLiteral("--replace")}, "kwin-x11"},
        {"mutter", {QStringLiteral("--x11"), QStringLiteral("--replace"), QStringLiteral("--sm-disable")}, "mutter"},
        {"marco", {QStringLiteral("--replace"), QStringLiteral("--no-composite")}, "marco, mate-settings-daemon-common"},
        {"muffin", {QStringLiteral("--replace"), QStringLiteral("--sm-disable")}, "muffin, cinnamon-settings-daemon"},
    };
    return all;
}

// The name must match exactly, case included; an unknown one gives null, which the callers turn
// into a message.
const WindowManager *findWindowManager(const QString &name)
{
    for (const WindowManager &known : knownWindowManagers())
        if (name == QLatin1String(known.name))
            return &known;
    return nullptr;
}

// A file that cannot be opened, such as a log not yet created, reads as empty, so a poll looking
// for a line in it just tries again.
QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

// The second check covers a PATH that leaves out /usr/bin; it asks only that the file exists
// there.
bool found(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty() || QFileInfo::exists(QStringLiteral("/usr/bin/") + program);
}

} // namespace

VirtualDesktop::VirtualDesktop(QString folder) : m_folder(std::move(folder)) {}

VirtualDesktop::~VirtualDesktop()
{
    // m_processes is in starting order, so a window manager or compositor goes before the bus and
    // the X server it is connected to.
    endNewestFirst(m_processes);
}

QStringList VirtualDesktop::windowManagers()
{
    QStringList names;
    for (const WindowManager &known : knownWindowManagers())
        names << QString::fromLatin1(known.name);
    return names;
}

QStringList VirtualDesktop::compositors()
{
    return {QStringLiteral("weston"), QStringLiteral("mutter")};
}

// An unknown name is refused at once; otherwise the tools the choice needs are gathered and looked
// up together. For marco they are Xvfb, xprop and marco, and if only marco is absent the text
// reads "missing on this machine: marco (packages xvfb, x11-utils, marco,
// mate-settings-daemon-common)": the packages are those of the whole choice, not just of what is
// absent.
QString VirtualDesktop::missingTools(const QString &windowManager, const QString &compositor)
{
    QStringList tools{QStringLiteral("Xvfb"), QStringLiteral("xprop")};
    QString packages = QStringLiteral("xvfb, x11-utils");
    bool wantsBus = false;
    if (!windowManager.isEmpty()) {
        const WindowManager *wm = findWindowManager(windowManager);
        if (!wm)
            return QStringLiteral("no such window manager: ") + windowManager;
        tools << windowManager;
        packages += QStringLiteral(", ") + QLatin1String(wm->packages);
        // Openbox is the one window manager in the table that runs without a bus. start() makes
        // the same distinction, so the two places must change together.
        wantsBus = windowManager != QLatin1String("openbox");
    }
    if (!compositor.isEmpty()) {
        if (!compositors().contains(compositor))
            return QStringLiteral("no such compositor: ") + compositor;
        tools << compositor << QStringLiteral("Xwayland") << QStringLiteral("xwininfo");
        packages += QStringLiteral(", ") + compositor + QStringLiteral(", xwayland");
        wantsBus = compositor == QLatin1String("mutter");
    }
    QStringList missing;
    for (const QString &tool : tools)
        if (!found(tool))
            missing << tool;
    if (!missing.isEmpty())
        return QStringLiteral("missing on this machine: %1 (packages %2)").arg(missing.join(u' '), packages);
    if (wantsBus && !found(QStringLiteral("dbus-daemon")))
        return (compositor.isEmpty() ? windowManager : compositor) +
               QStringLiteral(" wants a session bus: dbus-daemon is missing (package dbus-daemon)");
    return {};
}

void VirtualDesktop::setScreen(QSize pixels, int dpi)
{
    m_screen = pixels;
    m_dpi = dpi;
}

// The socket is a bare file name, not a path: it goes to the compositor as it is and is then
// looked for inside runtimeFolder().
void VirtualDesktop::setCompositor(const QString &name, QSize output, const QString &socket)
{
    m_compositor = name;
    m_output = output;
    m_socket = socket;
}

QString VirtualDesktop::runtimeFolder() const
{
    return QDir(m_folder).filePath(QStringLiteral("runtime"));
}

QString VirtualDesktop::home() const
{
    return QDir(m_folder).filePath(QStringLiteral("home"));
}

// Stops at the first failure and leaves what already runs to the destructor, so the desktop object
// must outlive its use even after an error.
QString VirtualDesktop::start()
{
    // Refused before anything is made, so this error leaves neither folders nor processes behind.
    if (!m_windowManager.isEmpty() && !m_compositor.isEmpty())
        return QStringLiteral("a window manager or a compositor, not both");
    QDir folder(m_folder);
    // mkpath() also succeeds on folders that exist already. The logs folder has to be there before
    // the first startProcess(), which sends each child's output into it.
    if (!folder.mkpath(QStringLiteral("home")) || !folder.mkpath(QStringLiteral("runtime")) ||
        !folder.mkpath(QStringLiteral("logs")))
        return QStringLiteral("no folders in ") + m_folder;
    // The XDG base directory specification wants the runtime folder open to its owner alone.
    QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A server that resets when its last client leaves would drop a client connecting just then:
    // the checks below come and go before the window manager stays.
    QStringList arguments{QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("%1x%2x24").arg(m_screen.width()).arg(m_screen.height())};
    // Zero, the default, leaves the option out and the resolution to the server.
    if (m_dpi > 0)
        arguments << QStringLiteral("-dpi") << QString::number(m_dpi);
    arguments << QStringLiteral("-nolisten") << QStringLiteral("tcp") << QStringLiteral("-noreset");
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    // Remembers the latest server tried, so that its log can go into the error message; it stays
    // null when no server was started at all.
    QProcess *last = nullptr;
    m_display = startXDisplay(
        [&](const QStringList &display) {
            return last = startProcess(QStringLiteral("Xvfb"), display, system, QStringLiteral("Xvfb"));
        },
        [](QProcess *x) {
            // The process is ended but not deleted, as m_processes still owns it; waiting for its
            // end keeps it from running on beside the next try.
            x->kill();
            x->waitForFinished(5000);
        },
        arguments);
    if (m_display.isEmpty())
        return QStringLiteral("Xvfb did not start: ") + (last ? output(last) : QString());

    const bool wantsBus = (!m_windowManager.isEmpty() && m_windowManager != QLatin1String("openbox")) ||
                          m_compositor == QLatin1String("mutter");
    if (wantsBus)
        if (const QString error = startBus(); !error.isEmpty())
            return error;
    if (!m_windowManager.isEmpty())
        return startWindowManager();
    if (m_compositor == QLatin1String("weston"))
        return startWeston();
    if (m_compositor == QLatin1String("mutter"))
        return startMutter();
    if (!m_compositor.isEmpty())
        return QStringLiteral("no such compositor: ") + m_compositor;
    return {};
}

// Takes the system's variables, removes those that lead to the surrounding desktop and adds this
// one's. It is worked out anew at each call, so a copy taken before start() has finished may lack
// the bus, the authority file or XWayland's display.
QProcessEnvironment VirtualDesktop::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER", "XAUTHORITY",
                             "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_CURRENT_DESKTOP"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), display());
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    // Removed above together with the others, and put back only when startMutter() has found a
    // file for it.
    if (!m_authority.isEmpty())
        environment.insert(QStringLiteral("XAUTHORITY"), m_authority);
    // The window managers' settings at their defaults, kept in memory: nothing written anywhere.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    if (m_bus.isEmpty())
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    else
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus);
    return environment;
}

// The result is never null, even when the program could not be started, so callers must look at
// its state(). The pointer stays good while the list grows, because the vector holds owning
// pointers and not the processes themselves. The number in the log's name is the count of
// processes before this one: if Xvfb comes up at the first try its log is Xvfb-0.log, the bus gets
// dbus-1.log and mutter mutter-2.log.
QProcess *VirtualDesktop::startProcess(const QString &program, const QStringList &arguments,
                                       const QProcessEnvironment &environment, const QString &logName)
{
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier(endWithParent);
    process->setProcessEnvironment(environment);
    // Falls back to the desktop's own folder as long as start() has not made the home.
    process->setWorkingDirectory(QDir(m_folder).exists(QStringLiteral("home")) ? home() : m_folder);
    process->setStandardInputFile(QProcess::nullDevice());
    const QString log =
        QDir(m_folder).filePath(QStringLiteral("logs/%1-%2.log").arg(logName).arg(m_processes.size()));
    process->setStandardOutputFile(log);
    // Append, so that opening the same file a second time does not empty it.
    process->setStandardErrorFile(log, QIODevice::Append);
    process->start(program, arguments);
    process->waitForStarted(scaledMs(10000));
    // Both lists grow together, since logOf() finds a log by its process's index.
    m_processes.push_back(std::move(process));
    m_logs.push_back(log);
    return m_processes.back().get();
}

// A process that this desktop did not start gives an empty path, which output() turns into empty
// text.
QString VirtualDesktop::logOf(const QProcess *process) const
{
    for (std::size_t i = 0; i < m_processes.size(); ++i)
        if (m_processes[i].get() == process)
            return m_logs[i];
    return {};
}

QString VirtualDesktop::output(const QProcess *process) const
{
    const QString log = logOf(process);
    return log.isEmpty() ? QString() : readAll(log);
}

// Blocks until the tool ends or the scaled limit is up, and then kills it. Unlike environment(),
// it keeps the system's variables apart from the display and the authority, so the tool still has
// the real home. Whatever was written before a timeout is returned as well, so a caller who needs
// the whole output must look at ok. A program that cannot be started gives false there and no
// output.
QByteArray VirtualDesktop::tool(const QString &display, const QString &program, const QStringList &arguments,
                                bool *ok, int milliseconds) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    if (!m_authority.isEmpty())
        environment.insert(QStringLiteral("XAUTHORITY"), m_authority);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    const bool finished = process.waitForFinished(scaledMs(milliseconds));
    if (!finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // The exit code means something only after a normal exit, so all three conditions are needed.
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

// Takes no ok: a display that xprop cannot reach shows only as empty output, and the polls that
// call this try again.
QByteArray VirtualDesktop::rootProperty(const QString &display, const QString &name) const
{
    return tool(display, QStringLiteral("xprop"), {QStringLiteral("-root"), name});
}

// A bus of the desktop's own, which ends with it (a dbus-run-session ended from outside leaves its
// bus and its child running): the desktops' window managers want one, and the services it starts
// for them want this display and this desktop's home.
QString VirtualDesktop::startBus()
{
    const QProcess *bus = startProcess(QStringLiteral("dbus-daemon"),
                                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
                                       environment(), QStringLiteral("dbus"));
    QString address;
    waitFor(
        [&] {
            // Its address is its output's first line.
            const QString out = output(bus);
            address = out.section(u'\n', 0, 0);
            // The line break shows that the address is complete: "unix:path=/tmp/dbus-a" without
            // one may be half written, and polling goes on. A bus that has ended also stops the
            // wait, and the check below then finds no address.
            return (out.contains(u'\n') && address.startsWith(QLatin1String("unix:"))) ||
                   bus->state() == QProcess::NotRunning;
        },
        20000);
    if (!address.startsWith(QLatin1String("unix:")))
        return QStringLiteral("the session bus did not start: ") + output(bus);
    // From here on environment() passes this address to the programs started next.
    m_bus = address.trimmed();
    return {};
}

// Starts the program with its arguments from the table and waits until it has announced itself on
// the root window; a running process alone does not show that it manages windows yet.
QString VirtualDesktop::startWindowManager()
{
    const WindowManager *known = findWindowManager(m_windowManager);
    if (!known)
        return QStringLiteral("no such window manager: ") + m_windowManager;
    const QProcess *wm = startProcess(m_windowManager, known->arguments, environment(), m_windowManager);
    // A minute: under a parallel build the window manager took more than twenty seconds.
    const bool up = waitFor(
        [&] {
            // By the EWMH convention a window manager puts the id of a window of its own into this
            // property. The words "window id" are looked for because xprop also prints something
            // when the property is absent.
            return wm->state() == QProcess::NotRunning ||
                   rootProperty(m_display, QStringLiteral("_NET_SUPPORTING_WM_CHECK")).contains("window id");
        },
        60000);
    // The poll also ends with true when the process has died, so its state is asked again. The
    // message tells the two cases apart, and gives the scaled limit: 120 s with a factor of 2.
    if (!up || wm->state() == QProcess::NotRunning)
        return QStringLiteral("the window manager did not start (%1): ")
                   .arg(wm->state() == QProcess::NotRunning
                            ? QStringLiteral("it ended with %1").arg(wm->exitCode())
                            : QStringLiteral("no answer in %1 s").arg(scaledMs(60000) / 1000)) +
               output(wm);
    return {};
}

// Weston runs as a client of the virtual display and shows its output as a window there. It picks
// XWayland's display number itself, so the number has to be read from its log.
QString VirtualDesktop::startWeston()
{
    // This is the log weston writes itself; its standard output goes to a separate file through
    // startProcess(), and the error message shows both.
    const QString log = QDir(m_folder).filePath(QStringLiteral("logs/weston.log"));
    QProcessEnvironment westonEnvironment = environment();
    // Named outright, because display() means XWayland as soon as m_xwayland is set, while weston
    // belongs on the outer display.
    westonEnvironment.insert(QStringLiteral("DISPLAY"), m_display);
    const QProcess *weston = startProcess(
        QStringLiteral("weston"),
        {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--width=%1").arg(m_output.width()),
         QStringLiteral("--height=%1").arg(m_output.height()), QStringLiteral("--use-pixman"),
         QStringLiteral("--xwayland"), QStringLiteral("--socket=") + m_socket, QStringLiteral("--idle-time=0"),
         QStringLiteral("--no-config"), QStringLiteral("--log=") + log},
        westonEnvironment, QStringLiteral("weston-output"));
    // The group takes the display with its colon: "xserver listening on display :1" gives ":1".
    const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
    QString xwayland;
    const bool up = waitFor(
        [&] {
            if (weston->state() == QProcess::NotRunning)
                return true;
            const auto match = listening.match(readAll(log));
            if (match.hasMatch())
                xwayland = match.captured(1);
            // Both are needed: X clients go by the display number, Wayland clients by the socket
            // file.
            return !xwayland.isEmpty() && QFileInfo::exists(runtimeFolder() + u'/' + m_socket);
        },
        20000);
    if (!up || weston->state() == QProcess::NotRunning)
        return QStringLiteral("weston did not start:\n") + readAll(log) + output(weston);
    // Set only after success; from now on display() and environment() lead to XWayland instead of
    // the virtual display.
    m_xwayland = xwayland;
    return {};
}

// Mutter nested in the virtual display, on the desktop's bus; XWayland, which it starts at once,
// takes an authority file of mutter's making.
QString VirtualDesktop::startMutter()
{
    // The copy still names the virtual display, as m_xwayland is empty at this point, and so
    // mutter opens its window there. The size goes in as text, 1024 by 768 as "1024x768".
    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"),
                       QStringLiteral("%1x%2").arg(m_output.width()).arg(m_output.height()));
    const QProcess *mutter = startProcess(QStringLiteral("mutter"),
                                          {QStringLiteral("--wayland"), QStringLiteral("--nested"), QStringLiteral("--sm-disable"),
                                           QStringLiteral("--wayland-display=") + m_socket},
                                          environment, QStringLiteral("mutter"));
    const QRegularExpression listening(QStringLiteral("Using public X11 display (:\\d+)"));
    QString xwayland, authority;
    const bool up = waitFor(
        [&] {
            if (mutter->state() == QProcess::NotRunning)
                return true;
            const auto match = listening.match(output(mutter));
            if (match.hasMatch())
                xwayland = match.captured(1);
            // The name begins with a dot, so without QDir::Hidden the file would not be listed.
            const QStringList files =
                QDir(runtimeFolder()).entryList({QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
            if (!files.isEmpty())
                authority = QDir(runtimeFolder()).filePath(files.first());
            if (xwayland.isEmpty() || authority.isEmpty() || !QFileInfo::exists(runtimeFolder() + u'/' + m_socket))
                return false;
            // Must be set before the probe below, because tool() passes m_authority on to xprop,
            // which needs it to be let in by XWayland.
            m_authority = authority;
            // Any output will do here, unlike in startWindowManager(): it shows that xprop has
            // reached XWayland with this authority file.
            return !rootProperty(xwayland, QStringLiteral("_NET_SUPPORTING_WM_CHECK")).isEmpty();
        },
        20000);
    if (!up || mutter->state() == QProcess::NotRunning)
        return QStringLiteral("mutter did not start:\n") + output(mutter);
    m_xwayland = xwayland;
    return {};
}

} // namespace support
