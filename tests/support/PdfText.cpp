// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfText.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>

namespace support {

namespace {

// Turns a PDF into words, styled runs and font metrics with poppler's command-line tools, and
// checks where text landed on the page. readPdfText makes one pass with pdftotext, pdftohtml and a
// scan of the raw bytes, and a second one on a rewritten copy when words came out but no font
// descriptors. The steps fill one PdfText, whose error field keeps later readers from running. The
// checks need only that result: baselineOf turns a word's box into a baseline through the
// descriptors, and checkStringAt compares it with the expected place.
QByteArray runTool(const QString &program, const QStringList &arguments, QString &error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return process.readAllStandardOutput();
}

// The page count goes up before the words of that page arrive, so a word's page is simply the
// count so far, starting at 1.
void readWords(const QByteArray &xhtml, PdfText &out)
{
    QXmlStreamReader xml(xhtml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++out.pages;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            PdfWord word;
            word.page = out.pages;
            const double x0 = a.value("xMin").toDouble(), y0 = a.value("yMin").toDouble();
            word.box = QRectF(QPointF(x0, y0), QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
            // The attributes had to be taken first, because this call moves the reader on to the
            // word's end tag.
            word.text = xml.readElementText();
            out.words.append(word);
        }
    }
    // atEnd is also true after a parse error, so broken output ends the loop early and is told
    // apart from complete output only here.
    if (xml.hasError())
        out.error = QStringLiteral("pdftotext output: ") + xml.errorString();
}

void readRuns(const QByteArray &xmlText, PdfText &out)
{
    struct RunFont { double size; QString family; };
    // Runs name their font by id alone, so each fontspec has to come before the text that uses it.
    // The table is kept across pages; an unknown id yields size 0 and no family.
    QHash<QString, RunFont> fonts;
    QXmlStreamReader xml(xmlText);
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("fontspec")) {
            fonts.insert(a.value("id").toString(), {a.value("size").toDouble(), a.value("family").toString()});
        } else if (xml.name() == QLatin1String("text")) {
            PdfRun run;
            run.page = page;
            const RunFont font = fonts.value(a.value("font").toString());
            run.size = font.size;
            run.family = font.family;
            // pdftohtml marks bold faces with <b>; the text is the element's whole content.
            QString text;
            // Child tags are walked by hand, since readElementText by default treats a child
            // element as an error. "A <b>B</b>" becomes "A B", with bold set for the whole run.
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("text"))) {
                // Truncated output has no end tag to stop at; without this test the loop would not
                // end.
                if (xml.atEnd())
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("b"))
                    run.bold = true;
                if (xml.isCharacters())
                    text += xml.text();
            }
            run.text = text;
            out.runs.append(run);
        }
    }
}

// The font descriptors, read from the file itself: poppler's tools do not print them.
void readFontMetrics(const QString &file, PdfText &out)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("cannot read ") + file;
        return;
    }
    // Latin-1 turns each byte into one character, so the binary streams in the file cannot upset
    // the decoding.
    const QString text = QString::fromLatin1(pdf.readAll());
    // The captured body runs from the type entry to the first '>', which must begin the closing
    // '>>', so the entries read from it are those that follow /Type.
    static const QRegularExpression descriptor(QStringLiteral("/Type\\s*/FontDescriptor([^>]*)>>"));
    static const QRegularExpression name(QStringLiteral("/FontName\\s*/([^\\s/]+)"));
    static const QRegularExpression ascent(QStringLiteral("/Ascent\\s+(-?[0-9.]+)"));
    static const QRegularExpression descent(QStringLiteral("/Descent\\s+(-?[0-9.]+)"));
    auto it = descriptor.globalMatch(text);
    while (it.hasNext()) {
        const QString body = it.next().captured(1);
        const auto a = ascent.match(body), d = descent.match(body);
        if (a.hasMatch() && d.hasMatch())
            out.fonts.append({name.match(body).captured(1), a.captured(1).toDouble(), d.captured(1).toDouble()});
    }
}

} // namespace

