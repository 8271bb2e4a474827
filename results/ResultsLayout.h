// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Twips.h"
#include "shell/Program.h"

#include <QString>

#include <array>

namespace results {

// What differs between the seven programs' results windows: the form's name, and where it puts
// its forty line labels, one column of ten per exercise.
struct ResultsLayout
{
    QString windowName;
    int labelWidth = 2535;
    std::array<int, 4> columnLefts{450, 3210, 5970, 8850};
    int firstRowTopLeft = 930;  // columns 1 and 2
    int firstRowTopRight = 900; // columns 3 and 4
};

constexpr int lineLabelCount = 40;
constexpr int linesPerColumn = 10;
constexpr int lineLabelHeight = 435;
constexpr int lineLabelPitch = 450;

// Throws std::out_of_range for a program without a results window.
const ResultsLayout &resultsLayout(shell::Program program);

// The place of line label index (1 to 40).
platform::Place lineLabelPlace(const ResultsLayout &layout, int index);

} // namespace results
