// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Settings as the start window leaves them, for a program, a mode index and a range button.

#include "shell/PracticeSettings.h"
#include "shell/ProgramVariant.h"

namespace worksheet::testing {

inline shell::PracticeSettings settingsFor(shell::Program program, int modeIndex, int buttonIndex)
{
    const shell::ProgramVariant &v = shell::variant(program);
    const shell::RangeButtonRow &b = v.start.buttons.at(std::size_t(buttonIndex));
    const shell::ModeRow &m = v.modes.at(std::size_t(modeIndex));
    shell::PracticeSettings s;
    s.rangeMin = b.rangeMin;
    s.rangeMax = b.rangeMax;
    s.level = b.level;
    s.rangeCaption = b.rangeCaption;
    s.typeFirst = m.typeFirst;
    s.typeEnd = m.typeEnd;
    s.modeCaption = m.instruction;
    s.objective = v.objective;
    return s;
}

} // namespace worksheet::testing
