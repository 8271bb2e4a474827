// SPDX-License-Identifier: GPL-3.0-or-later
#include "Padding.h"

namespace numbers {

// Turns blank counts into text: 7 becomes a blank and 7, while 12 stays as is.
QString padding(long long value, int width)
{
    return QString(leadingBlanks(value, width), QLatin1Char(' '));
}

QString paddedNumber(int n)
{
    return padding(n, 2) + QString::number(n);
}

} // namespace numbers
