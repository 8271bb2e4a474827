// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextStyle.h"
#include "platform/Twips.h"
#include "shell/Program.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace worksheet {

enum class Generator { Sums, Products };

// Which number a line leaves as a dot.
enum class Hidden { Result, First, Second };

// Which number of the drawn pair's (A, B, C) a line starts with.
enum class Order {
    AsDrawn,  // A op B = C
    Reversed, // C op B = A: the inverse operation of the drawn pair
};

// One operation template of the mixed-operation programs. The line is written X op Y = Z, with
// (X, Y, Z) = (A, B, C) or, for subtraction and division, (C, B, A).
struct MixedType
{
    Generator generator;
    QChar op; // '+', '-', 'x' or ':'
    Order order;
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
    std::uint32_t text = 0;
};

enum class FooterLine { Objective, Level, Credit };

// What differs between the programs' printed pages.
struct PageLook
{
    QString nameLine;
    bool courierInHeading = false; // "Courier" by name, whatever the font choice found
    bool courierBeforeFooter = false;
    std::array<FooterLine, 3> footer{FooterLine::Objective, FooterLine::Level, FooterLine::Credit};
};

// What makes the worksheet window, its generation and its page one program's.
struct SheetVariant
{
    Design design = Design::Mixed; // Mixed: a new sheet at every activation of the window
    std::vector<MixedType> types;  // mixed design: type t at [t - 1]
    SingleShape shape = SingleShape::Sum;
    QString levelLabel; // printed before the range caption
    HeaderLook header;

    QString windowName; // form name
    QString caption;
    QString pupilCredit;
    QString teacherCredit;
    PageLook page;
};

// Throws std::out_of_range for a drill program.
const SheetVariant &sheetVariant(shell::Program program);

} // namespace worksheet
