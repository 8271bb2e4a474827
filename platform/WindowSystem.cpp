// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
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

namespace {

// Shows its window, once, after the first expose of the window it watches has been painted.
class ShowAfterFirstFrame : public QObject
{
public:
    ShowAfterFirstFrame(QWidget *window, QWindow *watched) : QObject(watched), m_window(window)
    {
        watched->installEventFilter(this);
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
        if (m_window)
            m_window->show();
        deleteLater();
        m_window = nullptr;
    }

    QPointer<QWidget> m_window;
};

} // namespace

void showOver(QWidget *window, QWidget *under)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        window->winId();
        under->winId();
        window->windowHandle()->setTransientParent(under->windowHandle());
        window->show();
        return;
    }
    under->winId();
    if (under->windowHandle()->isExposed()) {
        window->show();
        return;
    }
    new ShowAfterFirstFrame(window, under->windowHandle());
}

} // namespace platform
