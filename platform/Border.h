// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

enum class Border {
    Sizeable,             // normal frame, can be resized
    FixedSingle,          // title bar, fixed size
    FixedSingleUnmovable, // as FixedSingle, and the window snaps back if moved
    None,                 // no title bar and no task bar entry
};

} // namespace platform
