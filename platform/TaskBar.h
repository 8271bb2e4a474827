// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

namespace platform {

// Borderless top-level windows kept out of the task bar and the pager (the background, the start
// windows without a frame). A tool window stays out of them everywhere, but an X11 window manager
// maps it as a utility window transient for the program, keeps it above every other window of
// the program, and some warn of the unmapped window it is transient for. On X11 such a window is
// an ordinary one that asks for exactly what it needs, from keepOutOfTaskBar.
Qt::WindowFlags borderlessOutOfTaskBar();

// From the window's showEvent, before it is mapped: the window manager reads the window's
// starting state only then. Nothing where the window flags suffice.
void keepOutOfTaskBar(QWidget *window);

} // namespace platform
