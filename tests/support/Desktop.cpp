// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desktop.h"

#include "tests/support/VirtualDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>

namespace e2e {

namespace {

// Runs programs on a private X display and watches and steers them from outside, through
// command-line tools whose text output is parsed. The settings come first, then start(), which
// installs the build into a scratch prefix, hands the settings to the virtual desktop and tries
// out its keys before a test relies on them. launch() records each process under its pid, and that
// pid is the handle for later questions about its end, its output and its windows. Windows are
// known by the id text xdotool prints; the waits poll by asking the tools again. Clicks in twips
// and the client origin share m_scale with the environment the programs get, so both sides agree
// on sizes.
QString buildDir()
{
    // E2E_BUILD, read at run time, wins over the directory compiled in; set but empty counts as
    // unset.
    const QByteArray fromEnvironment = qgetenv("E2E_BUILD");
    return fromEnvironment.isEmpty() ? QStringLiteral(E2E_BUILD_DIR)
                                     : QString::fromLocal8Bit(fromEnvironment);
}

} // namespace

// Members are built in the order the header declares them, so m_work must stay above m_desktop:
// its path is needed here, and at the end the virtual desktop goes before the folder is deleted.
Desktop::Desktop(const QString &screenshotFolder)
    : m_work(QDir::tempPath() + QStringLiteral("/e2e-XXXXXX")), m_shots(screenshotFolder),
      m_desktop(std::make_unique<support::VirtualDesktop>(m_work.path()))
{
}

// Defined here because the header only forward-declares VirtualDesktop, and unique_ptr needs the
// complete type to delete it.
Desktop::~Desktop() = default;

QString Desktop::shotsFolder(const QString &scenario)
{
    // The folder is removed and not made again here; start() creates the one given to the
    // constructor.
    const QString path = QDir(buildDir()).filePath(QStringLiteral("e2e/") + scenario);
    QDir(path).removeRecursively();
    return path;
}

QStringList Desktop::windowManagers()
{
    return support::VirtualDesktop::windowManagers();
}

QString Desktop::missingTools(const QString &windowManager)
{
    // The virtual desktop's own needs are reported first and alone; the tools below are looked for
    // only once those are met.
    if (const QString missing = support::VirtualDesktop::missingTools(windowManager); !missing.isEmpty())
        return missing;
    QStringList missing;
    // xdotool sends the input and lists windows, xwininfo measures them, import takes the
    // screenshots, and xmessage is the probe window of start().
    for (const char *program : {"xdotool", "xwininfo", "import", "xmessage"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            missing << QString::fromLatin1(program);
    if (!missing.isEmpty())
        return QStringLiteral("missing on this machine: ") + missing.join(u' ') +
               QStringLiteral(" (packages xdotool, x11-utils, imagemagick)");
    return {};
}

// Each step needs the one before it, so the first failure returns its text and the rest is not
// run.
QString Desktop::start()
{
    if (!m_work.isValid())
        return QStringLiteral("no temporary folder: ") + m_work.errorString();
    QDir().mkpath(m_shots);

    // The programs as a teacher installs them, not as they lie in the build tree.
    m_prefix = QDir(m_work.path()).filePath(QStringLiteral("prefix"));
    QProcess install;
    // Errors and normal output go into one stream, so the readAll() below gives the reason along
    // with the rest.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(E2E_CMAKE),
                  {QStringLiteral("--install"), buildDir(), QStringLiteral("--prefix"), m_prefix});
    // waitForFinished() is false both on a time-out and when cmake could not be started; the exit
    // code is looked at only after a normal exit, where it has a meaning.
    if (!install.waitForFinished(support::scaledMs(120000)) || install.exitStatus() != QProcess::NormalExit ||
        install.exitCode() != 0)
        return QStringLiteral("cmake --install failed: ") + QString::fromLocal8Bit(install.readAll());

    // The settings are handed over here, once: a screen size or window manager set on this object
    // later does not reach the running desktop.
    m_desktop->setScreen(m_screen, 96);
    m_desktop->setWindowManager(m_windowManager);
    if (const QString error = m_desktop->start(); !error.isEmpty())
        return error;
    // On a busy machine the first key sent to a new server is now and then lost (alt+F4 went
    // unseen in about one run in five under full load, the second press always worked): a key
    // that nothing acts on goes first.
    tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")});
    if (m_windowManager != QLatin1String("openbox")) {
        // The desktops' window managers take their keys through a shortcut service that lets the
        // first Alt+F4 go unseen (KWin's did, every time): a window of the test's own is closed
        // with it first, the press repeated until it is.
        const QString title = QStringLiteral("prova dei tasti");
        launch(QStringLiteral("xmessage"), {QStringLiteral("-title"), title, title}, true);
        // With pid 0 the search goes by title over the windows of every client, so the probe need
        // not be known by its process.
        const QString probe = waitForWindow(title, 0);
        if (probe.isEmpty())
            return QStringLiteral("the window manager shows no window");
        bool closed = false;
        // Up to five presses, each given its own wait of 2000 ms. The probe is activated again
        // before each one, since keys() sends to whatever has the focus.
        for (int press = 0; press < 5 && !closed; ++press) {
            activate(probe);
            keys({QStringLiteral("alt+F4")});
            closed = waitUntilGone(title, 0, 2000);
        }
        if (!closed)
            return QStringLiteral("Alt+F4 closes no window under ") + m_windowManager;
    }
    return {};
}

QString Desktop::home() const
{
    return m_desktop->home();
}

QProcessEnvironment Desktop::environment() const
{
    // Built afresh for each launch on top of the virtual desktop's own variables, so the scale and
    // DPI are read at launch time.
    QProcessEnvironment environment = m_desktop->environment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // In a sanitizer build a leak ends a program with an error; the system's own libraries' are
    // not the suite's to mend.
    const QString suppressions = QStringLiteral("suppressions=" E2E_SOURCE_DIR "/lsan.supp");
    const QString leaks = environment.value(QStringLiteral("LSAN_OPTIONS"));
    // LSAN_OPTIONS is a list separated by colons: options already there are kept and the
    // suppressions file is added after them.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       leaks.isEmpty() ? suppressions : leaks + u':' + suppressions);
    // Values inherited from the tester's session would resize the programs and shift every place
    // in twips, so they go first; the two settings below are then put in only when they differ
    // from the default.
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        environment.remove(QString::fromLatin1(name));
    if (m_scale != 1)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(m_scale));
    if (m_fontDpi > 0)
        environment.insert(QStringLiteral("QT_FONT_DPI"), QString::number(m_fontDpi));
    return environment;
}

QProcess *Desktop::startProcess(const QString &program, const QStringList &arguments, const QString &logName)
{
    QProcess *started = m_desktop->startProcess(program, arguments, environment(), logName);
    // The pid is noted at once, while QProcess still knows it. The pointer is borrowed: m_started
    // does not delete the process.
    m_started.push_back({started->processId(), started});
    return started;
}

qint64 Desktop::launch(const QString &program, const QStringList &arguments, bool tool)
{
    const QString path = tool ? program : QDir(m_prefix).filePath(QStringLiteral("bin/") + program);
    QProcess *process = startProcess(path, arguments, QFileInfo(program).fileName());
    // 0 also stands for a program that has already ended by now, so a caller that gets 0 has no
    // handle to ask about its output.
    return process->state() == QProcess::Running ? process->processId() : 0;
}

// A pid of 0 matches nothing, even though a process that failed to start may be recorded with it;
// callers can pass on the 0 of a failed launch().
const QProcess *Desktop::find(qint64 pid) const
{
    for (const Started &started : m_started)
        if (pid && started.pid == pid)
            return started.process;
    return nullptr;
}

bool Desktop::waitUntilEnded(qint64 pid, int milliseconds)
{
    // The cast only undoes the const of find(): startProcess() stored a pointer to a non-const
    // QProcess, and waiting changes it.
    auto *process = const_cast<QProcess *>(find(pid));
    // The state is asked first because waitForFinished() returns false for a process that has
    // already ended.
    return process && (process->state() == QProcess::NotRunning || process->waitForFinished(support::scaledMs(milliseconds)));
}

QString Desktop::endProblem(qint64 pid) const
{
    const QProcess *process = find(pid);
    if (!process)
        return QStringLiteral("never started");
    if (process->state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
        return {};
    // The output is filled in last, so a "%1" inside what the program wrote is not taken for a
    // place to fill. Only its last 3000 characters are kept, where the reason for the end usually
    // stands.
    return QStringLiteral("ended with %1 %2:\n%3")
        .arg(process->exitStatus() == QProcess::CrashExit ? QStringLiteral("signal")
                                                          : QStringLiteral("status"))
        .arg(process->exitCode())
        .arg(m_desktop->output(process).right(3000));
}

QString Desktop::output(qint64 pid) const
{
    const QProcess *process = find(pid);
    return process ? m_desktop->output(process) : QString();
}

QString Desktop::where(qint64 pid) const
{
    const QProcess *process = find(pid);
    if (!process)
        return QStringLiteral("the program never started");
    QString state;
    // Any state but NotRunning counts as running, a process still starting included. The crash
    // test comes before the exit code, which is a status only after a normal end.
    if (process->state() != QProcess::NotRunning)
        state = QStringLiteral("the program is running (pid %1)").arg(pid);
    else if (process->exitStatus() == QProcess::CrashExit)
        state = QStringLiteral("the program ended by a signal");
    else
        state = QStringLiteral("the program ended with status %1").arg(process->exitCode());
    const QStringList shown = titles(pid);
    state += shown.isEmpty() ? QStringLiteral("; no window") : QStringLiteral("; its windows: \"%1\"").arg(shown.join(QStringLiteral("\", \"")));
    const QString written = m_desktop->output(process).right(3000);
    state += written.isEmpty() ? QStringLiteral("; it wrote nothing") : QStringLiteral("; it wrote:\n") + written;
    return state;
}

QByteArray Desktop::tool(const QString &program, const QStringList &arguments, bool *ok) const
{
    return m_desktop->tool(m_desktop->display(), program, arguments, ok);
}

QStringList Desktop::windowIds(qint64 pid) const
{
    // Hidden and unmapped windows are left out. By pid, xdotool finds only windows that carry a
    // process id property; by name, the pattern "." matches any title of at least one character,
    // so untitled windows are missed.
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
    if (pid)
        arguments << QStringLiteral("--pid") << QString::number(pid);
    else
        arguments << QStringLiteral("--name") << QStringLiteral(".");
    const QString out = QString::fromLatin1(tool(QStringLiteral("xdotool"), arguments));
    // One id to a line; no match gives an empty list and not a list with one empty id.
    return out.split(u'\n', Qt::SkipEmptyParts);
}

QString Desktop::title(const QString &window) const
{
    QString name =
        QString::fromUtf8(tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}));
    // Only the newline added by xdotool is cut. Blanks belonging to the title stay, as the callers
    // compare titles exactly.
    if (name.endsWith(u'\n'))
        name.chop(1);
    return name;
}

