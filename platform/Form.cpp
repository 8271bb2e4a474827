// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "ActivationWatch.h"
#include "ScaledTwips.h"
#include "TaskBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The frame the window manager last gave a window of the program; the next is expected to get
// the same. None is known before the first shows.
QMargins seenFrame;
bool frameSeen = false;

// Below this a window's texts could no longer be read; it is left to overfill the screen.
constexpr double smallestScale = 0.25;

} // namespace

Form::Form(const QString &objectName, QWidget *parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    ActivationWatch::markProgramWindow(this);
    m_client->setObjectName(objectName + QLatin1String("_client"));
    setCentralWidget(m_client);
    setBorder(Border::Sizeable);
}

bool plausibleFrame(const QMargins &frame, const QRect &available)
{
    // Read while the window manager is still reparenting or sizing its frame (KWin, under load),
    // the margins came out negative, which made the next window think a small screen had room.
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0
           && frame.left() + frame.right() < available.width() / 2 && frame.top() + frame.bottom() < available.height() / 2;
}

double fittingScale(const QSize &client, int menuBar, const QMargins &given, const QRect &available)
{
    if (client.isEmpty())
        return 1.0;
    const QMargins frame(std::max(0, given.left()), std::max(0, given.top()), std::max(0, given.right()),
                         std::max(0, given.bottom()));
    const double across = double(available.width() - frame.left() - frame.right()) / client.width();
    const double down = double(available.height() - frame.top() - frame.bottom() - menuBar) / client.height();
    return std::clamp(std::min(across, down), smallestScale, 1.0);
}

QMargins Form::expectedFrame() const
{
    if (m_border == Border::None)
        return {};
    if (frameSeen)
        return seenFrame;
    // A title bar and thin borders of a usual window manager, which draws them in device pixels.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const auto logical = [ratio](int device) { return int(std::ceil(device / ratio)); };
    return {logical(4), logical(32), logical(4), logical(4)};
}

void Form::setClientTwips(int width, int height)
{
    // Fitted once, before any child is placed: the window keeps the scale it was built at.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The menu bar is counted at its full height, though it shrinks with the window's font.
        const int menuBar = QFontMetrics(font()).height() + 8;
        const double scale = fittingScale(QSize(twipsToPixels(width), twipsToPixels(height)), menuBar,
                                          expectedFrame(), screen->availableGeometry());
        setTwipsScale(this, scale);
        if (scale < 1.0) {
            QFont smaller = font();
            smaller.setPointSizeF(QApplication::font().pointSizeF() * scale);
            setFont(smaller);
        }
    }
    m_client->setFixedSize(twipsToPixels(this, width), twipsToPixels(this, height));
    if (m_border != Border::Sizeable)
        setFixedSize(sizeHint());
}

void Form::setBorder(Border border)
{
    m_border = border;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    switch (border) {
    case Border::Sizeable:
    case Border::FixedSingle:
    case Border::FixedSingleUnmovable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case Border::None:
        flags = borderlessOutOfTaskBar();
        break;
    }
    setWindowFlags(flags);
    // Qt stops tool windows (the borderless ones, off X11) from ending the program; here every
    // window of the program counts.
    setAttribute(Qt::WA_QuitOnClose, true);
    if (border == Border::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(sizeHint());
    }
}

QPoint placeOnScreen(const QSize &frame, const QRect &available)
{
    const auto along = [](int start, int room, int size) { return size <= room ? start + (room - size) / 2 : start; };
    return {along(available.left(), available.width(), frame.width()),
            along(available.top(), available.height(), frame.height())};
}

void Form::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(placeOnScreen(frameGeometry().size(), screen->availableGeometry()));
}

void Form::keepFrameOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame as the window system has it now: the widget's own copy was seen still empty
    // seconds after the window manager had framed the window where it stood.
    QWindow *window = windowHandle();
    const QRect frame = window ? window->frameGeometry() : frameGeometry();
    const bool framed = window && m_border != Border::None && plausibleFrame(window->frameMargins(), available);
    if (framed) {
        seenFrame = window->frameMargins();
        frameSeen = true;
    }
    // Done once the window manager has framed the window and handed it the focus, which it does
    // after the frame: from then on a move is the user's.
    if ((framed || m_border == Border::None) && isActiveWindow()) {
        m_placing = false;
        if (window)
            window->removeEventFilter(this);
    }
    if (frame.left() >= available.left() && frame.top() >= available.top())
        return;
    const QPoint place = placeOnScreen(frame.size(), available);
    // Placed by its client area: asked for a frame position, Qt put the client there instead,
    // which left a window framed where it stood as it was.
    if (window)
        window->setPosition(place + (window->geometry().topLeft() - frame.topLeft()));
    else
        move(place);
}

void Form::showEvent(QShowEvent *event)
{
    if (m_border == Border::None)
        keepOutOfTaskBar(this);
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        if (m_border != Border::Sizeable)
            setFixedSize(sizeHint());
        centreOnScreen();
        // Placed before the window manager has framed it, a window keeps the corner of its client
        // area where asked and gets its title bar above it: off a screen it overfills. The frame
        // has no event of its own; the window looks again as the window system maps, moves,
        // activates it or changes its state, and moves down into reach.
        m_placing = true;
        if (QWindow *window = windowHandle())
            window->installEventFilter(this);
    }
}

bool Form::event(QEvent *event)
{
    // Decided before the base handles the event: a deferred delete ends this window there.
    bool look = false;
    if (m_placing) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
            look = true;
            break;
        default:
            break;
        }
    }
    const bool handled = QMainWindow::event(event);
    if (look)
        keepFrameOnScreen();
    return handled;
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (m_placing && event->type() == QEvent::Expose && watched == windowHandle())
        keepFrameOnScreen();
    return QMainWindow::eventFilter(watched, event);
}

void Form::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted() || !m_handBack || !m_handBack->isVisible())
        return;
    // A window the program has brought forward since (the results over a drill that closes on
    // the pupil's Yes) stays in front.
    const QWidget *front = lastBroughtForward();
    if (front && front != this && front != m_handBack && front->isVisible())
        return;
    bringForward(m_handBack);
}

void Form::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_border == Border::FixedSingleUnmovable && m_shown && isVisible()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QPoint place = placeOnScreen(frameGeometry().size(), screen->availableGeometry());
        if (place != pos())
            move(place);
    }
}

} // namespace platform
