// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextStyle.h"
#include "platform/Twips.h"
#include "shell/Program.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace worksheet {

enum class Generator { Sums, Products };

// Which number a line leaves as a dot.
enum class Hidden { Result, First, Second };

// One operation template of the mixed-operation programs. The line is written X op Y = Z, with
// (X, Y, Z) = (A, B, C) or, for subtraction and division, (C, B, A).
struct MixedType
{
    Generator generator;
    QChar op;      // '+', '-', 'x' or ':'
    bool reversed; // C first: the inverse operation of the drawn pair
    Hidden hidden;
};

enum class Design {
    Mixed,      // a type table and the level-driven generators
    SumsLevels, // sheetup: six levels of sums, reseeding before every cell
    FromBounds, // sheetdown, sheetsplit, sheettimes: terms from the stored bounds
};

// How the three numbers of a single-operation line are taken from the drawn pair.
enum class SingleShape {
    Sum,        // A + B = C
    Difference, // A - B = C
    Quotient,   // P : B = A, with P = A x B
    Product,    // A x B = P
};

struct HeaderLook
{
    platform::Place range;       // Label2
    platform::Place instruction; // Label1
    platform::TextStyle style;
    std::uint32_t text;
};

// What makes the worksheet window and its generation one program's.
struct SheetVariant
{
    Design design;
    std::vector<MixedType> types; // mixed design: type t at [t - 1]
    SingleShape shape = SingleShape::Sum;
    QString levelLabel; // printed before the range caption
    HeaderLook header;
};

const SheetVariant &sheetVariant(shell::Program program);

} // namespace worksheet
