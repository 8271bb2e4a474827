// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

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

void keepOver(QWidget *window, QWidget *under)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    window->winId();
    under->winId();
    window->windowHandle()->setTransientParent(under->windowHandle());
}

} // namespace platform
