// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaledTwips.h"

#include <QWidget>

#include <cmath>

namespace platform {

namespace {

// Converts twips and point sizes at a scale kept as a dynamic property on the top-level window.
// Both kinds of conversion read it through twipsScale at the moment of the call, so it has to be
// set before children are placed: a later change moves nothing already laid out.
constexpr char scaleProperty[] = "platformTwipsScale";

} // namespace

void setTwipsScale(QWidget *window, double scale)
{
    window->setProperty(scaleProperty, scale);
}

double twipsScale(const QWidget *widget)
{
    if (!widget)
        return 1.0;
    const QVariant scale = widget->window()->property(scaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

int twipsToPixels(const QWidget *context, int twips)
{
    return int(std::lround(twips * logicalDpi() * twipsScale(context) / 1440.0));
}

QRect twipsRect(const QWidget *context, int left, int top, int width, int height)
{
    // Each value is rounded by itself: at 96 dpi and scale 1, left 20 and width 20 both give 1,
    // though 40 twips give 3.
    return QRect(twipsToPixels(context, left), twipsToPixels(context, top), twipsToPixels(context, width),
                 twipsToPixels(context, height));
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(widget, left, top, width, height));
}

void sizeTwips(QWidget *window, int width, int height)
{
    window->resize(twipsToPixels(window, width), twipsToPixels(window, height));
}

void setPointFont(QWidget *widget, QFont font)
{
    const double scale = twipsScale(widget);
    // A font sized in pixels reports a point size of -1 and keeps its size.
    if (scale != 1.0 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    widget->setFont(font);
}

} // namespace platform
