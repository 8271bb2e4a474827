// SPDX-License-Identifier: GPL-3.0-or-later
// The screen-reading helpers of the end-to-end tests, on labels drawn here with known texts:
// what they read must be what was drawn, and a part of a window that draws nothing must read as
// nothing, or the end-to-end tests could pass over an empty panel.

#include "tests/support/ScreenReading.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using support::Reading;

namespace {

// Checks screen-reading helpers against images whose content is known in advance. A Drawn
// describes one label, rendered() turns it into an image, and each reading test compares the
// helper's result with the text or count that went in. The paired data methods supply the rows;
// readsWhatIsDrawn gets finished images, while the other reading tests draw theirs from the row's
// values. The last test draws nothing and checks only the conversion of coordinates.
struct Drawn
{
    QString text;
    QString family = QStringLiteral("Arial");
    double points = 72;
    bool bold = true;
    QColor ink = QColor(255, 0, 0);
    QColor background = QColor(255, 215, 220);
    bool framed = false;
    QSize size = QSize(760, 130);
    Qt::Alignment alignment = Qt::AlignCenter;
};

// The label is never shown: grab() paints it at the size set just before, and text too large for
// that size is cut off. Each call builds a new label, so no font, colour or frame carries over
// from one image to the next.
QImage rendered(const Drawn &drawn)
{
    QLabel label;
    label.setText(drawn.text);
    QFont font(drawn.family);
    font.setPointSizeF(drawn.points);
    font.setBold(drawn.bold);
    label.setFont(font);
    label.setAlignment(drawn.alignment);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, drawn.ink);
    palette.setColor(QPalette::Window, drawn.background);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    // A plain Box frame is painted in the WindowText colour, so it has the same ink as the text
    // and a reader cannot tell the two apart by colour.
    if (drawn.framed) {
        label.setFrameShape(QFrame::Box);
        label.setLineWidth(1);
    }
    label.resize(drawn.size);
    return label.grab().toImage();
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each method ending in _data
// before the test of the same name, so the two names must keep matching.
class TestScreenReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsWhatIsDrawn_data();
    void readsWhatIsDrawn();
    void readsSigns_data();
    void readsSigns();
    void readsGridLinesTermByTerm_data();
    void readsGridLinesTermByTerm();
    void countsStars_data();
    void countsStars();
    void placesTwipsOnTheScreen();
};

