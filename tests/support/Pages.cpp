// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pages.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace support {

// Turns printed pages back into equations keyed by their place in the layout, and judges them
// against what a test expects. Both readers take the topmost equation as the origin and measure
// the others from it, so the page's margins do not matter. What goes wrong while reading is kept
// in `problem`, which checkPlayedSeries() and checkSheet() return before anything else. The
// functions that compare sheets or take their range do not look at it, so a sheet should have
// passed checkSheet() first.
SeriesPage readSeriesPage(const PrintedPage &page)
{
    SeriesPage series;
    if (!page.error.isEmpty()) {
        series.problem = page.error;
        return series;
    }
    if (page.pages != 1)
        series.problem = QStringLiteral("%1 pages").arg(page.pages);
    if (!page.find(QStringLiteral("SCUOLA ELEMENTARE DI")))
        series.problem = QStringLiteral("no heading");
    // Stays null on a page without equations; the loop that measures from it skips every text that
    // is not one, so it is not dereferenced then.
    const PrintedText *first = nullptr;
    for (const PrintedText &text : page.texts)
        if (parseEquation(text.text).valid && (!first || text.y < first->y))
            first = &text;
    // The time is optional, so a total printed without one is stored as an empty string. The digit
    // class keeps the index inside `totals`, whose entry 0 is unused.
    static const QRegularExpression total(
        QStringLiteral(R"(Eser\. n\.([1-4]): Tempo tot\.(?: (\S+))? secondi)"));
    // The mark may stand on either side of the seconds. A tail of another form leaves `seconds` at
    // -1, which checkPlayedSeries() reports.
    static const QRegularExpression tail(QStringLiteral(R"(^(\*?)(\d+)(\*?)$)"));
    for (const QString &row : page.rows) {
        auto totals = total.globalMatch(row);
        while (totals.hasNext()) {
            const auto match = totals.next();
            series.totals[match.captured(1).toInt()] = match.captured(2);
        }
    }
    for (const PrintedText &text : page.texts) {
        const Equation equation = parseEquation(text.text);
        if (!equation.valid)
            continue;
        // Ten lines 400 twips apart in each band; the lower band starts 800 twips under the upper.
        const int row = qRound((text.y - first->y) / 400.0);
        // The upper band fills rows 0 to 9. Row 10 is the gap and comes out as operation 11, which
        // is refused; 4400 twips down is row 11, operation 1 of the lower band.
        const int band = row >= 11 ? 1 : 0;
        const int operation = row - 11 * band + 1;
        if (operation < 1 || operation > 10 || text.column > 1) {
            series.problem = QStringLiteral("a line out of place: ") + text.text + page.dump();
            continue;
        }
        // Slots run down a column, then the next column, then the lower band: band 1, column 0,
        // operation 3 is slot 23.
        const int slot = (2 * band + text.column) * 10 + operation;
        SeriesLine line;
        line.text = text.text;
        line.equation = equation;
        const auto tailMatch = tail.match(equation.tail);
        if (tailMatch.hasMatch()) {
            line.wrongMark = !tailMatch.captured(1).isEmpty() || !tailMatch.captured(3).isEmpty();
            line.seconds = tailMatch.captured(2).toInt();
        }
        if (series.lines.contains(slot))
            series.problem = QStringLiteral("two lines at slot %1").arg(slot);
        series.lines.insert(slot, line);
    }
    return series;
}

