// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

// Converts twips by a resolution, rounding to the nearest whole unit. The pixel conversions ask
// for the primary screen's DPI at each call: at 96, 1440 twips give 96 pixels and 20 give 1.
double logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int twipsToDevice(int twips, int dotsPerInch)
{
    return int(std::lround(twips * double(dotsPerInch) / 1440.0));
}

int twipsToPixels(int twips)
{
    return int(std::lround(twips * logicalDpi() / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace platform
