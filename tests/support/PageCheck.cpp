// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCheck.h"

#include "results/ResultsPage.h"

#include "platform/TextStyle.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace support {

namespace {

// Compares a results page read back from its PDF with the records it should show. Words are sorted
// into heading and body by their text alone, because the two parts differ in size and weight and
// are measured apart. The pitch of each part is checked first, then the place of every expected
// string, and last the weight of each run; the first problem ends the check.
const QStringList headingWords{"SCUOLA", "ELEMENTARE", "DI"};

bool inHeading(const PdfWord &word)
{
    return headingWords.contains(word.text);
}

bool inHeading(const PdfRun &run)
{
    const QStringList parts = run.text.split(u' ', Qt::SkipEmptyParts);
    // all_of() is true of an empty list, so without the first test a blank run would count as
    // heading.
    return !parts.isEmpty() && std::all_of(parts.begin(), parts.end(), [](const QString &part) {
        return headingWords.contains(part);
    });
}

QList<PdfWord> words(const PdfText &pdf, bool heading)
{
    QList<PdfWord> out;
    for (const PdfWord &word : pdf.words)
        if (inHeading(word) == heading)
            out << word;
    return out;
}

} // namespace

QString checkResultsPage(const PdfText &pdf, const drill::DrillRecords &records, QPointF origin,
                         const QString &family, QPaintDevice *device)
{
    if (!pdf.error.isEmpty())
        return pdf.error;
    if (pdf.pages != 1)
        return QStringLiteral("%1 pages").arg(pdf.pages);
    const QList<PdfWord> heading = words(pdf, true), body = words(pdf, false);
    const double bigAdvance = commonAdvance(heading);
    const double advance = commonAdvance(body);
    if (advance <= 0 || bigAdvance <= 0)
        return QStringLiteral("not in one fixed pitch");
    // Both faces of the Courier fonts are 0.6 em wide.
    if (std::abs(advance - 0.6 * 12) > 0.05 || std::abs(bigAdvance - 0.6 * 18) > 0.05)
        return QStringLiteral("advances %1 and %2 points: not 12 and 18 points").arg(advance).arg(bigAdvance);

    const auto check = [&](const QList<PdfWord> &in, const QString &text, QPoint twips, double points, bool bold) {
        // Twips are twentieths of a point, so 1000 of them are 50 points. The ascent comes in the
        // device's pixels and is brought to points: at 600 dpi, 100 pixels are 12 points.
        const QFontMetricsF metrics(platform::pointFont(family, points, bold ? QFont::Bold : QFont::Normal), device);
        const double top = origin.y() + twips.y() / 20.0;
        return checkStringAt(pdf, in, text, origin.x() + twips.x() / 20.0,
                             top + metrics.ascent() * 72.0 / device->logicalDpiY(), points, points * 0.6);
    };
    QString problem = check(heading, QStringLiteral("SCUOLA ELEMENTARE DI "), {1000, 1000}, 18, false);
    // Slots count from 1, and both loops stop as soon as a problem is set, so the first one is
    // what gets reported.
    for (int slot = 1; problem.isEmpty() && slot <= records.progress.progressive; ++slot)
        problem = check(body, records.log.records[std::size_t(slot)], results::linePosition(slot), 12, true);
    for (int k = 1; problem.isEmpty() && k <= 4; ++k)
        problem = check(body,
                        QStringLiteral("Eser. n.%1: Tempo tot. %2 secondi").arg(k).arg(records.log.exerciseTimes[std::size_t(k)]),
                        results::totalPosition(k), 12, true);
    if (!problem.isEmpty())
        return problem;

    int boldRuns = 0;
    for (const PdfRun &run : pdf.runs) {
        if (run.text.trimmed().isEmpty())
            continue; // a blank has no weight to see
        // Equal values are the two wrong cases: a bold heading run, or a body run that is not
        // bold.
        if (run.bold == inHeading(run))
            return QStringLiteral("\"%1\" %2 bold (%3)").arg(run.text, run.bold ? "is" : "is not", run.family);
        boldRuns += run.bold ? 1 : 0;
    }
    // With no runs to look at, the loop above finds nothing wrong, so an unread page has to be
    // caught here.
    if (boldRuns == 0)
        return QStringLiteral("no text read back with its font");
    return {};
}

} // namespace support
