// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReading.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace support {

namespace {

// Colour steps (red, green and blue added) from the background: a pixel is ink when it is at
// least half as far from it as the farthest pixel of the crop, so that the edges of anti-aliased
// glyphs join their strokes whatever the contrast (the drill's instruction line is pale orange
// on yellow); and never nearer than this, so that a face of one colour has none.
constexpr int leastInkDistance = 60;

// The scan counts each colour and keeps the leader as it goes, so a tie goes to the colour that
// reached the count first. An image without pixels gives white. Callers take the result as the
// background, which holds only while the background covers more of the crop than any one ink
// colour.
QRgb commonestColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    QRgb best = qRgb(255, 255, 255);
    int bestCount = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque so that pixels are counted by red, green and blue alone.
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            const int count = ++counts[pixel];
            if (count > bestCount) {
                bestCount = count;
                best = pixel;
            }
        }
    return best;
}

using Mask = std::vector<std::vector<char>>;

// Ink that fills a whole size x size square somewhere, grown back to its shape (an opening).
Mask opened(const Mask &ink, int size)
{
    const int h = int(ink.size()), w = h ? int(ink[0].size()) : 0;
    Mask eroded(h, std::vector<char>(w, 0)), grown(h, std::vector<char>(w, 0));
    // Each eroded cell stands for the top-left corner of a square that is wholly ink. With size 3,
    // a bar 10 wide and 3 high leaves 8 corners in one row, which grow back to the full 10 x 3; a
    // bar 2 high leaves none and goes. A mask smaller than the square comes out blank.
    for (int y = 0; y + size <= h; ++y)
        for (int x = 0; x + size <= w; ++x) {
            bool full = true;
            for (int dy = 0; dy < size && full; ++dy)
                for (int dx = 0; dx < size && full; ++dx)
                    full = ink[y + dy][x + dx];
            eroded[y][x] = full;
        }
    // No bounds check is needed here: a corner is marked only where the whole square fitted inside
    // the mask.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (eroded[y][x])
                for (int dy = 0; dy < size; ++dy)
                    for (int dx = 0; dx < size; ++dx)
                        grown[y + dy][x + dx] = 1;
    return grown;
}

// Two passes are needed, because the cut depends on the farthest pixel, known only once every
// distance has been measured. The distances are kept so that the second pass need not read the
// colours again.
Mask maskOf(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb background = commonestColour(rgb);
    std::vector<std::vector<int>> distances(rgb.height(), std::vector<int>(rgb.width(), 0));
    int farthest = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            const int distance = std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                                 std::abs(qBlue(p) - qBlue(background));
            distances[y][x] = distance;
            farthest = std::max(farthest, distance);
        }
    // Half is rounded up: a farthest distance of 201 cuts at 101. At 80 the floor of 60 takes
    // over, and at 50 no pixel can reach it, so the mask stays empty.
    const int threshold = std::max(leastInkDistance, (farthest + 1) / 2);
    Mask ink(rgb.height(), std::vector<char>(rgb.width(), 0));
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            ink[y][x] = distances[y][x] >= threshold;
    return ink;
}

// Dark where the pixel is far from the commonest colour, white where it is that colour.
QImage shadesOf(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb background = commonestColour(rgb);
    auto distance = [&](QRgb p) {
        return std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
               std::abs(qBlue(p) - qBlue(background));
    };
    int farthest = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            farthest = std::max(farthest, distance(rgb.pixel(x, y)));
    QImage out(rgb.size(), QImage::Format_Grayscale8);
    out.fill(255);
    // A crop of nearly one colour comes back white, instead of having its faint noise stretched to
    // full black. The return also keeps a farthest distance of zero away from the division below.
    if (farthest < leastInkDistance)
        return out;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            // The farthest pixel becomes 0 and the background 255; with a farthest distance of
            // 300, a pixel at 150 gets 255 - 127 = 128.
            const int shade = 255 - 255 * distance(rgb.pixel(x, y)) / farthest;
            out.setPixel(x, y, qRgb(shade, shade, shade));
        }
    return out;
}

