// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace drill {

// Counters and times of the series; lives for the whole run, across reopenings of the window.
struct DrillProgress
{
    int operationNo = 0;   // 1 to 10 within the exercise
    int exerciseNo = 0;    // 1 to 4 within the series
    int progressive = 0;   // 1 to 40 within the series: the records slot of the operation
    int rightCount = 0;
    int wrongCount = 0;
    double startTime = 0;  // steady clock reading when the operation was shown
    double partialSeconds = 0;
    QString partialText;
    std::array<double, 6> exerciseSeconds{}; // slots 1 to 4 used
    QString answerText;
};

// One line per operation of the series and the running total of each exercise, as text.
struct ResultsLog
{
    std::array<QString, 43> records;      // slots 1 to 40 used
    std::array<QString, 6> exerciseTimes; // slots 1 to 4 used
};

struct DrillRecords
{
    DrillProgress progress;
    ResultsLog log;
};

} // namespace drill
