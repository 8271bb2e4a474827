// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Twips.h"

#include <QFont>
#include <QRect>

class QWidget;

namespace platform {

// A window too large for its screen is laid out smaller: its twips and the points of its fonts
// are converted at `scale` (at most 1) times the screen's own. The scale is the window's, read
// through any widget inside it; a window never given one converts at the screen's.
void setTwipsScale(QWidget *window, double scale);
double twipsScale(const QWidget *widget);
// As above, at the scale of the window that `context` lies in.
int twipsToPixels(const QWidget *context, int twips);
QRect twipsRect(const QWidget *context, int left, int top, int width, int height);

// Puts a child at a position and size given in twips within its parent.
void placeTwips(QWidget *widget, int left, int top, int width, int height);
// Sizes a window's client area in twips.
void sizeTwips(QWidget *window, int width, int height);
// Gives a widget a font whose size is in points, at its window's scale.
void setPointFont(QWidget *widget, QFont font);

} // namespace platform
