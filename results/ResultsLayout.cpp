// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsLayout.h"

#include <stdexcept>

namespace results {

namespace {

using shell::Program;

const std::array<ResultsLayout, 7> layouts{{
    {Program::tallyquad, 2535, {450, 3210, 5970, 8850}, 930, 900},
    {Program::tallyupdown, 2535, {450, 3210, 5970, 8850}, 930, 900},
    {Program::tallyup, 2835, {450, 3210, 5970, 8850}, 930, 900},
    {Program::tallytimesplit, 2535, {450, 3210, 5970, 8850}, 930, 900},
    {Program::tallydown, 2835, {225, 3105, 5970, 8850}, 900, 900},
    {Program::tallysplit, 2535, {450, 3210, 5970, 8850}, 930, 900},
    {Program::tallytimes, 2835, {450, 3210, 5970, 8850}, 930, 900},
}};

} // namespace

const ResultsLayout &resultsLayout(shell::Program program)
{
    for (const ResultsLayout &layout : layouts)
        if (layout.program == program)
            return layout;
    throw std::out_of_range("this program has no results window");
}

platform::Place lineLabelPlace(const ResultsLayout &layout, int index)
{
    const int column = (index - 1) / linesPerColumn;
    const int row = (index - 1) % linesPerColumn;
    const int firstTop = column < 2 ? layout.firstRowTopLeft : layout.firstRowTopRight;
    return {layout.columnLefts.at(std::size_t(column)), firstTop + lineLabelPitch * row, layout.labelWidth,
            lineLabelHeight};
}

} // namespace results
