#pragma once

namespace platform {

// In a Wayland session the programs run through XWayland unless the user has chosen a platform
// (QT_QPA_PLATFORM, or -platform): Wayland lets no program place its windows or bring one
// forward, and the background, the start window over it and the windows over that need both.
// Before the application object.
void preferX11InWaylandSession();

// Whether a Wayland compositor stacks the windows, natively or through XWayland: it puts each
// newly shown window on top and may ignore a program's asking to raise one.
bool windowsStackedByCompositor();

} // namespace platform
