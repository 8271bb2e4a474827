// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QStyle;
class QWidget;

namespace platform {

// Fusion, the style that honours the windows' own faces and colours everywhere, with button
// faces (and the closed combo box) filled flat in their own colour rather than Fusion's pale
// gradient, a combo box's list opened as a list in the box's colours rather than as a grey
// menu, a captioned frame's border drawn at its caption's middle (Fusion's ran a line lower,
// through the frame's first controls), and the menu bar's overflow arrow drawn in code: Fusion
// would load it from an image file, and reading that one image loads the image and icon plugins
// (and the SVG library) into every start-up.
QStyle *makeProgramStyle();

// Under the program style the control shows a ring while it has the keyboard focus, drawn last,
// two pixels wide all round it, in a colour that stands out from its face: Fusion shows no
// focus at all after the program moves it, and only faintly on a coloured face.
void ringOnFocus(QWidget *control);

} // namespace platform