QStringList Desktop::titles(qint64 pid) const
{
    QStringList all;
    for (const QString &id : windowIds(pid))
        all << title(id);
    // Sorted so that the result does not hang on the order xdotool lists windows in; equal titles
    // are kept, and count() relies on that.
    all.sort();
    return all;
}

int Desktop::count(const QString &wanted, qint64 pid) const
{
    return int(titles(pid).count(wanted));
}

QString Desktop::waitForWindow(const QString &wanted, qint64 pid, int milliseconds) const
{
    QString found;
    waitFor(
        [&] {
            // The list is read anew at each poll, as windows come and go; with several equal
            // titles the first one listed wins.
            for (const QString &id : windowIds(pid))
                if (title(id) == wanted) {
                    found = id;
                    return true;
                }
            return false;
        },
        milliseconds);
    return found;
}

bool Desktop::waitUntilGone(const QString &wanted, qint64 pid, int milliseconds) const
{
    // Also true at once for a window that has not appeared yet, so wait for it with
    // waitForWindow() before waiting for its end.
    return waitFor([&] { return !titles(pid).contains(wanted); }, milliseconds);
}

QString Desktop::activeWindow() const
{
    return QString::fromLatin1(tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}))
        .trimmed();
}

bool Desktop::waitUntilActive(const QString &window, int milliseconds) const
{
    // The ids are compared as text, so `window` must be in xdotool's own form, as windowIds()
    // gives it.
    return waitFor([&] { return activeWindow() == window; }, milliseconds);
}