// The ink with every run of blank columns wider than `gap` cut down to it. The panel spaces its
// terms so far apart that tesseract takes a lone "=" for ":" between them.
QImage compacted(const QImage &ink, int gap)
{
    // Holds the source columns that survive, in order; the output is built from them once its
    // width is known.
    std::vector<int> kept;
    int blankRun = 0;
    for (int x = 0; x < ink.width(); ++x) {
        bool blank = true;
        for (int y = 0; y < ink.height() && blank; ++y)
            blank = qGray(ink.pixel(x, y)) >= 128;
        // The run restarts at each inked column, so the first `gap` blanks of a run are kept and
        // the rest dropped: with a gap of 4, a run of 10 becomes 4. Blanks at the left and right
        // ends are cut the same way.
        blankRun = blank ? blankRun + 1 : 0;
        if (blankRun <= gap)
            kept.push_back(x);
    }
    QImage out(int(kept.size()), ink.height(), QImage::Format_Grayscale8);
    for (int i = 0; i < int(kept.size()); ++i)
        for (int y = 0; y < ink.height(); ++y)
            out.setPixel(i, y, ink.pixel(kept[std::size_t(i)], y));
    return out;
}

// The smallest rectangle round all pixels darker than mid-grey. Without ink it is a null
// rectangle, which QImage::copy takes to mean the whole image, so callers that crop by it test
// isBlank first.
QRect inkBounds(const QImage &ink)
{
    QRect bounds;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qGray(ink.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Searches the executable path anew at each call; an empty result means not found, which
// missingOcr reports.
QString tesseract()
{
    return QStandardPaths::findExecutable(QStringLiteral("tesseract"));
}

// What tesseract reads in `page` with these options.
QString runTesseract(const QImage &page, const QStringList &options)
{
    // The directory and its page are deleted when this goes out of scope, so it has to outlive the
    // process that reads them.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.png"));
    if (!dir.isValid() || !page.save(file))
        return QStringLiteral("(no file for tesseract)");
    QProcess ocr;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its threads only contend with each other on a busy machine.
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    ocr.setProcessEnvironment(environment);
    // The word "stdout" in place of an output file name makes tesseract write its text to standard
    // output.
    ocr.start(tesseract(), QStringList{file, QStringLiteral("stdout")} + options);
    // The wait also fails when the program could not be started. Failures come back as bracketed
    // text and not as an empty string, so that a caller can tell them from a page where nothing
    // was read, and a failed comparison shows the cause.
    if (!ocr.waitForFinished(60000) || ocr.exitStatus() != QProcess::NormalExit || ocr.exitCode() != 0)
        return QStringLiteral("(tesseract failed: %1)").arg(QString::fromLocal8Bit(ocr.readAllStandardError()));
    return QString::fromUtf8(ocr.readAllStandardOutput());
}

} // namespace

QString missingOcr()
{
    if (tesseract().isEmpty())
        return QStringLiteral("tesseract is not installed (packages tesseract-ocr, tesseract-ocr-eng, tesseract-ocr-ita)");
    QProcess list;
    list.start(tesseract(), {QStringLiteral("--list-langs")});
    list.waitForFinished(30000);
    const QString languages = QString::fromLocal8Bit(list.readAllStandardOutput());
    // Whole lines of the listing are compared, so a longer name such as "ita_old" does not pass
    // for "ita". In the message, one argument fills both places marked %1.
    for (const char *language : {"eng", "ita"})
        if (!languages.split(u'\n').contains(QString::fromLatin1(language)))
            return QStringLiteral("tesseract cannot read %1 (package tesseract-ocr-%1)").arg(QString::fromLatin1(language));
    return {};
}

QRect screenRect(QPointF origin, double scale, int left, int top, int width, int height)
{
    // There are 15 twips to a logical pixel at 96 dots per inch. At a scale of 1.5 a twip is a
    // tenth of a device pixel, so a width of 300 twips becomes 30 pixels.
    const double pixels = scale / 15.0;
    // Position and size are rounded separately, so controls of equal size give crops of equal size
    // wherever they stand.
    const int x = int(std::lround(origin.x() + left * pixels)), y = int(std::lround(origin.y() + top * pixels));
    return QRect(x, y, int(std::lround(width * pixels)), int(std::lround(height * pixels)));
}

QImage inkOf(const QImage &image, int thinLines)
{
    Mask ink = maskOf(image);
    // An opening with a square of one pixel changes nothing, so 0 and 1 both leave the ink as it
    // is.
    if (thinLines > 1)
        ink = opened(ink, thinLines);
    QImage out(image.size(), QImage::Format_Grayscale8);
    out.fill(255);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (ink[y][x])
                out.setPixel(x, y, qRgb(0, 0, 0));
    return out;
}

bool isBlank(const QImage &ink)
{
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qGray(ink.pixel(x, y)) < 128)
                return false;
    return true;
}

