// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrillVariant.h"
#include "Operation.h"

#include <QString>

namespace drill {

// ---- Showing an operation -----------------------------------------------------------------

// Left positions inside the number panel, in twips.
constexpr int slotLeft = 100;
constexpr int slotMiddle = 4000;
constexpr int slotRight = 8000;
constexpr int movedSignLeft = 3120;
constexpr int movedEqualsLeft = 7020;

// What one operation puts on screen and into its log line.
struct Presentation
{
    QString number1; // LblNumero1
    QString number2; // LblNumero2
    QString sign;    // LblSegno
    int expected = 0;
    int left1 = 0;
    int left2 = 0;
    int leftAnswer = 0;
    bool movesSignLabels = false; // LblSegno to 3120 and LblUguale to 7020
    QString recordHead;
};

Presentation present(const DrillVariant &variant, const CatalogueEntry &entry, int a, int b);

// The first half of a log line, with a dot where the missing number stands.
QString recordHead(const CatalogueEntry &entry, int n1, int n2, bool tightDivisionResult);

// Label2 of a new series.
QString headerLine(HeaderStyle style, int rangeMin, int rangeMax);

// ---- The check ----------------------------------------------------------------------------

// A blank where the sign would be, then the digits ("-" for a negative number).
QString signPositionText(long long value);
// n asterisks separated by single blanks; empty for 0.
QString starRow(int count);

// Whole seconds, rounded down, from start to end, both readings of the steady clock.
long long elapsedSeconds(double startTime, double endTime);

// The leading digits of the text as a number; 0 when there are none.
long long answerValue(const QString &text);
bool isRight(Comparison comparison, const QString &answer, int expected);

QString answerPad(AnswerPad pad, long long value);
// The part the check appends to the record head.
QString logLineTail(const DrillVariant &variant, const QString &answer, bool right, long long partialSeconds,
                    const QString &partialText);

// LblTempoParziale and LblTempoTotale, with the 99 / 999 caps where the program has them.
QString partialTimeLabel(const DrillVariant &variant, long long partialSeconds, const QString &partialText);
QString totalTimeLabel(const DrillVariant &variant, long long totalSeconds, const QString &totalText);

// The end-of-series question; "\r" is a line break.
QString endOfSeriesText(const DrillVariant &variant);
QString endOfSeriesTitle();

} // namespace drill