bool Desktop::waitUntilSteadilyActive(const QString &window, int steady, int milliseconds) const
{
    // `since` runs only while the wanted window is active. With steady = 400, a window active at 0
    // ms, lost at 200 and back at 250 passes from 650 ms on, not from 400. A loss that falls
    // between two polls goes unseen.
    QElapsedTimer since;
    QElapsedTimer waited;
    waited.start();
    QString last;
    m_activeTrail.clear();
    return waitFor(
        [&] {
            const QString active = activeWindow();
            if (active != last) {
                // The trail gets an entry at each change only; `last` begins empty, so having no
                // active window at the start leaves no entry.
                last = active;
                m_activeTrail << QStringLiteral("%1 \"%2\" at %3 ms")
                                     .arg(active.isEmpty() ? QStringLiteral("none") : active,
                                          active.isEmpty() ? QString() : title(active))
                                     .arg(waited.elapsed());
            }
            if (active != window)
                since.invalidate();
            else if (!since.isValid())
                since.start();
            return since.isValid() && since.elapsed() >= steady;
        },
        milliseconds);
}

namespace {
// Reads lines of the form KEY=number: "WIDTH=800" gives 800. The "=" is part of the match, so a
// longer key with the same beginning is not taken; -1 means no such line.
int shellValue(const QByteArray &geometry, const char *key)
{
    for (const QByteArray &line : geometry.split('\n'))
        if (line.startsWith(QByteArray(key) + '='))
            return line.mid(int(qstrlen(key)) + 1).toInt();
    return -1;
}
} // namespace

