// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "ActivationWatch.h"
#include "Looks.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace platform {

Form::Form(const QString &objectName, QWidget *parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    ActivationWatch::markProgramWindow(this);
    m_client->setObjectName(objectName + QLatin1String("_client"));
    setCentralWidget(m_client);
    setBorder(Border::Sizeable);
}

void Form::setClientTwips(int width, int height)
{
    m_client->setFixedSize(twipsToPixels(width), twipsToPixels(height));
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
        // A tool window is the portable way to keep a window out of the task bar.
        flags = Qt::Tool | Qt::FramelessWindowHint;
        break;
    }
    setWindowFlags(flags);
    // Qt stops tool windows from ending the program; here every window of the program counts.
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
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        if (m_border != Border::Sizeable)
            setFixedSize(sizeHint());
        centreOnScreen();
        // Placed before the window manager has framed it, a window keeps the corner of its client
        // area where asked and gets its title bar above it: off a screen it overfills. The frame
        // comes when the window manager gets to it, with no event of its own to tell, so the
        // window looks again for a moment after it shows and moves down into reach.
        for (int ms : {0, 50, 150, 400, 1000, 2500})
            QTimer::singleShot(ms, this, &Form::keepFrameOnScreen);
    }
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
