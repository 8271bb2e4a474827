// SPDX-License-Identifier: GPL-3.0-or-later
#include "Operation.h"

#include <array>
#include <stdexcept>

namespace drill {

namespace {

using O = Operator;
using H = HiddenTerm;
using T = Term;

// Defines the twelve kinds of operation and turns their symbolic terms into numbers, screen slots
// and signs. An entry says which terms its labels show and which one is expected, and termValue
// works them out from the drawn pair. Subtraction starts from the sum and division from the
// product, so the results are drawn numbers again: with 3 and 4, C2 shows 7 - 4 and C4 shows 12 :
// 4, both expecting 3. Rows must stay in id order, because catalogueEntry indexes by id - 1.
const std::array<CatalogueEntry, 12> catalogue{{
    {1, {O::Addition, H::Result}, T::A, T::B, T::Sum},
    {2, {O::Subtraction, H::Result}, T::Sum, T::B, T::A},
    {3, {O::Multiplication, H::Result}, T::A, T::B, T::Product},
    {4, {O::Division, H::Result}, T::Product, T::B, T::A},
    {5, {O::Addition, H::FirstTerm}, T::A, T::Sum, T::B},
    {6, {O::Addition, H::SecondTerm}, T::A, T::Sum, T::B},
    {7, {O::Subtraction, H::FirstTerm}, T::A, T::B, T::Sum},
    {8, {O::Subtraction, H::SecondTerm}, T::Sum, T::B, T::A},
    {9, {O::Multiplication, H::FirstTerm}, T::A, T::Product, T::B},
    {10, {O::Multiplication, H::SecondTerm}, T::A, T::Product, T::B},
    {11, {O::Division, H::FirstTerm}, T::A, T::B, T::Product},
    {12, {O::Division, H::SecondTerm}, T::Product, T::B, T::A},
}};

// With 3 and 4 drawn, C7 shows . - 4 = 3 here and . - 3 = 4 in the main catalogue. C8 shows 7 - .
// = 3 and expects 4, where the main one shows 7 - . = 4 and expects 3.
const std::array<CatalogueEntry, 2> reversedSubtraction{{
    {7, {O::Subtraction, H::FirstTerm}, T::B, T::A, T::Sum},
    {8, {O::Subtraction, H::SecondTerm}, T::Sum, T::A, T::B},
}};

} // namespace

const CatalogueEntry &catalogueEntry(int id)
{
    if (id < 1 || id > 12)
        throw std::out_of_range("catalogueEntry: no such entry");
    return catalogue[std::size_t(id - 1)];
}

const CatalogueEntry &reversedSubtractionEntry(int id)
{
    // The array holds just these two rows, with C7 at index 0, so another id would read outside
    // it.
    if (id != 7 && id != 8)
        throw std::out_of_range("reversedSubtractionEntry: only C7 and C8");
    return reversedSubtraction[std::size_t(id - 7)];
}

Slot answerSlot(HiddenTerm hidden)
{
    switch (hidden) {
    case HiddenTerm::Result: return Slot::Right;
    case HiddenTerm::FirstTerm: return Slot::Left;
    case HiddenTerm::SecondTerm: return Slot::Middle;
    }
    return Slot::Right;
}

int termValue(Term term, int a, int b)
{
    switch (term) {
    case Term::A: return a;
    case Term::B: return b;
    case Term::Sum: return a + b;
    case Term::Product: return a * b;
    }
    return 0;
}

QString operatorSymbol(Operator op)
{
    switch (op) {
    case Operator::Addition: return QStringLiteral("+");
    case Operator::Subtraction: return QStringLiteral("-");
    case Operator::Multiplication: return QStringLiteral("x");
    case Operator::Division: return QStringLiteral(":");
    }
    return QString();
}

QString numberText(int x)
{
    return QString::number(x);
}

} // namespace drill
