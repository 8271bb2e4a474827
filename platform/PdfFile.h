// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageDrawing.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QPageLayout;

namespace platform {

// The page as a PDF document in memory, at the given resolution, on the given layout (none: the
// layout of a PDF printer of Qt). Empty when the page could not be drawn.
QByteArray renderPdf(const QVector<PageText> &page, const QString &title, int resolution,
                     const QPageLayout *layout = nullptr);

// Saves a finished PDF under the name the user chose. Only a regular file is ever written: a
// name that is, or links to, a folder, a device, a FIFO or a socket is refused; a link to a
// regular file writes that file. The document is written beside it and takes its name only when
// whole, so a failure leaves nothing half-written and an older file as it was. Returns what to
// tell the user (in Italian), or empty when the file is saved.
QString savePdfFile(const QString &fileName, const QByteArray &pdf);

// The standard save dialog, titled as given, proposing a file in the user's documents folder.
// It leaves nothing behind in the user's settings (the programs keep none). Empty: cancelled.
QString askForPdfFileWithDialog(const QString &title);

} // namespace platform
