// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

namespace support {

// Reading a screenshot as a person does: a part of a window cut out by its place in twips, its
// ink told apart from its background, and the text read by tesseract. Nothing here asks the
// program anything.

// Why tesseract cannot read here (the program or a language missing), or empty.
QString missingOcr();

// A place of a window's client area in twips, as pixels of the screen: `origin` is the client
// area's top-left corner on the screen, `scale` the device pixels to a logical pixel.
QRect screenRect(QPointF origin, double scale, int left, int top, int width, int height);

// The pixels of `image` that stand out from its commonest colour, black on white. With
// `thinLines` set, ink thinner than that many pixels in either direction goes (label borders,
// the answer box's frame and cursor), while the strokes of large type stay.
QImage inkOf(const QImage &image, int thinLines = 0);
bool isBlank(const QImage &ink);

enum class Reading {
    Text,      // one line of words
    Digits,    // one number
    Operation, // one line of digits, the four signs and "="
};

// What tesseract reads in the ink of `image` (one line), blanks at either end dropped; empty for a
// crop without ink, which is never handed to tesseract (it finds words in noise).
QString readLine(const QImage &image, Reading reading, int thinLines = 0, const QString &language = QStringLiteral("ita"));

// The sign drawn in `image`, told by the shape of its ink: "+", "-", "x", ":" or "=", empty for no
// ink, "?" for any other shape. Tesseract reads a lone sign in large type poorly (it took "=" for
// ":" and ":" for "-" on the drill's panel), while the five shapes differ plainly: one bar, two
// bars, two dots, a cross upright or slanted.
QString readSign(const QImage &image, int thinLines = 0);

// Lines of small type (a worksheet's grid), one image each, read in one go: digits, the four
// signs, "=", dots and brackets. Each line is read in shades of grey, as thin type loses its
// strokes when cut to black and white, with the runs of blanks between its terms shortened.
// Each line is brought to `lineHeight` pixels. One text per line, in order; fewer when
// tesseract found fewer lines.
QStringList readLines(const QList<QImage> &lines, int lineHeight = 36);

// One line of small type read alone, brought to `lineHeight` pixels, in shades of grey or cut to
// black and white: what the batch above misreads of a line, one of these mostly reads right.
QString readSmallLine(const QImage &line, int lineHeight, bool blackAndWhite);

// One line of small type read term by term: the line is cut at its blanks, a term of one of
// the five signs' shapes is told by its shape (as readSign), a lone dot is a dot, and the
// others (numbers, bracketed numbers) are read by tesseract one at a time. Terms joined by
// blanks. Where tesseract misreads a whole line the same way at every size (a thin "=" run
// into the number before it), a term alone reads right.
QString readTerms(const QImage &line);

// Separate marks of ink (stars of a tally row); specks of fewer than `smallest` pixels are not counted.
int countMarks(const QImage &image, int smallest = 6);

// A text with every blank (and any other white space) taken out: OCR sets blanks as it likes.
QString withoutBlanks(const QString &text);

} // namespace support