// `typed` is in slot order, with slot 1 at index 0. As the counts are compared first and every
// slot from 1 up must then be present, a line at a higher slot cannot go unnoticed.
QString checkPlayedSeries(const SeriesPage &series, const QStringList &typed, bool numericComparison)
{
    if (!series.problem.isEmpty())
        return series.problem;
    if (series.lines.size() != typed.size())
        return QStringLiteral("%1 lines listed, %2 answers typed").arg(series.lines.size()).arg(typed.size());
    int sums[5] = {0, 0, 0, 0, 0};
    for (int slot = 1; slot <= typed.size(); ++slot) {
        if (!series.lines.contains(slot))
            return QStringLiteral("no line at slot %1").arg(slot);
        const SeriesLine &line = series.lines[slot];
        const QString where = QStringLiteral("line %1 \"%2\": ").arg(slot).arg(line.text);
        if (!line.equation.answered || line.equation.answer != typed[slot - 1])
            return where + QStringLiteral("the answer typed was %1").arg(typed[slot - 1]);
        if (line.seconds < 0)
            return where + QStringLiteral("no seconds");
        const std::optional<long long> expected = missingValue(line.equation);
        if (!expected)
            return where + QStringLiteral("no whole number completes it");
        // As numbers, "07" is a right answer for 7; as text it is a wrong one and must carry the
        // mark.
        const bool right = numericComparison ? line.equation.answer.toLongLong() == *expected
                                             : line.equation.answer == QString::number(*expected);
        if (line.wrongMark == right)
            return where + (right ? QStringLiteral("a right answer marked wrong")
                                  : QStringLiteral("a wrong answer not marked"));
        // Slots 1 to 10 go to exercise 1, 11 to 20 to exercise 2, and so on.
        sums[(slot - 1) / 10 + 1] += line.seconds;
    }
    // Rounds up, so an exercise left halfway has its total checked too: 23 answers check three
    // totals.
    for (int k = 1; k <= (typed.size() + 9) / 10; ++k)
        if (series.totals[k] != QString::number(sums[k]))
            return QStringLiteral("exercise %1 totals \"%2\", its lines add up to %3")
                .arg(k)
                .arg(series.totals[k])
                .arg(sums[k]);
    return {};
}

// A page error ends the reading at once. Later problems overwrite one another, so the last one
// found is the one kept, and the remaining lines are still read.
SheetPage readSheetPage(const PrintedPage &page, double gridPoints)
{
    SheetPage sheet;
    if (!page.error.isEmpty()) {
        sheet.problem = page.error;
        return sheet;
    }
    if (page.pages != 1)
        sheet.problem = QStringLiteral("%1 pages").arg(page.pages);
    const PrintedText *first = nullptr;
    for (const PrintedText &text : page.texts)
        if (parseEquation(text.text).valid && (!first || text.y < first->y))
            first = &text;
    // The heading and the footer run across the grid's columns: whole rows without an operation.
    QSet<int> gridRows;
    for (const PrintedText &text : page.texts)
        if (parseEquation(text.text).valid)
            gridRows.insert(text.row);
    for (int r = 0; r < page.rows.size(); ++r)
        if (!gridRows.contains(r))
            sheet.others << page.rows[r];
    for (const PrintedText &text : page.texts) {
        const Equation equation = parseEquation(text.text);
        if (!equation.valid)
            continue;
        // Bands 4500 twips apart, operations 400 apart within a band.
        const double below = text.y - first->y;
        // Half a step of 400 is added so that a line slightly above its band's start stays in that
        // band: 4450 twips down gives band 1, operation 1, where without it the line would be
        // operation 12 of band 0 and refused.
        const int band = int(std::floor((below + 200) / 4500));
        const int operation = qRound((below - 4500 * band) / 400.0) + 1;
        if (band > 2 || operation < 1 || operation > 10) {
            sheet.problem = QStringLiteral("a line out of place: ") + text.text + page.dump();
            continue;
        }
        // Four exercises stand side by side in a band: band 1, column 2, operation 3 is cell 63.
        const int cell = 10 * (4 * band + text.column) + operation;
        if (sheet.cells.contains(cell))
            sheet.problem = QStringLiteral("two lines in one cell: ") + text.text;
        sheet.cells.insert(cell, equation);
        sheet.texts.insert(cell, text.text);
        bool atSize = true;
        // One word for which baselineOf() gives NaN keeps the whole line out of the count.
        for (const auto &word : text.words)
            atSize = atSize && !std::isnan(baselineOf(page.pdf.fonts, word, gridPoints));
        sheet.cellsAtSize += atSize;
    }
    return sheet;
}

