// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numbers/Padding.h"

#include <QString>

namespace drill {

enum class Operator { Addition, Subtraction, Multiplication, Division };
enum class HiddenTerm { Result, FirstTerm, SecondTerm };

struct OperationType
{
    Operator op = Operator::Addition;
    HiddenTerm hiddenTerm = HiddenTerm::Result;
};

// The numbers an operation is built from: the drawn pair a and b, and s = a + b, p = a x b.
enum class Term { A, B, Sum, Product };

// One of the twelve kinds of operation: what is hidden, which numbers the two labels show
// (LblNumero1 is always the one further left on screen) and what the pupil must type.
struct CatalogueEntry
{
    int id = 0; // 1 to 12, the C-number
    OperationType type;
    Term number1 = Term::A;
    Term number2 = Term::B;
    Term expected = Term::Sum;
};

// C1 to C12 as they stand in every program but one.
const CatalogueEntry &catalogueEntry(int id);
// The subtraction program shows the drawn numbers the other way round in C7 and C8.
const CatalogueEntry &reversedSubtractionEntry(int id);

enum class Slot { Left, Middle, Right };
Slot answerSlot(HiddenTerm hidden);

int termValue(Term term, int a, int b);

// "+", "-", "x", ":"
QString operatorSymbol(Operator op);
// Plain digits, no sign, no padding.
QString numberText(int x);
// Two places for every number 0 to 99 in a log line.
using numbers::paddedNumber;

// What visualizza writes into the number panel and CurrentOperation.
struct CurrentOperation
{
    int firstNumber = 0;
    int secondNumber = 0;
    int operationType = 0;
    int expectedAnswer = 0;
};

} // namespace drill
