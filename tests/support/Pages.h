// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Equation.h"
#include "PrintedPage.h"

#include <QMap>
#include <QStringList>

#include <optional>
#include <utility>

namespace support {

// A results page read back: the listed lines by their slot (1 to 40) and the four total times.
struct SeriesLine
{
    QString text;
    Equation equation;
    bool wrongMark = false;
    int seconds = -1;
};

struct SeriesPage
{
    QString problem;
    QMap<int, SeriesLine> lines;
    QString totals[5];
};

// A printed worksheet read back: the grid lines by exercise and operation, and the other texts.
struct SheetPage
{
    QString problem;
    QMap<int, Equation> cells; // 10 x (exercise - 1) + operation
    QMap<int, QString> texts;
    QStringList others;  // heading and footer, in reading order
    int cellsAtSize = 0; // grid lines whose words are of the size asked
};

SeriesPage readSeriesPage(const PrintedPage &page);

// Every line of a played series holds the answer typed for it, the mark that the arithmetic of
// its own equation calls for, and the seconds; each exercise's total is the sum of its seconds.
QString checkPlayedSeries(const SeriesPage &series, const QStringList &typed, bool numericComparison);

// `gridPoints` is the text size the grid should have: cellsAtSize counts the lines that do.
SheetPage readSheetPage(const PrintedPage &page, double gridPoints);

// The cells of the first `exercises` exercises' first `operations` operations.
QList<int> cellsOf(int exercises, int operations);

// The page's grid is exactly these cells; every line is a pupils' line (no answer) or a teachers'
// line whose answer completes its equation; the page names the sheet as expected.
QString checkSheet(const SheetPage &sheet, const QList<int> &cells, bool teachers, const QStringList &texts);

// Two printed versions of one sheet: the same operations in the cells both hold.
QString sameOperations(const SheetPage &a, const SheetPage &b);

// How many cells that both pages hold show different operations.
int differentCells(const SheetPage &a, const SheetPage &b);

// The smallest and the largest number shown on a sheet's lines, of the term at `index` or of all.
std::pair<long, long> shownRange(const SheetPage &sheet, std::optional<int> index = std::nullopt);

} // namespace support
