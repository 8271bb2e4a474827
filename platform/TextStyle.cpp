// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextStyle.h"

namespace platform {

QFont pointFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace platform
