// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Records.h"
#include "platform/Platform.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace results {

// Where slot i (1 to 40) of the log and the total of exercise k (1 to 4) go on the page, in twips.
QPoint linePosition(int slot);
QPoint totalPosition(int exercise);

// The results page, from the log as it is now: heading, lines, the four totals, end of document.
// Returns false, with nothing sent to the printer, when it has no Courier font (the user is told).
// Printer failures come out as platform::PrinterError.
bool composeResultsPage(platform::Printer &printer, const drill::DrillRecords &records,
                        platform::MessageBoxes &messages, QWidget *parent, const QString &title);

// The print button: one page on the printer the system offers now. A printer that fails is
// reported to the user and its half-built page abandoned; the program and the log go on.
void printResults(platform::Platform &platform, const drill::DrillRecords &records, QWidget *parent,
                  const QString &title);

} // namespace results
