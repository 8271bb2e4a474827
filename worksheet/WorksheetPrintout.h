// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Worksheet.h"

#include "platform/Platform.h"
#include "shell/ProgramVariant.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace worksheet {

enum class PrintButton { Pupils, Teachers };

// What a print button sets before it prints: the grid's text size (1 prints at 12 points, any
// other value at 10) and the footer's credit line.
struct PrintChoice
{
    int shownVersion = 1;
    QString printCredit;
};

PrintChoice printChoice(const shell::ProgramVariant &variant, PrintButton button);

// Where the line of exercise e (1 to 12), operation o (1 to 10) goes on the page, in twips.
QPoint gridPosition(int exercise, int operation);

// The worksheet page from the sheet as it is now: heading, the shown lines of the current
// extent, footer, end of document. Returns false, with nothing sent to the printer, when it has
// no Courier font (the user is told). Printer failures come out as platform::PrinterError.
bool composeWorksheetPage(platform::Printer &printer, const shell::ProgramVariant &variant,
                          const Worksheet &sheet, const PrintChoice &choice, platform::MessageBoxes &messages,
                          QWidget *parent);

// One page on the printer the system offers now. Any printer failure is reported to the user
// and the half-built page abandoned; the sheet and the program go on as they were. True when
// the page was released to the printer.
bool printWorksheet(const shell::ProgramVariant &variant, const Worksheet &sheet, const PrintChoice &choice,
                    platform::Platform &platform, QWidget *parent = nullptr);

// A print button's click: records the button's choice in the sheet, then prints.
bool pressPrintButton(const shell::ProgramVariant &variant, Worksheet &sheet, PrintButton button,
                      platform::Platform &platform, QWidget *parent = nullptr);

} // namespace worksheet
