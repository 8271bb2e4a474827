// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn in code: the window icon, the programs' desktop icons written from the same
// drawings at build time, and the start window's picture in boxes of any shape.
#include "shell/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

namespace {

// A program's icon as the build was asked to write it: PROGRAM:FAMILY:OPERATIONS, comma-separated.
struct IconRow
{
    // Also names the test row and, with ".svg" added, the icon file.
    QString program;
    shell::Family family;
    // One sign for each letter of the operations field, in the same order.
    std::vector<shell::Sign> signs;
};

// Splits the list passed in by the build. An entry such as "x:drill:as" gives the drill family
// with Plus and Minus. A family word other than "drill" counts as worksheet, and a letter other
// than a, s or m becomes Colon. All three fields must be present, since at() does not allow a
// missing one.
std::vector<IconRow> iconRows()
{
    std::vector<IconRow> rows;
    for (const QString &text : QStringLiteral(PROGRAM_ICONS).split(QLatin1Char(','))) {
        const QStringList fields = text.split(QLatin1Char(':'));
        IconRow row{fields.at(0), fields.at(1) == QLatin1String("drill") ? shell::Family::Drill : shell::Family::Worksheet, {}};
        for (QChar letter : fields.at(2))
            row.signs.push_back(letter == u'a'   ? shell::Sign::Plus
                                : letter == u's' ? shell::Sign::Minus
                                : letter == u'm' ? shell::Sign::Times
                                                 : shell::Sign::Colon);
        rows.push_back(row);
    }
    return rows;
}

QImage painted(const IconRow &row, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the tests count and compare alpha, so it has to start
    // out transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    shell::paintProgramIcon(painter, row.family, row.signs, QRectF(0, 0, side, side));
    return image;
}

QImage painted(shell::Family family, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    shell::paintFamilyIcon(painter, family, QRectF(0, 0, side, side));
    return image;
}

// Gives a null image if the file can't be read as SVG, which lets the caller report the file's
// name.
QImage rendered(const QString &svgFile, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

// Mean difference per channel, 0 to 255.
double difference(const QImage &a, const QImage &b)
{
    // Walks the size of a, so b must be at least as large.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Alpha counts like a colour, so a shape missing from one image is noticed even where
            // it is black.
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    // Divides by four channels per pixel: if alpha alone differs by 255 everywhere, the result is
    // 63.75.
    return sum / (4.0 * a.width() * a.height());
}

// Pixels that differ plainly, in any channel.
int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // A pixel counts once however many channels differ, and a difference of exactly 64 is
            // not enough.
            count += std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64
                     || std::abs(qBlue(p) - qBlue(q)) > 64 || std::abs(qAlpha(p) - qAlpha(q)) > 64;
        }
    return count;
}

// Counts every pixel with some alpha, even a faint edge. The rectangle must lie inside the image.
int opaquePixels(const QImage &image, const QRect &where)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // comparison.
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void desktopIconMatchesDrawing_data()
    {
        // The table carries an index because IconRow is not registered as a metatype.
        QTest::addColumn<int>("index");
        const std::vector<IconRow> rows = iconRows();
        QCOMPARE(rows.size(), std::size_t(14));
        for (std::size_t i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(rows[i].program)) << int(i);
    }
    void desktopIconMatchesDrawing()
    {
        QFETCH(int, index);
        const IconRow row = iconRows().at(std::size_t(index));
        const QString file = QStringLiteral(PROGRAM_ICON_DIR "/") + row.program + QStringLiteral(".svg");
        const QImage drawn = painted(row, 128);
        const QImage desktop = rendered(file, 128);
        QVERIFY2(!desktop.isNull(), qPrintable(file + QStringLiteral(" is no readable SVG")));
        // Two empty images would match perfectly, so more than 5461 of the 16384 pixels must be
        // painted.
        QVERIFY(opaquePixels(drawn, drawn.rect()) > 128 * 128 / 3);
        // A small mean is allowed, as the two ways of drawing need not smooth edges identically.
        QVERIFY2(difference(drawn, desktop) < 3.0, qPrintable(QString::number(difference(drawn, desktop))));
    }

    // Each program's icon shows its own operations: no two of the fourteen look alike.
    void programsHaveTheirOwnIcons()
    {
        const std::vector<IconRow> rows = iconRows();
        // Compares each pair once: 14 programs make 91 pairs.
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                // A sign's stroke at 64 pixels covers some twenty of them.
                const int apart = differingPixels(painted(rows[i], 64), painted(rows[j], 64));
                QVERIFY2(apart > 20, qPrintable(rows[i].program + QStringLiteral(" and ") + rows[j].program
                                                 + QStringLiteral(" differ by ") + QString::number(apart)));
            }
    }

    void familiesHaveTheirOwnIcons()
    {
        const QImage drill = painted(shell::Family::Drill, 64), sheet = painted(shell::Family::Worksheet, 64);
        QVERIFY(difference(drill, sheet) > 20);
        const QIcon icon = shell::familyIcon(shell::Family::Drill);
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
    }

    // The picture keeps its shape in a box of another shape: centred, nothing drawn outside the
    // square in the middle.
    void operationsFitAnyBox_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::newRow("square") << QSize(300, 300);
        QTest::newRow("wide") << QSize(400, 200);
        QTest::newRow("tall") << QSize(150, 330);
        QTest::newRow("small") << QSize(30, 30);
    }
    void operationsFitAnyBox()
    {
        QFETCH(QSize, box);
        QImage image(box, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        shell::paintOperations(painter, QRectF(QPointF(0, 0), box));
        painter.end();
        const int side = std::min(box.width(), box.height());
        // The middle square: a 400 by 200 box gives side 200 at (100, 0), and 150 by 330 gives
        // side 150 at (0, 90).
        const QRect square((box.width() - side) / 2, (box.height() - side) / 2, side, side);
        // The square lies within the image, so equal counts mean that no pixel outside it was
        // touched.
        QCOMPARE(opaquePixels(image, image.rect()), opaquePixels(image, square));
        // The picture must also fill its square: in the 30 by 30 box, more than 810 of 900 pixels.
        QVERIFY(opaquePixels(image, square) > side * side * 9 / 10);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
