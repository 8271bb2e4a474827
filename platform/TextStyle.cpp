// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextStyle.h"

namespace platform {

// Builds a font from a family, a size in points, fractions included, and a weight.
QFont pointFont(const QString &family, double points, QFont::Weight weight)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

} // namespace platform