// The list rises as long as `operations` is at most 10, which checkSheet() relies on; beyond that,
// cells of neighbouring exercises would share numbers. cellsOf(2, 3) gives 1, 2, 3, 11, 12, 13.
QList<int> cellsOf(int exercises, int operations)
{
    QList<int> cells;
    for (int e = 1; e <= exercises; ++e)
        for (int o = 1; o <= operations; ++o)
            cells << 10 * (e - 1) + o;
    return cells;
}

QString checkSheet(const SheetPage &sheet, const QList<int> &cells, bool teachers, const QStringList &texts)
{
    if (!sheet.problem.isEmpty())
        return sheet.problem;
    // keys() comes in ascending order, so `cells` must too. Equal counts in the message mean that
    // the lines stand in other cells than expected.
    if (QList<int>(sheet.cells.keys()) != cells)
        return QStringLiteral("%1 grid lines printed, %2 expected").arg(sheet.cells.size()).arg(cells.size());
    if (sheet.cellsAtSize != cells.size())
        return QStringLiteral("%1 of %2 grid lines at the size of the version")
            .arg(sheet.cellsAtSize)
            .arg(cells.size());
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
        const Equation &line = it.value();
        const QString where = QStringLiteral("cell %1 \"%2\": ").arg(it.key()).arg(sheet.texts[it.key()]);
        if (line.answered != teachers || !line.tail.isEmpty())
            return where + (teachers ? QStringLiteral("no answer")
                                     : QStringLiteral("an answer on the pupils' sheet"));
        // Asked of the pupils' sheet as well: an operation without a solution is wrong even where
        // no answer is printed.
        const std::optional<long long> value = missingValue(line);
        if (!value || *value < 0)
            return where + QStringLiteral("no whole number completes it");
        if (teachers && line.answer != QString::number(*value))
            return where + QStringLiteral("the answer should be %1").arg(*value);
    }
    // A text has to match a whole row, not part of one.
    for (const QString &text : texts)
        if (!sheet.others.contains(text.simplified()))
            return QStringLiteral("no \"%1\" on the page; it has \"%2\"")
                .arg(text, sheet.others.join(QStringLiteral("\", \"")));
    return {};
}

// Cells that only one sheet holds are passed over, so two sheets with no cell in common count as
// the same.
QString sameOperations(const SheetPage &a, const SheetPage &b)
{
    for (auto it = a.cells.cbegin(); it != a.cells.cend(); ++it) {
        if (!b.cells.contains(it.key()))
            continue;
        const Equation &other = b.cells[it.key()];
        for (int i = 0; i < 3; ++i)
            if (it.value().terms[i] != other.terms[i] || it.value().sign != other.sign)
                return QStringLiteral("cell %1: \"%2\" and \"%3\"")
                    .arg(it.key())
                    .arg(a.texts[it.key()], b.texts[it.key()]);
    }
    return {};
}

int differentCells(const SheetPage &a, const SheetPage &b)
{
    int different = 0;
    for (auto it = a.cells.cbegin(); it != a.cells.cend(); ++it)
        if (b.cells.contains(it.key()))
            for (int i = 0; i < 3; ++i)
                if (it.value().terms[i] != b.cells[it.key()].terms[i] ||
                    it.value().sign != b.cells[it.key()].sign) {
                    ++different;
                    // A cell counts once, however many of its terms differ.
                    break;
                }
    return different;
}

std::pair<long, long> shownRange(const SheetPage &sheet, std::optional<int> index)
{
    // If no number is shown, these starting values come back, with low above high. The low end
    // cannot rise above 1000.
    long low = 1000, high = -1;
    // The missing term is left out even when `index` asks for it, so a teachers' answer does not
    // widen the range.
    for (const Equation &line : sheet.cells)
        for (int i = 0; i < 3; ++i)
            if ((!index || *index == i) && i != line.missing) {
                low = std::min(low, line.terms[i].toLong());
                high = std::max(high, line.terms[i].toLong());
            }
    return {low, high};
}

} // namespace support
