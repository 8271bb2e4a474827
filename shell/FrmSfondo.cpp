// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmSfondo.h"

#include "AccessibleNames.h"
#include "FrmInizio.h"
#include "Session.h"

#include "platform/ActivationWatch.h"
#include "platform/Colours.h"
#include "platform/TaskBar.h"
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace shell {

FrmSfondo::FrmSfondo(Session &session)
    : PlainWindow(platform::bgr(0x00C0FFC0), platform::borderlessOutOfTaskBar()), m_session(session)
{
    setObjectName(QStringLiteral("frmSfondo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, true); // where it is a tool window it would not count otherwise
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
    // Mapped first, so that every window manager gives the start window, mapped after it, the
    // focus and the top of the stack as the newest window: mapped the other way round, the
    // background took the focus from the start window, or was marked as asking for attention.
    cover();
    start->show();
    // Not every window manager gives a window without a frame the focus on its own (openbox).
    start->activateWindow();
}

void FrmSfondo::showStartWindow()
{
    if (FrmInizio *start = m_session.startWindow())
        platform::bringForward(start);
}

void FrmSfondo::showEvent(QShowEvent *event)
{
    platform::keepOutOfTaskBar(this);
    PlainWindow::showEvent(event);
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
