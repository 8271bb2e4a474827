// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace platform {

// In a Wayland session the programs run through XWayland unless the user has chosen a platform
// (QT_QPA_PLATFORM, or -platform): Wayland lets no program place its windows or bring one
// forward, and the background, the start window over it and the windows over that need both.
// Before the application object.
void preferX11InWaylandSession();

// Whether a Wayland compositor stacks the windows, natively or through XWayland: it puts each
// newly shown window on top and may ignore a program's asking to raise one.
bool windowsStackedByCompositor();

// Keeps `window` over `under` on a native Wayland platform: it becomes `under`'s child, which
// a compositor keeps over its parent when the parent is activated. Elsewhere it does nothing,
// as a child window would leave the task bar. Before `window` is first shown.
void keepOver(QWidget *window, QWidget *under);

} // namespace platform
