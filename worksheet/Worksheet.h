// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace worksheet {

constexpr int maxExercises = 12;
constexpr int maxOperations = 10;

// Texts of one sheet, cell (e, o) at [e][o] with e 1 to 12 and o 1 to 10; row 0 and column 0
// are never used, so the indices read as the teacher counts.
using LineTable = std::array<std::array<QString, maxOperations + 1>, maxExercises + 1>;

// What a sheet was drawn for, as its header and its printed page name it.
struct SheetCaptions
{
    QString rangeCaption;
    QString modeCaption;
    QString objective;
    QString levelLabel;
};

// The sheet of the worksheet window; created empty with the window and discarded with it.
// A generation run overwrites only the cells it reaches; the rest keep what they held.
struct Worksheet
{
    LineTable pupilLine;   // one number left as a dot
    LineTable teacherLine; // the pupils' line and the missing number in brackets
    LineTable shownLine;   // what the last view put on screen; this is what prints

    int exerciseCount = 12;         // 4, 8 or 12
    int operationsPerExercise = 10; // 5 or 10

    int shownVersion = 1; // 1 pupils' version, 2 teachers' version: the print button pressed
    QString printCredit;  // footer credit line, set by the print button

    // What the sheet was drawn for, recorded by each generation run, so that the window's
    // header and the printed page describe the numbers on the sheet even after the teacher
    // has picked another range in the start window.
    QString rangeCaption; // "Numeri da 1 a 30"
    QString modeCaption;  // instruction line
    QString objective;    // footer objective line
    QString levelLabel;   // footer text before rangeCaption, "Livello di difficoltà: "

    // The captions of the sheet the shown lines came from, taken by the view that put them on
    // screen: a sheet drawn since (a mixed-operation window drawing at each activation) must not
    // lend its captions to the lines of another. None before the first view.
    std::optional<SheetCaptions> shownCaptions;

    SheetCaptions drawnCaptions() const { return {rangeCaption, modeCaption, objective, levelLabel}; }
    // What the page prints around shownLine.
    SheetCaptions printedCaptions() const { return shownCaptions.value_or(drawnCaptions()); }
};

} // namespace worksheet
