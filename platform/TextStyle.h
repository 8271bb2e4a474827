// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace platform {

struct TextStyle
{
    QString family;
    double points = 0;
    QFont::Weight weight = QFont::Normal;
};

// Font by family and size in points, never pixels.
QFont pointFont(const QString &family, double points, QFont::Weight weight = QFont::Normal);

} // namespace platform
