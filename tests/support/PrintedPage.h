// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PdfText.h"

#include <QList>
#include <QString>

namespace support {

// What a printed page says, as a person reads it: the text at each place, grouped into rows and
// split at the page's columns, with the places back in twips from the first item printed.
struct PrintedText
{
    QString text; // the words, one blank apart
    double x = 0; // twips from the left edge of the leftmost item of the page
    double y = 0; // twips below the top of the page's first row
    int column = 0;
    int row = 0;
    QList<PdfWord> words;
};

struct PrintedPage
{
    QString error;
    int pages = 0;
    PdfText pdf;
    QList<PrintedText> texts; // row by row from the top, left to right
    QStringList rows;         // each row's words from left to right, whatever their columns

    // The first text that matches `pattern` in full, or null.
    const PrintedText *find(const QString &pattern) const;
    QString dump() const;
};

// Reads a PDF; `columns` are the left edges of the page's columns in twips, relative to the
// leftmost one.
PrintedPage readPrintedPage(const QString &file, const QList<int> &columns);

} // namespace support
