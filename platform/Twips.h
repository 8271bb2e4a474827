// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace platform {

struct Place // twips: left, top, width, height
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The primary screen's logical DPI, 96 without a screen.
double logicalDpi();

// Twips (1/1440 inch) to pixels by the screen's logical DPI, and to device units by a resolution.
int twipsToPixels(int twips);
int twipsToDevice(int twips, int dotsPerInch);
QRect twipsRect(int left, int top, int width, int height);

} // namespace platform
