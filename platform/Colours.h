// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

// A colour in the toolkit notation &H00BBGGRR& (blue, green, red from the high byte down).
// With the top bit set (&H800000nn&) it names a system colour instead.
QColor bgr(std::uint32_t value);

} // namespace platform
