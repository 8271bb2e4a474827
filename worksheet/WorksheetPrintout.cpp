// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetPrintout.h"

#include "SheetVariant.h"

#include "platform/FontChoice.h"
#include "platform/Printout.h"

#include <algorithm>
#include <array>

namespace worksheet {

namespace {

const QString courier = QStringLiteral("Courier");

// The position is set before each print, since print takes only the text and starts from the
// current point.
void printAt(platform::Printer &printer, int x, int y, const QString &text)
{
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.print(text);
}

QString footerText(FooterLine line, const SheetCaptions &captions, const PrintChoice &choice)
{
    switch (line) {
    case FooterLine::Objective:
        return captions.objective;
    case FooterLine::Level:
        return captions.levelLabel + captions.rangeCaption;
    case FooterLine::Credit:
        return choice.printCredit;
    }
    return {};
}

} // namespace

// Version and credit are chosen together, so the text size and the footer credit both follow the
// button.
PrintChoice printChoice(const shell::ProgramVariant &variant, PrintButton button)
{
    if (button == PrintButton::Pupils)
        return {1, sheetVariant(variant.program).pupilCredit};
    return {2, sheetVariant(variant.program).teacherCredit};
}

// Exercises run four to a band. Exercise 6, operation 3 falls in column 1, band 1: x 3500, y 2000
// + 4500 + 800 = 7300. The lowest line, operation 10 of exercise 12, is at 14600, above the
// footer's first line at 15100.
QPoint gridPosition(int exercise, int operation)
{
    static constexpr int columnX[4] = {1000, 3500, 6000, 8500};
    const int column = (exercise - 1) % 4;
    const int band = (exercise - 1) / 4;
    return {columnX[column], 2000 + 4500 * band + 400 * (operation - 1)};
}

bool composeWorksheetPage(platform::Printer &printer, const shell::ProgramVariant &variant,
                          const Worksheet &sheet, const PrintChoice &choice, platform::MessageBoxes &messages,
                          QWidget *parent)
{
    // The font test comes before any print, so a refusal leaves no part of a page behind.
    if (!platform::chooseCourierFont(printer, messages, parent, variant.productName))
        return false;
    const PageLook &look = sheetVariant(variant.program).page;
    const SheetCaptions captions = sheet.printedCaptions();

    if (look.courierInHeading)
        printer.setFontName(courier);
    printer.setCurrentX(1000);
    printer.setCurrentY(1000);
    printer.setFontSize(14);
    printer.print(look.nameLine);
    printer.setCurrentX(1000);
    printer.setCurrentY(1500);
    printer.setFontSize(12);
    printer.print(captions.modeCaption);

    // The teachers' lines carry the answer too; the smaller type gives them room in the same
    // columns, 2500 twips apart.
    printer.setFontSize(choice.shownVersion == 1 ? 12 : 10);
    // The counts are the window's; the table cannot hold more than its own extent.
    const int exercises = std::clamp(sheet.exerciseCount, 0, maxExercises);
    const int operations = std::clamp(sheet.operationsPerExercise, 0, maxOperations);
    for (int e = 1; e <= exercises; ++e) {
        for (int o = 1; o <= operations; ++o) {
            const QPoint at = gridPosition(e, o);
            printAt(printer, at.x(), at.y(), sheet.shownLine[std::size_t(e)][std::size_t(o)]);
        }
    }

    if (look.courierBeforeFooter)
        printer.setFontName(courier);
    printer.setFontSize(8);
    // One height for each of the three footer entries; a longer footer array would need more
    // heights here.
    const int footerY[3] = {15100, 15300, 15500};
    for (std::size_t i = 0; i < look.footer.size(); ++i)
        printAt(printer, 1000, footerY[i], footerText(look.footer[i], captions, choice));

    // This is reached only when no earlier call has thrown, so a failed page is not ended as a
    // finished one.
    printer.endDoc();
    return true;
}

bool printWorksheet(const shell::ProgramVariant &variant, const Worksheet &sheet, const PrintChoice &choice,
                    platform::Platform &platform, QWidget *parent)
{
    // Wherever the page failed, heading included, it is abandoned whole and the teacher keeps the
    // sheet to try again.
    bool released = false;
    platform::runPrintout(platform, parent, variant.productName, [&](platform::Printer &printer) {
        // released turns true only if composing ends normally; an exception leaves it false, and
        // runPrintout reports the failure.
        released = composeWorksheetPage(printer, variant, sheet, choice, platform.messages, parent);
    });
    return released;
}

bool pressPrintButton(const shell::ProgramVariant &variant, Worksheet &sheet, PrintButton button,
                      platform::Platform &platform, QWidget *parent)
{
    const PrintChoice choice = printChoice(variant, button);
    // The choice is recorded before printing and stays in the sheet even if the page fails.
    sheet.shownVersion = choice.shownVersion;
    sheet.printCredit = choice.printCredit;
    return printWorksheet(variant, sheet, choice, platform, parent);
}

} // namespace worksheet
