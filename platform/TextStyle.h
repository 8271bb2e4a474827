// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace platform {

struct TextStyle
{
    QString family;
    double points = 0;
    bool bold = false;
};

// Font by family and size in points, never pixels.
QFont pointFont(const QString &family, double points, bool bold = false);

} // namespace platform
