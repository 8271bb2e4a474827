// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace support {

// One word of a PDF as pdftotext -bbox reads it: the box in points from the page's top-left corner.
struct PdfWord
{
    int page = 0;
    QString text;
    QRectF box;
};

// One string of a PDF as pdftohtml -xml reads it, with its font.
struct PdfRun
{
    int page = 0;
    QString text;
    double size = 0;
    QString family;
    bool bold = false;
};

// A font's ascent and descent as the PDF declares them, in thousandths of the size: poppler
// draws each word's box from them, so they turn a box back into its baseline.
struct PdfFontMetrics
{
    QString name;
    double ascent = 0;
    double descent = 0;
};

struct PdfText
{
    QString error; // empty when the file was read
    int pages = 0;
    QList<PdfWord> words;
    QList<PdfRun> runs;
    QList<PdfFontMetrics> fonts;
};

PdfText readPdfText(const QString &file);

// The baseline of a word printed at `points`, from the one font of the PDF whose box it fits;
// NaN when none does (the word is not of that size).
double baselineOf(const QList<PdfFontMetrics> &fonts, const PdfWord &word, double points);

// Checks that `text`, printed at `points` in a fixed-pitch font of `advance` points per character,
// starting at left edge `left` on baseline `baseline` (points from the page's top-left corner),
// stands in the words of the PDF: every word's left edge within half a point and its baseline
// within a point. Returns an explanation of the first mismatch, or empty.
QString checkStringAt(const PdfText &pdf, const QList<PdfWord> &words, const QString &text, double left,
                      double baseline, double points, double advance);

// The advance per character shared by every word, or -1 when the words are not in one fixed pitch.
double commonAdvance(const QList<PdfWord> &words, double tolerance = 0.05);

// pdftotext, pdftohtml and pdftocairo (poppler-utils).
bool havePdfTools();

} // namespace support
