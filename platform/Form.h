// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Border.h"

#include <QMainWindow>
#include <QPointer>

namespace platform {

// Where a window whose frame has the given size goes on a screen's available area: centred
// along each side it fits, and against the area's top or left edge along a side it does not, so
// that its title bar and menu stay within reach.
QPoint placeOnScreen(const QSize &frame, const QRect &available);

// Whether frame margins read from the window system can be a real frame on that screen.
bool plausibleFrame(const QMargins &frame, const QRect &available);

// The scale, at most 1, at which a client area of `client` pixels (at the screen's own scale)
// fits the available area together with what does not shrink with it: the frame around the
// window and the menu bar above the client.
double fittingScale(const QSize &client, int menuBar, const QMargins &frame, const QRect &available);

// A window laid out as the programs describe it: a menu bar over a client area whose
// children sit at positions given in twips. Closing a Form unloads it (deletes it).
class Form : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form(const QString &objectName, QWidget *parent = nullptr);

    QWidget *client() const { return m_client; }
    void setClientTwips(int width, int height);
    void setBorder(Border border);
    void centreOnScreen();
    // The window that comes forward (restored if minimised) when this one closes, unless the
    // program has brought another window forward since this one.
    void setHandBack(QWidget *window) { m_handBack = window; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Border m_border = Border::Sizeable;
    bool m_shown = false;
    bool m_placing = false; // shown, and its frame not yet known to be on the screen
    QPointer<QWidget> m_handBack;
    // Last: making it sends this window events, which read the members above.
    QWidget *m_client;

    void keepFrameOnScreen();
    QMargins expectedFrame() const;
};

} // namespace platform
