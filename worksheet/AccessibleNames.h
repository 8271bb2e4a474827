// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Accessibility.h"

namespace worksheet {

// What a screen reader says for the controls of the worksheet window.
const std::vector<platform::AccessibleText> &worksheetWindowNames();

void makeWorksheetWindowAccessible(QWidget *window);

// The container of exercise e's lines in the grid ("GrpEsercizio(1)" to "GrpEsercizio(12)").
QString exerciseGroupName(int exercise);

// A line of the grid as it is said: signs as words, the missing number as "quanto" (a dot, or
// the blanks after the equals sign), and in the teachers' version the answer after it.
QString spokenLine(const QString &shown);

// What the screen reader says after each step of the window.
enum class Version { Pupils, Teachers };
QString sheetDrawn(const QString &rangeCaption, const QString &modeCaption);
QString sheetShown(Version version, int exercises, int operations);
QString sheetPrinted(Version version);
QString sheetCleared();

} // namespace worksheet
