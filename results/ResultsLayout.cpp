// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsLayout.h"

#include "shell/ProgramTable.h"

namespace results {

namespace {

// Sets only the name and the width; the column lefts and first-row tops keep the defaults of the
// struct.
ResultsLayout layout(const char *windowName, int labelWidth)
{
    ResultsLayout l;
    l.windowName = QString::fromUtf8(windowName);
    l.labelWidth = labelWidth;
    return l;
}

ResultsLayout tallydown()
{
    // Columns start further left to suit the wide labels: the first ends at 225 + 2835 = 3060, 45
    // before the second at 3105. A left top of 900 equals the right one's default, so all four
    // columns begin level.
    ResultsLayout l = layout("FrmStampaPiu", 2835);
    l.columnLefts = {225, 3105, 5970, 8850};
    l.firstRowTopLeft = 900;
    return l;
}

} // namespace

const ResultsLayout &resultsLayout(shell::Program program)
{
    using shell::Program;
    static const shell::ProgramTable<ResultsLayout> layouts{
        {Program::tallyquad, layout("FrmStampa", 2535)},
        {Program::tallyupdown, layout("FrmStampaPiu", 2535)},
        {Program::tallyup, layout("FrmStampa", 2835)},
        {Program::tallytimesplit, layout("FrmStampaPiu", 2535)},
        {Program::tallydown, tallydown()},
        {Program::tallysplit, layout("FrmStampaPiu", 2535)},
        {Program::tallytimes, layout("FrmStampaPiu", 2835)},
    };
    return layouts[program];
}

platform::Place lineLabelPlace(const ResultsLayout &layout, int index)
{
    // Index 23 gives column 2 and row 2, so left 5970 and top 900 + 2 * 450 = 1800 with the
    // default layout. Index 41 would give column 4, where at() throws.
    const int column = (index - 1) / linesPerColumn;
    const int row = (index - 1) % linesPerColumn;
    const int firstTop = column < 2 ? layout.firstRowTopLeft : layout.firstRowTopRight;
    return {layout.columnLefts.at(std::size_t(column)), firstTop + lineLabelPitch * row, layout.labelWidth,
            lineLabelHeight};
}

} // namespace results
