// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {

// Turns packed colour numbers into QColor: bgr splits plain values into channels and passes the
// low byte of flagged ones here, to be looked up in the application's palette as it is at that
// call.
QColor systemColour(unsigned index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: return palette.color(QPalette::Base);        // window background
    case 8: return palette.color(QPalette::WindowText);  // window text
    case 15: return palette.color(QPalette::Button);     // button face
    case 18: return palette.color(QPalette::ButtonText); // button text
    default: return palette.color(QPalette::WindowText);
    }
}

} // namespace

QColor bgr(std::uint32_t value)
{
    if (value & 0x80000000u)
        return systemColour(value & 0xFFu);
    // For example, 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

} // namespace platform
