// Big text drawn from glyph images must look as Qt draws it from outlines.
#include "platform/CachedText.h"
#include "platform/Looks.h"
#include "platform/QtPrinter.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Renders a plain QLabel and a CachedTextLabel with identical settings into images and compares
// them pixel by pixel, so Qt's own drawing serves as the reference. setUp() gives both labels the
// same text, font, alignment, size and colour, rendered() paints one label off screen at a chosen
// pixel ratio, and compare() checks the pair twice. The tests run this over large and small text
// and after changes to a label already painted, and one of them asks for exact equality instead of
// a tolerance.
QImage rendered(QLabel &label, qreal ratio)
{
    // QSize rounds when scaled: 201 by 123 at ratio 1.25 is 251.25 by 153.75, which gives an image
    // of 251 by 154 pixels.
    QImage image(label.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // Must be set before rendering: the painter then works in the label's logical coordinates and
    // scales up to the image's pixels. Without it the label would cover only part of a larger
    // image.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so both pictures need the same starting colour to be
    // comparable.
    image.fill(QColor(192, 255, 192));
    label.render(&image);
    return image;
}

void setUp(QLabel &label, const QString &text, const QFont &font, Qt::Alignment align, bool framed)
{
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
    label.setFont(font);
    label.setAlignment(align);
    // Both sides are odd, so centring a text of even width or height leaves half a pixel to round,
    // and the two labels must round it alike.
    label.resize(201, 123);
    label.setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
    QPalette palette = label.palette();
    // The low byte is red, so the text is pure red with no green in it; compare() relies on that
    // to recognise ink.
    palette.setColor(QPalette::WindowText, platform::bgr(0x000000FF));
    label.setPalette(palette);
    label.ensurePolished(); // as a shown window's labels are
}

// Paints both twice, the second time from what the big one kept, and compares the pictures.
void compare(QLabel &plain, QLabel &big, qreal ratio)
{
    for (int pass = 0; pass < 2; ++pass) {
        const QImage expected = rendered(plain, ratio), actual = rendered(big, ratio);
        // The loops below take their bounds from expected and read actual at the same coordinates,
        // so the sizes must agree first.
        QCOMPARE(actual.size(), expected.size());
        int inked = 0, off = 0, worst = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QColor e = expected.pixelColor(x, y), a = actual.pixelColor(x, y);
                // Text has a green value of 0, so on a light background a pixel below 128 is
                // mostly covered by ink.
                if (e.green() < 128)
                    ++inked;
                // The largest difference in any one channel decides. For (255, 0, 0) against (250,
                // 9, 3) it is 9, which passes; 13 would count as off.
                const int d = std::max(
                    {qAbs(e.red() - a.red()), qAbs(e.green() - a.green()), qAbs(e.blue() - a.blue())});
                // Two roundings where Qt has one, and a glyph at a time where Qt fills the
                // run's outline at once: edges may differ by a few levels, never by more.
                if (d > 12)
                    ++off;
                worst = std::max(worst, d);
            }
        // Two blank pictures would match perfectly, so a minimum of ink is required before the
        // match means anything.
        QVERIFY2(inked > 20, qPrintable(QStringLiteral("only %1 pixels inked").arg(inked)));
        QVERIFY2(off == 0, qPrintable(QStringLiteral("pass %1: %2 pixels differ, by up to %3; %4 inked")
                                          .arg(pass)
                                          .arg(off)
                                          .arg(worst)
                                          .arg(inked)));
    }
}

} // namespace

class CachedTextTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the test functions, so the setup is in place before any of
    // them asks for a font.
    void initTestCase() { platform::installFontSubstitutes(); }

    void drawsWhatQtDraws_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<double>("ratio");
        for (double ratio : {1.0, 1.25, 2.0})
            for (const char *text : {"0", "7", "10", "47", "100", "+", "\u2212", "\u00d7", ":", "="}) {
                // The ratio is part of the name so that each row stays distinct; the loops make 3
                // ratios times 10 texts times 2 styles, 60 rows. The text goes through fromUtf8
                // because the minus and multiplication signs take several bytes.
                const QString name = QStringLiteral("%1 at %2").arg(QString::fromUtf8(text)).arg(ratio);
                QTest::newRow(qPrintable(name + QStringLiteral(", 72 pt framed")))
                    << QString::fromUtf8(text) << 72.0 << true << ratio;
                QTest::newRow(qPrintable(name + QStringLiteral(", 48 pt")))
                    << QString::fromUtf8(text) << 48.0 << false << ratio;
            }
        // Several letters in a row also test the spacing between glyphs, not just their shapes.
        QTest::newRow("a word at 48 pt") << QStringLiteral("ESATTO") << 48.0 << false << 1.0;
        QTest::newRow("a glyph too big to keep") << QStringLiteral("8") << 700.0 << false << 1.0;
        QTest::newRow("a word at 48 pt, twice the pixels")
            << QStringLiteral("Sbagliato") << 48.0 << false << 2.0;
    }
    void drawsWhatQtDraws()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(bool, framed);
        QFETCH(double, ratio);
        const QFont font = platform::pointFont(QStringLiteral("Arial"), points, true);
        QLabel plain;
        platform::CachedTextLabel big;
        setUp(plain, text, font, Qt::AlignCenter, framed);
        setUp(big, text, font, Qt::AlignCenter, framed);
        compare(plain, big, ratio);
    }

    // Small text, whose glyphs Qt keeps itself: drawn from the line laid out once.
    void smallTextDrawsWhatQtDraws_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        // The alignment travels as a plain int and becomes Qt::Alignment again in the test.
        // Combining two flags gives a QFlags value, hence the int() cast in the last row.
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("framed");
        const int leftTop = Qt::AlignLeft | Qt::AlignTop, centre = Qt::AlignCenter;
        QTest::newRow("caption") << QStringLiteral("Risp. esatte") << QStringLiteral("MS Sans Serif") << 12.0
                                 << leftTop << false;
        // The runs of spaces must keep their full width, or the later numbers would shift; setUp()
        // asks for plain text, which does not collapse them.
        QTest::newRow("counter") << QStringLiteral("1    2    3    4    5    6    7    8    9   10")
                                 << QStringLiteral("MS Sans Serif") << 9.75 << leftTop << false;
        QTest::newRow("time") << QStringLiteral("12") << QStringLiteral("Arial") << 14.25 << centre << false;
        QTest::newRow("framed time") << QStringLiteral("7") << QStringLiteral("Arial") << 14.25 << centre
                                     << true;
        QTest::newRow("header") << QStringLiteral(" Operazione con numero massimo da 1 a 10")
                                << QStringLiteral("Times New Roman") << 21.75 << leftTop << false;
        QTest::newRow("right, bottom") << QStringLiteral("Esercizio n.") << QStringLiteral("Arial") << 12.0
                                       << int(Qt::AlignRight | Qt::AlignBottom) << false;
    }
    void smallTextDrawsWhatQtDraws()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(int, align);
        QFETCH(bool, framed);
        const QFont font = platform::pointFont(family, points, true);
        QLabel plain;
        platform::CachedTextLabel big;
        setUp(plain, text, font, Qt::Alignment(align), framed);
        setUp(big, text, font, Qt::Alignment(align), framed);
        compare(plain, big, 1.0);
    }

    // A new text, font or place is laid out again.
    void followsChanges()
    {
        QLabel plain;
        platform::CachedTextLabel big;
        const QFont font = platform::pointFont(QStringLiteral("Arial"), 72, true);
        setUp(plain, QStringLiteral("3"), font, Qt::AlignCenter, true);
        setUp(big, QStringLiteral("3"), font, Qt::AlignCenter, true);
        // This first comparison makes big paint "3", so each later step has an earlier drawing to
        // replace. Text, font and size then change one at a time, each checked before the next, so
        // a failure points to a single kind of change.
        compare(plain, big, 1.0);
        // The cast gives both list entries the same type, which the braced list needs to deduce
        // its element type.
        for (QLabel *l : {&plain, static_cast<QLabel *>(&big)})
            l->setText(QStringLiteral("58"));
        compare(plain, big, 1.0);
        for (QLabel *l : {&plain, static_cast<QLabel *>(&big)})
            l->setFont(platform::pointFont(QStringLiteral("Arial"), 20, true));
        compare(plain, big, 1.0);
        for (QLabel *l : {&plain, static_cast<QLabel *>(&big)})
            l->resize(150, 60);
        compare(plain, big, 1.0);
    }

    // Text Qt keeps as glyph images itself, or aligned otherwise, paints as a QLabel's.
    void otherTextPaintsAsALabel()
    {
        QLabel plain;
        platform::CachedTextLabel big;
        setUp(plain, QStringLiteral("12"), platform::pointFont(QStringLiteral("Arial"), 12, true),
              Qt::AlignCenter, false);
        setUp(big, QStringLiteral("12"), platform::pointFont(QStringLiteral("Arial"), 12, true),
              Qt::AlignCenter, false);
        // Compares whole images for equality, without the tolerance of 12 levels that compare()
        // allows.
        QCOMPARE(rendered(big, 1.0), rendered(plain, 1.0));
        const QFont font = platform::pointFont(QStringLiteral("Arial"), 72, true);
        // The same two labels are reused, so big also has to move from small centred text to large
        // text at the top left.
        setUp(plain, QStringLiteral("12"), font, Qt::AlignLeft | Qt::AlignTop, true);
        setUp(big, QStringLiteral("12"), font, Qt::AlignLeft | Qt::AlignTop, true);
        QCOMPARE(rendered(big, 1.0), rendered(plain, 1.0));
    }
};

QTEST_MAIN(CachedTextTest)
#include "tst_cachedtext.moc"
