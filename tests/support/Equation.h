// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace support {

// Where a part of a line stands in the text read: columns [from, to), or -1 when not written.
struct Span
{
    int from = -1;
    int to = -1;
};

// One operation as the programs write, print or say it: three terms, one of them missing, and on
// a teachers' line or a results line the answer in brackets and what follows it.
struct Equation
{
    bool valid = false;
    QString problem; // why it is not valid
    QString terms[3]; // the numbers as written; the missing one empty
    QChar sign;       // '+', '-', 'x' or ':'
    int missing = -1;
    bool answered = false;
    QString answer; // in the brackets, blanks taken out
    QString tail;   // after the brackets (or after the line when it has none), blanks taken out

    // Where each part stands, for the lines whose columns matter.
    Span termAt[3];
    Span signAt, equalsAt, openAt, answerAt, closeAt;
};

// A line as it is written in a grid label, a log line or a printed page: "12 +  7 =  .",
// " . x  3 = 21", "40 :  5 =" and blanks, "12 :15 =  ." (a sign needs no blank beside it), each
// perhaps followed by an answer in brackets, "( 5)", and a tail such as the seconds and a mark.
Equation parseEquation(const QString &text);

// A line as a screen reader says it, one blank between words: "7 più quanto uguale 19", and a
// teachers' line with its answer, "7 più quanto uguale 19, soluzione 12".
Equation parseSpokenEquation(const QString &said);

// Whether `value` in the missing place makes the equation hold (a division by nothing never does).
bool holdsWith(const Equation &equation, long long value);

// The number that the missing term must be for the equation to hold; nothing when no whole
// number does, or when the other terms do not hold one.
std::optional<long long> missingValue(const Equation &equation);

} // namespace support
