// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskBar.h"

#include <QWidget>

#ifdef PLATFORM_HAVE_X11
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace platform {

#ifdef PLATFORM_HAVE_X11
namespace {

// Keeps borderless windows out of the task bar: by window type where there is no X connection, by
// _NET_WM_STATE atoms where there is one. Both public functions test the same connection, so the
// flags chosen and the property written agree.
xcb_connection_t *xcbConnection()
{
    // The offscreen platform answers as X11 too, with no connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // Waits for the server's reply; passing false has the server create a name it does not know
    // yet.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

} // namespace
#endif

Qt::WindowFlags borderlessOutOfTaskBar()
{
#ifdef PLATFORM_HAVE_X11
    if (xcbConnection())
        return Qt::Window | Qt::FramelessWindowHint;
#endif
    return Qt::Tool | Qt::FramelessWindowHint;
}

void keepOutOfTaskBar(QWidget *window)
{
#ifdef PLATFORM_HAVE_X11
    xcb_connection_t *connection = xcbConnection();
    // Compared under the mask, since Qt::Tool shares bits with other window types.
    if (!connection || (window->windowFlags() & Qt::WindowType_Mask) == Qt::Tool)
        return;
    // Creates the native window if there is none yet, so the property has something to be set on.
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    // Added to whatever is set already: the toolkit adds its own states to the property when it
    // maps the window, keeping those it finds.
    std::vector<xcb_atom_t> states;
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, false, id, state, XCB_ATOM_ATOM, 0, 64), nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            // The length is in bytes, four to an atom: 12 bytes are 3 atoms.
            states.assign(values, values + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t wanted = atom(connection, name);
        if (std::find(states.begin(), states.end(), wanted) == states.end())
            states.push_back(wanted);
    }
    // Replaces the whole list, hence the merging above. It goes out on the toolkit's own
    // connection, so the server handles it ahead of a mapping requested later.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, std::uint32_t(states.size()),
                        states.data());
#else
    Q_UNUSED(window);
#endif
}

} // namespace platform
