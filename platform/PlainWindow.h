// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A top-level window that shows nothing but one colour. On X11 the server fills it from the
// window's background pixel, so a full-screen window costs no back buffer (5 MB at 1280 x 1024)
// and no first paint before the windows over it can show. Elsewhere (and in a build without
// X11) it is painted as usual.
class PlainWindow : public QWidget
{
public:
    PlainWindow(const QColor &colour, Qt::WindowFlags flags);

    // Whether the window system fills the window, rather than the toolkit painting it.
    bool filledByWindowSystem() const { return m_byServer; }

    QPaintEngine *paintEngine() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_byServer = false;
};

} // namespace platform