QString readLine(const QImage &image, Reading reading, int thinLines, const QString &language)
{
    QImage ink = inkOf(image, thinLines);
    // Has to come before the crop, which needs bounds that exist.
    if (isBlank(ink))
        return {};
    ink = ink.copy(inkBounds(ink));
    if (reading == Reading::Operation)
        ink = compacted(ink, std::max(4, ink.height() / 2));
    // Tesseract reads big type worse than small: lone signs 70 pixels high come out as other
    // signs. The line is brought to the height it reads best, with a margin round it.
    const int height = reading == Reading::Text ? 40 : 32;
    const QImage line = ink.scaledToHeight(height, Qt::SmoothTransformation);
    QImage page(line.width() + 40, line.height() + 40, QImage::Format_Grayscale8);
    page.fill(255);
    for (int y = 0; y < line.height(); ++y)
        for (int x = 0; x < line.width(); ++x)
            page.setPixel(x + 20, y + 20, line.pixel(x, y));
    // Page mode 7 treats the image as a single line of text.
    QStringList arguments{QStringLiteral("--psm"), QStringLiteral("7")};
    switch (reading) {
    case Reading::Text:
        arguments << QStringLiteral("-l") << language;
        break;
    case Reading::Digits:
        arguments << QStringLiteral("-l") << QStringLiteral("eng") << QStringLiteral("-c")
                  << QStringLiteral("tessedit_char_whitelist=0123456789");
        break;
    case Reading::Operation:
        arguments << QStringLiteral("-l") << QStringLiteral("eng") << QStringLiteral("-c")
                  << QStringLiteral("tessedit_char_whitelist=0123456789+-x:=");
        break;
    }
    // Tesseract ends its output with white space; simplified drops it and reduces inner runs to
    // one blank. A failure text from runTesseract passes through here as if it had been read.
    return runTesseract(page, arguments).simplified();
}

QStringList readLines(const QList<QImage> &lines, int lineHeight)
{
    const int margin = 20, spacing = 24;
    QList<QImage> prepared;
    int width = 0, height = margin;
    for (const QImage &line : lines) {
        const QImage grey = shadesOf(line);
        // The crop keeps its full height, so `lineHeight` applies to the crop and not to the
        // glyphs in it. Blanks are shortened first, in the crop's own pixels: 18 high gives a gap
        // of 6.
        const QImage big = compacted(grey, std::max(3, grey.height() / 3))
                               .scaledToHeight(lineHeight, Qt::SmoothTransformation);
        prepared << big;
        width = std::max(width, big.width());
        // The running height holds the top margin and a spacing after each line. Two lines of 36
        // give 20 + 60 + 60 = 140, and the bottom margin makes the page 160.
        height += big.height() + spacing;
    }
    QImage page(width + 2 * margin, height + margin, QImage::Format_Grayscale8);
    page.fill(255);
    int top = margin;
    for (const QImage &line : prepared) {
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x)
                page.setPixel(x + margin, y + top, line.pixel(x, y));
        top += line.height() + spacing;
    }
    // Page mode 6 reads the page as one uniform block of text, which is what lets many lines share
    // one run.
    const QString text = runTesseract(page, {QStringLiteral("--psm"), QStringLiteral("6"), QStringLiteral("-l"),
                                             QStringLiteral("eng"), QStringLiteral("-c"),
                                             QStringLiteral("tessedit_char_whitelist=0123456789+-x:=.()")});
    QStringList read;
    // Empty lines are dropped, so a line that tesseract missed moves the later ones up. An index
    // matches its image only when the counts agree.
    for (const QString &line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            read << line.simplified();
    return read;
}

