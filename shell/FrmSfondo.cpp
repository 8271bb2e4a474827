// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmSfondo.h"

#include "AccessibleNames.h"
#include "FrmInizio.h"
#include "Session.h"

#include "platform/ActivationWatch.h"
#include "platform/Looks.h"
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace shell {

FrmSfondo::FrmSfondo(Session &session)
    : PlainWindow(platform::bgr(0x00C0FFC0), Qt::Tool | Qt::FramelessWindowHint), m_session(session)
{
    setObjectName(QStringLiteral("frmSfondo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, true); // a tool window would not count otherwise
    platform::ActivationWatch::markProgramWindow(this);
    setWindowTitle(session.variant().name); // never seen; keeps it apart from the start window
    makeBackgroundAccessible(this);
}

void FrmSfondo::load()
{
    auto *start = new FrmInizio(m_session);
    m_session.setStartWindow(start);
    const auto cover = [this] {
        // Without a window manager "maximised" means nothing, so cover the screen explicitly.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            setGeometry(screen->geometry());
        setWindowState(Qt::WindowMaximized);
        show();
    };
    // A Wayland compositor puts each window shown on top and may raise none on request: there the
    // background goes under the start window by being shown first.
    if (platform::windowsStackedByCompositor()) {
        cover();
        platform::showOver(start, this);
        return;
    }
    // The pupil waits for the start window; the screen behind it fills a moment later. Mapping the
    // full-screen window first would hold the start window back while the server fills the screen.
    start->show();
    cover();
    // Mapped last, the background would otherwise lie over the start window.
    start->raise();
    start->activateWindow();
}

void FrmSfondo::showStartWindow()
{
    if (FrmInizio *start = m_session.startWindow())
        platform::bringForward(start);
}

void FrmSfondo::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        showStartWindow();
    QWidget::mousePressEvent(event);
}

void FrmSfondo::mouseDoubleClickEvent(QMouseEvent *event)
{
    showStartWindow();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace shell
