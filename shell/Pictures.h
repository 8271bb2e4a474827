// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Program.h"

#include <QIcon>
#include <QRectF>

#include <vector>

class QPainter;

namespace shell {

// The pictures are drawn in code rather than loaded: reading an image file would load the image
// plugins and the SVG engine into every program. The icons installed for the desktop are
// written from the same drawings when the suite is built.

// The start window's picture: the four signs, each on a disc, in a rounded frame.
void paintOperations(QPainter &painter, const QRectF &box);
// The signs of the four operations, as the pictures draw them (division is the colon).
enum class Sign { Plus, Minus, Times, Colon };
// A program's desktop icon: the drills' square with the program's signs above a tick and the
// answer still to find, or the worksheets' sheet with a line of each sign.
void paintProgramIcon(QPainter &painter, Family family, const std::vector<Sign> &signs, const QRectF &box);
// The icon of a family of programs: a sum and a tick for the drills, a sheet for the worksheets.
void paintFamilyIcon(QPainter &painter, Family family, const QRectF &box);
// The window icon, at the sizes window managers ask for.
QIcon familyIcon(Family family);

} // namespace shell
