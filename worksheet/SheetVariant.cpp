// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetVariant.h"

#include <array>

namespace worksheet {

namespace {

using G = Generator;
using H = Hidden;

// The twelve templates of the four-operation sheet; the two-operation programs take six of them.
const MixedType quadTypes[12] = {
    {G::Sums, '+', false, H::Result},      // 1  A + B =  .
    {G::Sums, '-', true, H::Result},       // 2  C - B =  .
    {G::Products, 'x', false, H::Result},  // 3  A x B =  .
    {G::Products, ':', true, H::Result},   // 4  C : B =  .
    {G::Sums, '+', false, H::First},       // 5   . + B = C
    {G::Sums, '+', false, H::Second},      // 6  A +  . = C
    {G::Sums, '-', true, H::First},        // 7   . - B = A
    {G::Sums, '-', true, H::Second},       // 8  C -  . = A
    {G::Products, 'x', false, H::First},   // 9   . x B = C
    {G::Products, 'x', false, H::Second},  // 10 A x  . = C
    {G::Products, ':', true, H::First},    // 11  . : B = A
    {G::Products, ':', true, H::Second},   // 12 C :  . = A
};

std::vector<MixedType> quadPick(std::initializer_list<int> numbers)
{
    std::vector<MixedType> types;
    for (int n : numbers)
        types.push_back(quadTypes[n - 1]);
    return types;
}

const QString arial = QStringLiteral("Arial");
const QString difficolta = QString::fromUtf8("Livello di difficoltà: ");

HeaderLook plainHeader(int rangeTop, int instructionTop, std::uint32_t text = 0x00C00000)
{
    return {{150, rangeTop, 2205, 435}, {150, instructionTop, 8925, 495}, {arial, 12, false}, text};
}

std::array<SheetVariant, shell::programCount> makeRows()
{
    std::array<SheetVariant, shell::programCount> rows{};
    const auto at = [&rows](shell::Program p) -> SheetVariant & { return rows[std::size_t(p)]; };

    at(shell::Program::sheetquad) = {Design::Mixed, quadPick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
                                     SingleShape::Sum, QString::fromUtf8("Livello di dificoltà: "),
                                     plainHeader(0, 450, 0x00FF0000)};
    at(shell::Program::sheetupdown) = {Design::Mixed, quadPick({1, 2, 5, 6, 7, 8}), SingleShape::Sum,
                                       QString::fromUtf8("Livello difficoltà: "), plainHeader(0, 420)};
    at(shell::Program::sheettimesplit) = {Design::Mixed, quadPick({3, 4, 9, 10, 11, 12}), SingleShape::Sum,
                                          difficolta, plainHeader(60, 540)};
    at(shell::Program::sheetup) = {Design::SumsLevels,
                                   {},
                                   SingleShape::Sum,
                                   QString::fromUtf8("livello di difficoltà: "),
                                   {{165, 45, 9825, 435}, {165, 435, 8925, 495}, {arial, 11.25, true}, 0x00C00000}};
    at(shell::Program::sheetdown) = {Design::FromBounds, {}, SingleShape::Difference, difficolta,
                                     plainHeader(0, 480)};
    at(shell::Program::sheetsplit) = {Design::FromBounds, {}, SingleShape::Quotient, difficolta,
                                      plainHeader(30, 450)};
    at(shell::Program::sheettimes) = {Design::FromBounds, {}, SingleShape::Product,
                                      QString::fromUtf8("Livello di difficoltà "), plainHeader(0, 450)};
    return rows;
}

} // namespace

const SheetVariant &sheetVariant(shell::Program program)
{
    static const std::array<SheetVariant, shell::programCount> rows = makeRows();
    return rows.at(std::size_t(program));
}

} // namespace worksheet
