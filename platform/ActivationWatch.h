// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

namespace platform {

// Shows a window in front of the program's others and activates it; a minimised window is
// restored first (raising and activating leave it minimised).
void bringForward(QWidget *window);
// bringForward for the window beneath one that closes: should the focus go on to another window of
// the program in the moment after, as the window manager hands it on from the one that went (KWin
// does, to the window active before it), the window asks for it again, once.
void bringBack(QWidget *window);
// The window bringForward() was last given, while it exists.
QWidget *lastBroughtForward();

// Tells when one of the program's own windows becomes active coming from another of its own
// windows (not from a message box, and not from another application).
class ActivationWatch : public QObject
{
    Q_OBJECT
public:
    static ActivationWatch &instance();

    // A window of the program itself, as opposed to a message box or a standard dialog.
    static void markProgramWindow(QWidget *window);
    static bool isProgramWindow(const QWindow *window);

    // Runs step whenever window becomes active coming from another program window.
    static void onActivatedFromProgram(QWidget *window, std::function<void()> step);
    // Brings forward (restoring it if minimised) a window the program itself is opening: its next activation
    // counts as coming from the program wherever the focus was before (another application, or
    // nowhere after a window closed), and even if the window manager grants it only later.
    static void openFromProgram(QWidget *window);

Q_SIGNALS:
    void activatedFromProgram(QWidget *window);

private:
    explicit ActivationWatch(QObject *parent);
    void focusChanged(QWindow *now);
    bool m_currentIsProgram = false;
    QPointer<QWidget> m_expected;
};

} // namespace platform