QSize Desktop::size(const QString &window) const
{
    const QByteArray geometry = tool(
        QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    return {shellValue(geometry, "WIDTH"), shellValue(geometry, "HEIGHT")};
}

QRect Desktop::geometry(const QString &window) const
{
    // xdotool's position of a window that the window manager has framed is off by the frame.
    const QString info = QString::fromLatin1(tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
    // Takes the first number after a colon from the label on, with its sign, as a window may begin
    // left of or above the screen: "Absolute upper-left X:  -12" gives -12. An absent label gives
    // -1.
    auto value = [&](const char *key) {
        static const QRegularExpression number(QStringLiteral(":\\s*(-?\\d+)"));
        const int at = info.indexOf(QString::fromLatin1(key));
        return at < 0 ? -1 : number.match(info, at).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

QString Desktop::windowShot(const QString &window, const QString &name) const
{
    // The whole screen is taken and then cut, so anything lying over the window is in the picture
    // too; the cut replaces the full shot under the same name.
    const QString screen = shot(name);
    if (screen.isEmpty())
        return {};
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QString extents = QString::fromLatin1(
        tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    const QStringList sides = extents.section(u'=', 1).split(u',');
    const QRect client = geometry(window);
    QRect framed = client;
    // adjust() wants left, top, right, bottom, hence the order 0, 2, 1, 3. Extents 4, 4, 24, 4
    // turn a client of 800 x 600 at (100, 100) into 808 x 628 at (96, 76). Without the property
    // there are not four parts, and the window is saved frameless.
    if (sides.size() == 4)
        framed.adjust(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
                      sides[3].trimmed().toInt());
    const QImage cut = QImage(screen).copy(framed);
    return cut.save(screen) ? screen : QString();
}

QPoint Desktop::clientOrigin(const QString &window, int clientHeightTwips) const
{
    const QRect place = geometry(window);
    // Measured up from the bottom edge, because the menu bar's height is not known: 600 pixels at
    // y = 100 with a client of 8700 twips at scale 1 (580 pixels) put the origin at y = 120.
    return {place.x(), place.y() + place.height() - qRound(clientHeightTwips * m_scale / 15.0)};
}

bool Desktop::activate(const QString &window)
{
    tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), window});
    // The request goes through the window manager, which acts in its own time, so keys sent before
    // this wait is over could go to another window.
    return waitUntilActive(window);
}

void Desktop::keys(const QStringList &names)
{
    tool(QStringLiteral("xdotool"),
         QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + names);
}

void Desktop::click(const QString &window, QPoint pixels)
{
    // Move and click are one xdotool command, run in that order.
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(pixels.x()),
          QString::number(pixels.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Desktop::clickTwips(const QString &window, int x, int y, int clientHeightTwips)
{
    const double pixels = m_scale / 15.0;
    // What the window has beyond the client area is the menu bar. At scale 1, 620 pixels and 9000
    // twips leave 20, so the point (1500, 750) is clicked at (100, 70).
    const int menuBar = size(window).height() - qRound(clientHeightTwips * pixels);
    click(window, QPoint(qRound(x * pixels), menuBar + qRound(y * pixels)));
}

void Desktop::clickScreen(QPoint pixels)
{
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QString::number(pixels.x()), QString::number(pixels.y()),
          QStringLiteral("click"), QStringLiteral("1")});
}

namespace {
bool oneColour(const QImage &image)
{
    // Needs a non-null image; steadyShot() checks that first. Every third pixel each way is
    // compared, so a detail falling between them does not count.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}
} // namespace

QImage Desktop::screen() const
{
    if (m_desktop->display().isEmpty())
        return {};
    const QString file = QDir(m_work.path()).filePath(QStringLiteral("screen.png"));
    bool ok = false;
    tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file}, &ok);
    QImage image;
    if (ok)
        image.load(file);
    // Removed whether or not the shot worked, so a stale picture cannot be loaded by the next
    // call.
    QFile::remove(file);
    return image;
}

bool Desktop::waitForChange(const QImage &before, const QRect &area, int milliseconds) const
{
    // `before` must be taken ahead of the key or click. A null one differs from any screen that
    // can be read, so the wait would end at once.
    const QImage was = area.isNull() ? before : before.copy(area);
    return waitFor(
        [&] {
            const QImage now = screen();
            // A screen that could not be read is no change; the next poll tries again.
            return !now.isNull() && (area.isNull() ? now : now.copy(area)) != was;
        },
        milliseconds);
}

QString Desktop::steadyShot(const QString &name, const QRect &area, int milliseconds) const
{
    QImage last;
    QString file;
    waitFor(
        [&] {
            // Each poll overwrites the same file, and two shots in a row must be equal, so the
            // first cannot pass. The area narrows only the comparison: the file keeps the whole
            // screen.
            file = shot(name);
            QImage now(file);
            if (!area.isNull())
                now = now.copy(area);
            // A window mapped and not yet painted shows one colour, as steady as a painted one.
            const bool steady = !now.isNull() && now == last && !oneColour(now);
            last = now;
            return steady;
        },
        milliseconds);
    // The result of the wait is dropped on purpose: after a time-out this is the last shot, or
    // empty if that one failed.
    return file;
}

QString Desktop::shot(const QString &name) const
{
    if (m_desktop->display().isEmpty())
        return {};
    const QString file = QDir(m_shots).filePath(name + QStringLiteral(".png"));
    bool ok = false;
    tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file}, &ok);
    return ok ? file : QString();
}

} // namespace e2e
