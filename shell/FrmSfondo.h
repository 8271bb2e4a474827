// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PlainWindow.h"

namespace shell {

class Session;

// The full-screen background under every window of the program.
class FrmSfondo : public platform::PlainWindow
{
    Q_OBJECT
public:
    explicit FrmSfondo(Session &session);
    // Load step: show maximised, then create and show the start window over it.
    void load();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void showStartWindow();
    Session &m_session;
};

} // namespace shell