// pdftocairo counts too, although only the second pass of readPdfText runs it: whether a PDF needs
// that pass shows only once it has been read.
bool havePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftohtml")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftocairo")).isEmpty();
}

namespace {

PdfText readAsIs(const QString &file)
{
    PdfText out;
    const QByteArray words = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")},
                                     out.error);
    if (!out.error.isEmpty())
        return out;
    readWords(words, out);
    const QByteArray runs = runTool(QStringLiteral("pdftohtml"),
                                    {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                     QStringLiteral("-q"), file},
                                    out.error);
    // The error tested here may also come from readWords, as runTool sets the text on failure but
    // does not clear it on success.
    if (out.error.isEmpty())
        readRuns(runs, out);
    if (out.error.isEmpty())
        readFontMetrics(file, out);
    return out;
}

} // namespace

// After a second pass the whole result comes from the copy, words and runs included, so boxes and
// metrics belong to the same file. A PDF without words returns early, having no boxes to convert.
PdfText readPdfText(const QString &file)
{
    PdfText out = readAsIs(file);
    if (!out.error.isEmpty() || !out.fonts.isEmpty() || out.words.isEmpty())
        return out;
    // Font descriptors packed into compressed object streams (as CUPS's own PDF filters write
    // them) cannot be read as text: cairo writes the same page back with plain ones.
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    QString error;
    runTool(QStringLiteral("pdftocairo"), {QStringLiteral("-pdf"), file, plain}, error);
    if (!error.isEmpty()) {
        out.error = error;
        return out;
    }
    return readAsIs(plain);
}

// Words 60 points wide with 10 characters and 30.1 wide with 5 have advances 6 and 6.02, which lie
// within 0.05, so 6.01 comes back. An empty list leaves high at -1 and gives -1.
double commonAdvance(const QList<PdfWord> &words, double tolerance)
{
    double low = 1e9, high = -1;
    for (const PdfWord &word : words) {
        const double advance = word.box.width() / word.text.size();
        low = std::min(low, advance);
        high = std::max(high, advance);
    }
    if (high < 0 || high - low > tolerance)
        return -1;
    return (low + high) / 2;
}

// Ascent 900 and descent -300 at 10 points make a box 12 high. A word within 0.2 of that height
// has its baseline 9 points below its top. The first font that fits decides.
double baselineOf(const QList<PdfFontMetrics> &fonts, const PdfWord &word, double points)
{
    for (const PdfFontMetrics &font : fonts) {
        const double height = (font.ascent - font.descent) / 1000.0 * points;
        if (std::abs(height - word.box.height()) < 0.02 * points)
            return word.box.top() + font.ascent / 1000.0 * points;
    }
    return std::nan("");
}

// Blanks count as advances but are not looked for: with left 100 and advance 6, the "cd" of "ab
// cd" has index 4 and is expected at 124. A text of blanks alone passes.
QString checkStringAt(const PdfText &pdf, const QList<PdfWord> &words, const QString &text, double left,
                      double baseline, double points, double advance)
{
    static const QRegularExpression nonBlank(QStringLiteral("\\S+"));
    auto it = nonBlank.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const double x = left + match.capturedStart() * advance;
        bool found = false;
        QString near;
        for (const PdfWord &word : words) {
            if (word.text != match.captured())
                continue;
            const double base = baselineOf(pdf.fonts, word, points);
            // baselineOf gives NaN for a word of another size, which makes this comparison false,
            // so such a word is not accepted.
            if (std::abs(word.box.left() - x) <= 0.5 && std::abs(base - baseline) <= 1.0) {
                found = true;
                break;
            }
            near += QStringLiteral(" (%1, baseline %2)").arg(word.box.left()).arg(base);
        }
        if (!found)
            return QStringLiteral("\"%1\" of \"%2\" not at (%3, baseline %4) in %5 points; found at:%6")
                .arg(match.captured(), text)
                .arg(x)
                .arg(baseline)
                .arg(points)
                .arg(near.isEmpty() ? QStringLiteral(" nowhere") : near);
    }
    return {};
}

} // namespace support
