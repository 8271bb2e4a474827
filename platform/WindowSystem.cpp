// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#ifdef PLATFORM_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <cstring>
#endif

namespace platform {

void preferX11InWaylandSession()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Wayland still, should the X server have gone.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

bool windowsStackedByCompositor()
{
    return QGuiApplication::platformName() == QLatin1String("wayland") ||
           (QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

namespace {

#ifdef PLATFORM_HAVE_X11
xcb_connection_t *xcbConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The value of a window's property, as bytes; empty where it has none.
QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 256), nullptr);
    QByteArray value;
    if (reply) {
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return value;
}

// Weston's X window manager neither raises nor activates a window at its program's asking: it
// stacks and focuses a window when it is mapped, and a linked window with its parent.
bool askedRaisesIgnored()
{
    xcb_connection_t *connection = xcbConnection();
    if (!connection || !windowsStackedByCompositor())
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QByteArray check =
        property(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return false;
    xcb_window_t manager;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return property(connection, manager, atom(connection, "_NET_WM_NAME"), atom(connection, "UTF8_STRING")) ==
           "Weston WM";
}
#endif

// What a window was shown over, kept with it for its showing again.
class Link : public QObject
{
public:
    Link(QWidget *window, QWidget *under) : QObject(window), under(under) {}
    QPointer<QWidget> under;

    // Not by findChild, which would take any child for one of these (no meta-object of its own).
    static Link *of(const QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *link = dynamic_cast<Link *>(child))
                return link;
        return nullptr;
    }
};

// Links `window` to the window it belongs over (WM_TRANSIENT_FOR), which Qt does only for dialogs
// and tool windows and takes away again at every showing: just after it is shown, in the same
// request stream as the mapping, before the window manager looks. A compositor whose X window
// manager raises no window at a program's asking keeps a linked window over its parent whenever
// the parent comes forward.
void showLinked(QWidget *window, QWidget *under)
{
    if (!Link::of(window))
        new Link(window, under);
    window->show();
#ifdef PLATFORM_HAVE_X11
    xcb_connection_t *connection = xcbConnection();
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const xcb_window_t parent = xcb_window_t(under->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(connection);
#endif
}

// Shows its window over the one it watches, once, after that one's first expose has been painted.
class ShowAfterFirstFrame : public QObject
{
public:
    ShowAfterFirstFrame(QWidget *window, QWidget *under) : QObject(under->windowHandle()), m_window(window), m_under(under)
    {
        under->windowHandle()->installEventFilter(this);
        QTimer::singleShot(2000, this, [this] { showNow(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The expose is painted and flushed before the queued call runs.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { showNow(); });
        return false;
    }

private:
    void showNow()
    {
        if (m_window && m_under)
            showLinked(m_window, m_under);
        deleteLater();
        m_window = nullptr;
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_under;
};

} // namespace

void showOver(QWidget *window, QWidget *under)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        window->winId();
        under->winId();
        window->windowHandle()->setTransientParent(under->windowHandle());
        showLinked(window, under);
        return;
    }
    under->winId();
    if (under->windowHandle()->isExposed()) {
        showLinked(window, under);
        return;
    }
    new ShowAfterFirstFrame(window, under);
}

void raiseAndActivate(QWidget *window, bool justShown)
{
    // Natively a program can raise none of its windows, and the compositor may refuse it the
    // keyboard; weston's X window manager does neither at its asking.
    static const bool ignored = QGuiApplication::platformName() == QLatin1String("wayland")
#ifdef PLATFORM_HAVE_X11
                                || askedRaisesIgnored()
#endif
        ;
    // A window shown just now comes over the others anyway; one shown before is shown again (told
    // by the program, not by its being exposed: a compositor stops drawing a covered window).
    if (ignored && !justShown && window->isVisible() && window->windowHandle() && !window->isActiveWindow()) {
        window->hide();
        // As a new X window: mapped again, weston would place it by where it stood in its old
        // frame, a frame's width up and left at every showing.
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            window->windowHandle()->destroy();
        const Link *link = Link::of(window);
        if (link && link->under && link->under->isVisible())
            showLinked(window, link->under);
        else
            window->show();
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            return;
    }
    window->raise();
    window->activateWindow();
}

} // namespace platform
