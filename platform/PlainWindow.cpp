// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainWindow.h"

#include "Palettes.h"

#ifdef PLATFORM_HAVE_X11
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace platform {

#ifdef PLATFORM_HAVE_X11
namespace {

// One 8-bit channel spread over the bits of a TrueColor visual's mask.
std::uint32_t channel(int value, std::uint32_t mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask & (1u << shift)))
        ++shift;
    const std::uint32_t top = mask >> shift;
    return (std::uint32_t(value) * top + 127) / 255 << shift;
}

const xcb_visualtype_t *visualOf(xcb_connection_t *connection, xcb_visualid_t id)
{
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens))
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths))
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
                if (visuals.data->visual_id == id)
                    return visuals.data;
    return nullptr;
}

// The window's background pixel for the colour; false when its visual does not map colours
// to pixels directly.
bool setBackPixel(xcb_connection_t *connection, xcb_window_t window, const QColor &colour)
{
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    if (!attributes)
        return false;
    const xcb_visualtype_t *visual = visualOf(connection, attributes->visual);
    std::free(attributes);
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
        return false;
    const std::uint32_t pixel = channel(colour.red(), visual->red_mask) | channel(colour.green(), visual->green_mask) |
                                channel(colour.blue(), visual->blue_mask);
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &pixel);
    return true;
}

xcb_connection_t *xcbConnection()
{
    // The offscreen platform answers as X11 too, with no connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace
#endif

PlainWindow::PlainWindow(const QColor &colour, Qt::WindowFlags flags) : QWidget(nullptr, flags)
{
    setBackground(this, colour);
#ifdef PLATFORM_HAVE_X11
    if (xcbConnection()) {
        m_byServer = true;
        // With no paint engine Qt neither paints the window nor gives it a back buffer.
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
#endif
}

QPaintEngine *PlainWindow::paintEngine() const
{
    return m_byServer ? nullptr : QWidget::paintEngine();
}

void PlainWindow::showEvent(QShowEvent *event)
{
    // Before the window is mapped, so that the server fills it from the first frame; the native
    // window may have been made again since the last showing.
#ifdef PLATFORM_HAVE_X11
    if (m_byServer) {
        if (!setBackPixel(xcbConnection(), xcb_window_t(winId()), palette().color(QPalette::Window))) {
            m_byServer = false;
            setAttribute(Qt::WA_PaintOnScreen, false);
            setAttribute(Qt::WA_NoSystemBackground, false);
            setAttribute(Qt::WA_OpaquePaintEvent, false);
        }
    }
#endif
    QWidget::showEvent(event);
}

} // namespace platform
