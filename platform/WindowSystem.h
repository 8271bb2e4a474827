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

// Shows `window` over `under`, just shown, where the compositor stacks the windows, linked to it:
// natively as its child, through XWayland by WM_TRANSIENT_FOR alone (an ordinary window still,
// which mutter does not take out of the task bar), so that the compositor keeps it over `under`
// whenever that comes forward. Through XWayland the compositor stacks the windows in the order their first
// frames reach it, whatever order they were shown in: `window` is shown once `under` has drawn
// its first frame, or after two seconds should that never come.
void showOver(QWidget *window, QWidget *under);

// Raises `window`, shown, and gives it the keyboard; `justShown` when it was hidden until now.
// Natively, and where the X window manager of a compositor does neither at a program's asking
// (weston's), a window shown before that is not active is shown again, which brings it forward
// there with the keyboard.
void raiseAndActivate(QWidget *window, bool justShown);

} // namespace platform
