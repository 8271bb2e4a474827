// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Controls.h"
#include "shell/Program.h"

#include <array>

namespace results {

// Where a drill program's results window puts its forty line labels: one column of ten per
// exercise. The only thing in the window that differs between the seven programs.
struct ResultsLayout
{
    shell::Program program;
    int labelWidth;
    std::array<int, 4> columnLefts;
    int firstRowTopLeft;  // columns 1 and 2
    int firstRowTopRight; // columns 3 and 4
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
