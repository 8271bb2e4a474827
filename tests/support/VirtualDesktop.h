// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QProcess;

namespace support {

// A desktop of a test's own: a virtual X display (startXDisplay) and on it, as chosen, nothing,
// a window manager, or a Wayland compositor with XWayland; a session bus of its own where the
// window manager or compositor wants one. Every process it starts logs into a file of its own
// and ends with it, newest first, and with the test process should that die.
class VirtualDesktop
{
public:
    // `folder` holds the desktop's runtime folder, home and logs.
    explicit VirtualDesktop(QString folder);
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop &) = delete;
    VirtualDesktop &operator=(const VirtualDesktop &) = delete;

    // The window managers it can start on X11, each as its desktop starts it: openbox, xfwm4,
    // kwin_x11, mutter, marco, muffin; and the compositors: weston, mutter.
    static QStringList windowManagers();
    static QStringList compositors();
    // What this machine lacks to run that window manager or compositor (empty names neither), or empty.
    static QString missingTools(const QString &windowManager, const QString &compositor = {});

    // Before start(). The X screen in pixels and its DPI; one window manager, or one compositor
    // whose output, of that size, is a window on the X screen (make the screen larger, so that
    // the pointer can enter it from outside).
    void setScreen(QSize pixels, int dpi = 0);
    void setWindowManager(const QString &name) { m_windowManager = name; }
    void setCompositor(const QString &name, QSize output, const QString &socket);

    // Starts all that was chosen; returns what went wrong, or empty.
    QString start();

    // Where the programs' X clients go: the virtual display, or XWayland under a compositor.
    QString display() const { return m_xwayland.isEmpty() ? m_display : m_xwayland; }
    // The virtual display itself, under the compositor's window.
    QString outerDisplay() const { return m_display; }
    QString waylandSocket() const { return m_compositor.isEmpty() ? QString() : m_socket; }
    QString xauthority() const { return m_authority; } // XWayland's, where it has one
    QString busAddress() const { return m_bus; }
    QString runtimeFolder() const;
    QString home() const;

    // The system's environment on this desktop: its display, runtime folder, home and bus (or
    // none), settings kept in memory, nothing of the desktop the test runs in.
    QProcessEnvironment environment() const;
    // Starts a process that ends with the desktop; its standard output and error go to
    // logs/NAME-N.log. The process, running or not.
    QProcess *startProcess(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment, const QString &logName);
    // What a process it started has written so far.
    QString output(const QProcess *process) const;
    // A tool run to its end on one of the desktop's displays, as another client there; its
    // standard output. ok tells whether it ended well within the time.
    QByteArray tool(const QString &display, const QString &program, const QStringList &arguments,
                    bool *ok = nullptr, int milliseconds = 15000) const;

private:
    QString startBus();
    QString startWindowManager();
    QString startWeston();
    QString startMutter();
    QString logOf(const QProcess *process) const;
    // xprop on the virtual display; its output.
    QByteArray rootProperty(const QString &display, const QString &name) const;

    QString m_folder;
    QSize m_screen{1280, 1024};
    int m_dpi = 0;
    QString m_windowManager;
    QString m_compositor;
    QSize m_output;
    QString m_socket;
    QString m_display;
    QString m_xwayland;
    QString m_authority;
    QString m_bus;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    std::vector<QString> m_logs;
};

} // namespace support