void TestScreenReading::initTestCase()
{
    // A skip in initTestCase skips the whole class, including the tests of stars and twips.
    if (const QString missing = support::missingOcr(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
}

void TestScreenReading::readsWhatIsDrawn_data()
{
    QTest::addColumn<QImage>("image");
    // The enum travels as an int; readsWhatIsDrawn casts it back to Reading.
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("thinLines");
    QTest::addColumn<QString>("expected"); // blanks removed

    const int operation = int(Reading::Operation), digits = int(Reading::Digits), text = int(Reading::Text);
    // One Drawn serves several rows: rendered() returns a finished image, so changing the text
    // afterwards leaves the earlier rows as they were.
    Drawn d;
    d.text = QStringLiteral("27 -      = 8");
    QTest::newRow("an operation with a term missing") << rendered(d) << operation << 3 << QStringLiteral("27-=8");
    d.text = QStringLiteral("10 : 5 = 4");
    QTest::newRow("a division") << rendered(d) << operation << 3 << QStringLiteral("10:5=4");
    d.text = QStringLiteral("6 x 7 =");
    QTest::newRow("a product to find") << rendered(d) << operation << 3 << QStringLiteral("6x7=");
    d.text = QStringLiteral("+ 12 = 40");
    QTest::newRow("the first term to find") << rendered(d) << operation << 3 << QStringLiteral("+12=40");

    Drawn box;
    box.framed = true;
    box.size = QSize(200, 123);
    // The box has no text yet, so the frame is the only ink. The null QString expected here
    // compares equal to an empty one.
    QTest::newRow("an empty framed box reads as nothing") << rendered(box) << operation << 3 << QString();
    QTest::newRow("so does a box read for digits") << rendered(box) << digits << 3 << QString();
    box.text = QStringLiteral("40");
    QTest::newRow("a framed number") << rendered(box) << digits << 3 << QStringLiteral("40");
    // A new QImage holds uninitialised pixels, so it must be filled before use. This one has a
    // single colour and no ink at all.
    QImage blank(300, 80, QImage::Format_RGB32);
    blank.fill(QColor(255, 215, 220));
    QTest::newRow("a blank crop reads as nothing") << blank << text << 0 << QString();

    Drawn verdict;
    // The letters are drawn apart, and the comparison without blanks joins them again into one
    // word.
    verdict.text = QStringLiteral("E s a t t o");
    verdict.points = 48;
    verdict.size = QSize(430, 65);
    QTest::newRow("the verdict") << rendered(verdict) << text << 0 << QStringLiteral("Esatto");
    Drawn header;
    header.text = QStringLiteral("  Operazione con numero massimo da 1 a 30");
    header.family = QStringLiteral("Times New Roman");
    header.points = 21.75;
    header.ink = QColor(128, 64, 0);
    header.background = QColor(250, 200, 110);
    header.size = QSize(797, 37);
    QTest::newRow("the header line") << rendered(header) << text << 0 << QStringLiteral("Operazioneconnumeromassimoda1a30");
}

void TestScreenReading::readsWhatIsDrawn()
{
    QFETCH(QImage, image);
    QFETCH(int, reading);
    QFETCH(int, thinLines);
    QFETCH(QString, expected);
    const QString read = support::readLine(image, Reading(reading), thinLines);
    QCOMPARE(support::withoutBlanks(read), expected);
}

void TestScreenReading::readsSigns_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("framed");
    // Two fonts by five signs give ten rows, named like "+ in Arial".
    for (const QString &family : {QStringLiteral("Arial"), QStringLiteral("Times New Roman")})
        for (const QString &sign : {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"),
                                   QStringLiteral(":"), QStringLiteral("=")})
            QTest::addRow("%s in %s", qPrintable(sign), qPrintable(family)) << family << sign << false;
    QTest::newRow("nothing") << QStringLiteral("Arial") << QString() << false;
    QTest::newRow("nothing in a frame") << QStringLiteral("Arial") << QString() << true;
    QTest::newRow("a digit is no sign") << QStringLiteral("Arial") << QStringLiteral("7") << false;
}

void TestScreenReading::readsSigns()
{
    QFETCH(QString, family);
    QFETCH(QString, sign);
    QFETCH(bool, framed);
    Drawn d;
    d.text = sign;
    d.family = family;
    d.framed = framed;
    d.size = QSize(57, 121); // LblSegno and LblUguale
    // A mark that is not one of the signs must read as "?", not as empty, so that it stays
    // distinct from a label with nothing in it. In the other rows the sign drawn, or the empty
    // text, is itself the expected result.
    QCOMPARE(support::readSign(rendered(d), 3), sign == QStringLiteral("7") ? QStringLiteral("?") : sign);
}

// A worksheet's grid line at scale 2, as the window draws it: Courier New 8.25 points, not bold.
void TestScreenReading::readsGridLinesTermByTerm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The blanks pad the terms as in a column: in a fixed-width font the operator falls on the
    // fourth character and the equals sign on the ninth, in " 2 :  2 =" as in "13 + 10 = .".
    QTest::newRow("a quotient to find") << QStringLiteral(" 2 :  2 =") << QStringLiteral("2:2=");
    QTest::newRow("with its dot") << QStringLiteral("12 :  4 =  .") << QStringLiteral("12:4=.");
    QTest::newRow("the teachers' answer") << QStringLiteral("24 :  6 =  .   (4)") << QStringLiteral("24:6=.(4)");
    QTest::newRow("a term to find") << QStringLiteral(" 7 x  . = 21") << QStringLiteral("7x.=21");
    QTest::newRow("a sum and a difference") << QStringLiteral("13 + 10 = .") << QStringLiteral("13+10=.");
    QTest::newRow("a blank line reads as nothing") << QString() << QString();
}

void TestScreenReading::readsGridLinesTermByTerm()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Drawn line;
    line.text = text;
    line.family = QStringLiteral("Courier New");
    // 8.25 points at scale 2 make 16.5.
    line.points = 16.5;
    line.bold = false;
    line.ink = QColor(0, 0, 0);
    line.background = QColor(192, 255, 255);
    line.size = QSize(286, 30);
    line.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QCOMPARE(support::withoutBlanks(support::readTerms(rendered(line))), expected);
}

void TestScreenReading::countsStars_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("stars");
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("one") << QStringLiteral("*") << 1;
    // Blanks keep the stars apart, so each is a separate mark to count.
    QTest::newRow("four") << QStringLiteral("* * * *") << 4;
    QTest::newRow("ten") << QStringLiteral("* * * * * * * * * *") << 10;
}

void TestScreenReading::countsStars()
{
    QFETCH(QString, row);
    QFETCH(int, stars);
    Drawn d;
    d.text = row;
    d.points = 24;
    d.family = QStringLiteral("Arial");
    d.ink = QColor(0, 0, 128);
    d.size = QSize(233, 17); // the tally row's label, which shows the top of the stars only
    // Aligned to the top, the text loses its lower part to the 17-pixel height; centred, it would
    // show another slice of the stars.
    d.alignment = Qt::AlignLeft | Qt::AlignTop;
    QCOMPARE(support::countMarks(rendered(d)), stars);
}

void TestScreenReading::placesTwipsOnTheScreen()
{
    // Fifteen twips make a pixel, multiplied by the scale: 450 / 15 = 30 and 244 + 30 = 274
    // across, 1260 / 15 = 84 and 243 + 84 = 327 down, with a size of 757 by 219.
    QCOMPARE(support::screenRect(QPointF(244, 243), 1, 450, 1260, 11355, 3285), QRect(274, 327, 757, 219));
    // At scale 2 the offset and size double but the origin does not: 100 + 60 = 160 and 50 + 168 =
    // 218.
    QCOMPARE(support::screenRect(QPointF(100, 50), 2, 450, 1260, 11355, 3285), QRect(160, 218, 1514, 438));
}

// Labels need a QApplication, which this main creates. The moc file is included below because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestScreenReading)
#include "tst_screenreading.moc"
