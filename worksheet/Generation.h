// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetVariant.h"
#include "Worksheet.h"

#include "numbers/Pairs.h"
#include "platform/Platform.h"
#include "shell/PracticeSettings.h"
#include "shell/Program.h"

#include <QString>

namespace worksheet {

struct CellLines
{
    QString pupil;
    QString teacher;
};

// The level-driven pair generators of the mixed-operation sheets: each reseeds, then draws
// until the sum (livello2) or the product (livello1) lies inside the level's inclusive bounds.
numbers::Pair livello2(int level, platform::Platform &platform);
numbers::Pair livello1(int level, platform::Platform &platform);

CellLines composeMixed(const MixedType &type, int a, int b);
// type 1 leaves the result as the blank, 2 the first number, 3 the second.
CellLines composeSingle(SingleShape shape, int type, int a, int b);

// Draws a new sheet for the settings into pupilLine and teacherLine and records the texts it
// was drawn for. The mixed-operation programs fill exerciseCount by operationsPerExercise cells,
// as the counts stand when the run starts; the others always fill all 12 by 10. Cells not
// reached keep their lines. Settings that admit no operation (no range chosen yet) leave the
// sheet as it was.
void generaScheda(Worksheet &sheet, shell::Program program, const shell::PracticeSettings &settings,
                  platform::Platform &platform);

} // namespace worksheet