QString readSmallLine(const QImage &line, int lineHeight, bool blackAndWhite)
{
    const QImage grey = shadesOf(line);
    QImage big = grey.scaledToHeight(lineHeight, Qt::SmoothTransformation);
    // The cut comes after scaling, on the smoothed shades. Its limit of 153 lies above mid-grey,
    // so the softer edges of thin strokes turn black too and the strokes keep some width.
    if (blackAndWhite)
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                big.setPixel(x, y, qGray(big.pixel(x, y)) < 153 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QImage page(big.width() + 40, big.height() + 40, QImage::Format_Grayscale8);
    page.fill(255);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            page.setPixel(x + 20, y + 20, big.pixel(x, y));
    return runTesseract(page, {QStringLiteral("--psm"), QStringLiteral("7"), QStringLiteral("-l"), QStringLiteral("eng"),
                               QStringLiteral("-c"), QStringLiteral("tessedit_char_whitelist=0123456789+-x:=.()")})
        .simplified();
}

namespace {

// The connected pieces of ink (eight neighbours) of at least `smallest` pixels, as their bounds.
std::vector<QRect> pieces(Mask ink, int smallest)
{
    // The mask is taken by value because the search erases it: each pixel found is cleared, so no
    // piece is met twice.
    const int h = int(ink.size()), w = h ? int(ink[0].size()) : 0;
    std::vector<QRect> found;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (!ink[y0][x0])
                continue;
            int size = 0;
            QRect bounds;
            stack.assign(1, {x0, y0});
            ink[y0][x0] = 0;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++size;
                bounds |= QRect(x, y, 1, 1);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < w && ny < h && ink[ny][nx]) {
                            // Cleared when pushed and not when popped, or several neighbours could
                            // push the same pixel and inflate the size.
                            ink[ny][nx] = 0;
                            stack.push_back({nx, ny});
                        }
                    }
            }
            if (size >= smallest)
                found.push_back(bounds);
        }
    return found;
}

} // namespace

int countMarks(const QImage &image, int smallest)
{
    // Marks that touch, even at a corner, count as one.
    return int(pieces(maskOf(image), smallest).size());
}

