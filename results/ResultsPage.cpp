// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsPage.h"

#include "platform/FontChoice.h"
#include "platform/Printout.h"
#include "ResultsText.h"

namespace results {

namespace {

constexpr int leftBlock = 1000;
constexpr int rightBlock = 6000;

// The position has to be set before the text, which is printed from the current one.
void printAt(platform::Printer &printer, QPoint position, const QString &text)
{
    printer.setCurrentX(position.x());
    printer.setCurrentY(position.y());
    printer.print(text);
}

} // namespace

QPoint linePosition(int slot)
{
    // Slot 27 gives exercise 2 and row 6, so x = 1000 and y = 2000 + 2400 + 4400 = 8800. The upper
    // band's last line is at 5600 and the lower band runs from 6400 to 10000, above the totals at
    // 11000.
    const int exercise = (slot - 1) / 10; // 0 to 3: top left, top right, bottom left, bottom right
    const int row = (slot - 1) % 10;
    const int lowerBand = exercise >= 2 ? 4400 : 0;
    return {exercise % 2 == 0 ? leftBlock : rightBlock, 2000 + 400 * row + lowerBand};
}

// Exercises count from 1 here and from 0 in linePosition, so the odd ones are on the left:
// exercise 3 goes to (1000, 12000).
QPoint totalPosition(int exercise)
{
    return {exercise % 2 == 1 ? leftBlock : rightBlock, exercise <= 2 ? 11000 : 12000};
}

bool composeResultsPage(platform::Printer &printer, const drill::DrillRecords &records,
                        platform::MessageBoxes &messages, QWidget *parent, const QString &title)
{
    if (!platform::chooseCourierFont(printer, messages, parent, title))
        return false;
    // A printer may keep bold from the previous page; every heading starts regular.
    printer.setBold(false);
    printer.setCurrentX(1000);
    printer.setCurrentY(1000);
    printer.setFontSize(18);
    printer.print(QStringLiteral("SCUOLA ELEMENTARE DI "));

    // Size and bold are set once and hold for the lines and the totals alike.
    printer.setFontSize(12);
    printer.setBold(true);
    const int lines = listedLines(records.progress);
    for (int slot = 1; slot <= lines; ++slot)
        printAt(printer, linePosition(slot), records.log.records.at(std::size_t(slot)));
    // Four totals are printed even when the series stopped earlier.
    for (int exercise = 1; exercise <= 4; ++exercise)
        printAt(printer, totalPosition(exercise),
                totalLineText(exercise, records.log.exerciseTimes.at(std::size_t(exercise))));
    // Reached only when nothing above has thrown, so a page that failed halfway is not ended here.
    printer.endDoc();
    return true;
}

void printResults(platform::Platform &platform, const drill::DrillRecords &records, QWidget *parent,
                  const QString &title)
{
    // The result is dropped because the user has already been told of a missing font. The lambda
    // captures by reference, so it may only run while this call lasts.
    platform::runPrintout(platform, parent, title, [&](platform::Printer &printer) {
        composeResultsPage(printer, records, platform.messages, parent, title);
    });
}

} // namespace results
