#pragma once

class QStyle;

namespace platform {

// Fusion, the style that honours the windows' own faces and colours everywhere, with the menu
// bar's overflow arrow drawn in code: Fusion would load it from an image file, and reading that
// one image loads the image and icon plugins (and the SVG library) into every start-up.
QStyle *makeProgramStyle();

} // namespace platform
