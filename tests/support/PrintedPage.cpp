// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintedPage.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace support {


// Rebuilds the rows and columns of a printed page from the loose words of its PDF. readPrintedPage
// sorts the words by height, cuts them into rows and joins neighbours of one column into texts,
// which find and dump then read. The pointer from find refers into the page's own list, so it
// holds only while that page lives and its texts are unchanged.
const PrintedText *PrintedPage::find(const QString &pattern) const
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    for (const PrintedText &text : texts)
        if (whole.match(text.text).hasMatch())
            return &text;
    return nullptr;
}

QString PrintedPage::dump() const
{
    QString out;
    for (const PrintedText &text : texts)
        out += QStringLiteral("\n  [%1, %2] %3").arg(qRound(text.x)).arg(qRound(text.y)).arg(text.text);
    return out;
}

PrintedPage readPrintedPage(const QString &file, const QList<int> &columns)
{
    PrintedPage page;
    page.pdf = readPdfText(file);
    page.error = page.pdf.error;
    page.pages = page.pdf.pages;
    if (!page.error.isEmpty() || page.pdf.words.isEmpty())
        return page;

    QList<PdfWord> words = page.pdf.words;
    // The row cut below relies on this order: the first word of each row has to be its highest.
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        return a.box.top() < b.box.top() || (a.box.top() == b.box.top() && a.box.left() < b.box.left());
    });
    double left = std::numeric_limits<double>::max();
    for (const PdfWord &word : words)
        left = std::min(left, word.box.left());
    const double top = words.first().box.top();

    // Words of one row share their top within a fraction of a line; points are 20 twips.
    QList<QList<PdfWord>> rows;
    for (const PdfWord &word : words) {
        // Each word is measured against the first of its row, not its neighbour: tops of 100, 102
        // and 104 make two rows, as 104 is 4 below 100.
        if (rows.isEmpty() || word.box.top() - rows.last().first().box.top() > 3)
            rows.append(QList<PdfWord>());
        rows.last().append(word);
    }
    for (int r = 0; r < rows.size(); ++r) {
        QList<PdfWord> &row = rows[r];
        std::sort(row.begin(), row.end(),
                  [](const PdfWord &a, const PdfWord &b) { return a.box.left() < b.box.left(); });
        QStringList rowWords;
        for (const PdfWord &word : row)
            rowWords << word.text;
        page.rows << rowWords.join(u' ');
        for (const PdfWord &word : row) {
            const double x = (word.box.left() - left) * 20;
            int column = 0;
            // The last edge at most 60 twips right of the word wins, so columns must be in rising
            // order. With edges 0 and 2000, a word at 1950 belongs to column 1.
            for (int c = 0; c < columns.size(); ++c)
                if (columns[c] <= x + 60)
                    column = c;
            if (page.texts.isEmpty() || page.texts.last().column != column || page.texts.last().row != r) {
                PrintedText text;
                text.row = r;
                text.x = x;
                text.y = (row.first().box.top() - top) * 20;
                text.column = column;
                page.texts.append(text);
            }
            PrintedText &text = page.texts.last();
            if (!text.text.isEmpty())
                text.text += u' ';
            text.text += word.text;
            text.words.append(word);
        }
    }
    return page;
}

} // namespace support