// Decides by the number of pieces first, then by their proportions, and for a single squarish
// piece by where its ink lies. Whatever fits no rule exactly gives "?" and not the nearest sign.
QString readSign(const QImage &image, int thinLines)
{
    Mask ink = maskOf(image);
    if (thinLines > 1)
        ink = opened(ink, thinLines);
    std::vector<QRect> found = pieces(ink, 12);
    if (found.empty())
        return {};
    // At exactly two to one a piece is both flat and squarish; flat is tested first, so a 20 x 10
    // piece counts as a bar.
    auto flat = [](const QRect &r) { return r.width() >= 2 * r.height(); };
    auto squarish = [](const QRect &r) { return r.width() * 2 >= r.height() && r.height() * 2 >= r.width(); };
    if (found.size() == 2) {
        std::sort(found.begin(), found.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
        const QRect &upper = found[0], &lower = found[1];
        // Stacked pieces share no row, and their centres lie less than half their mean width
        // apart: under 20 pixels for two bars 40 wide.
        const bool stacked = upper.bottom() < lower.top() && std::abs(upper.center().x() - lower.center().x()) * 4 < upper.width() + lower.width();
        if (stacked && flat(upper) && flat(lower))
            return QStringLiteral("=");
        if (stacked && squarish(upper) && squarish(lower))
            return QStringLiteral(":");
        return QStringLiteral("?");
    }
    if (found.size() != 1)
        return QStringLiteral("?");
    const QRect r = found[0];
    if (flat(r))
        return QStringLiteral("-");
    if (!squarish(r))
        return QStringLiteral("?");
    // Upright, the cross fills the middle row from edge to edge and leaves the corners bare;
    // slanted, it fills the corners and only the middle of the middle row.
    int middleRow = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        middleRow += ink[r.center().y()][x];
    auto inked = [&](int x0, int y0) {
        // The squares tested have an eighth of the width as their side, 4 x 4 for a cross 32 wide.
        // A squarish piece is at least half as high as wide, so they stay inside its bounds.
        const int span = std::max(1, r.width() / 8);
        for (int y = y0; y < y0 + span; ++y)
            for (int x = x0; x < x0 + span; ++x)
                if (ink[y][x])
                    return true;
        return false;
    };
    const int span = std::max(1, r.width() / 8);
    const int corners = inked(r.left(), r.top()) + inked(r.right() - span + 1, r.top()) +
                        inked(r.left(), r.bottom() - span + 1) + inked(r.right() - span + 1, r.bottom() - span + 1);
    // An upright cross 40 wide needs 32 inked pixels in its middle row. A solid block fails both
    // tests, having its corners and its middle row inked.
    if (middleRow * 10 >= r.width() * 8 && corners == 0)
        return QStringLiteral("+");
    if (corners == 4 && middleRow * 2 < r.width())
        return QStringLiteral("x");
    return QStringLiteral("?");
}

QString readTerms(const QImage &line)
{
    QImage ink = inkOf(line, 0);
    if (isBlank(ink))
        return {};
    ink = ink.copy(inkBounds(ink));
    const int height = ink.height();
    // Columns with ink, grouped into terms: a gap of a third of the line's height or more is a
    // blank between terms; the gaps between the digits of a number are narrower.
    const int gap = std::max(2, height / 3);
    std::vector<std::pair<int, int>> terms; // first and last column
    int start = -1, blankRun = 0;
    for (int x = 0; x < ink.width(); ++x) {
        bool blank = true;
        for (int y = 0; y < height && blank; ++y)
            blank = qGray(ink.pixel(x, y)) >= 128;
        if (!blank) {
            if (start < 0)
                start = x;
            blankRun = 0;
        } else if (start >= 0 && ++blankRun >= gap) {
            // Steps back over the blanks just counted: with a gap of 3, ink ending at column 9 is
            // closed at column 12, and 12 - 3 gives 9.
            terms.emplace_back(start, x - blankRun);
            start = -1;
        }
    }
    // The crop ends on an inked column, so the last term is still open here and has to be closed
    // by hand.
    if (start >= 0)
        terms.emplace_back(start, ink.width() - 1 - blankRun);
    QStringList read;
    for (const auto &[first, last] : terms) {
        // The term with the whole line's height, so that a sign keeps its place in the line.
        const QImage term = ink.copy(first, 0, last - first + 1, height);
        const QRect bounds = inkBounds(term);
        if (bounds.height() * 4 < height && bounds.width() * 4 < height) {
            read << QStringLiteral(".");
            continue;
        }
        // The white border keeps white the commonest colour, which readSign takes as the
        // background; a dense term cropped tightly could turn that round.
        QImage padded(term.width() + 2 * height, term.height() + height, QImage::Format_Grayscale8);
        padded.fill(255);
        for (int y = 0; y < term.height(); ++y)
            for (int x = 0; x < term.width(); ++x)
                padded.setPixel(x + height, y + height / 2, term.pixel(x, y));
        // Small type's dots are specks that the sign's shapes would not count: told at a size
        // where they are not.
        const QString sign = readSign(padded.scaledToHeight(padded.height() * 4, Qt::SmoothTransformation));
        if (sign.size() == 1 && QStringLiteral("+-x:=").contains(sign)) {
            read << sign;
            continue;
        }
        read << readSmallLine(padded, std::max(48, padded.height() * 48 / std::max(1, height)), false);
    }
    return read.join(u' ');
}

QString withoutBlanks(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

} // namespace support
