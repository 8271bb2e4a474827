// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace numbers {

// The blanks that right-align a number in width places: one for each of 10, 100, ... up to
// 10 to the (width - 1) that it lies below, so a negative number takes width - 1.
inline int leadingBlanks(long long value, int width)
{
    int count = 0;
    long long limit = 10;
    for (int place = 1; place < width; ++place, limit *= 10)
        count += value < limit;
    return count;
}
// Those blanks as text.
QString padding(long long value, int width);

// One blank before a number below 10, so every number 0 to 99 takes two places.
QString paddedNumber(int n);

} // namespace numbers
