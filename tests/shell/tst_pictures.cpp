// The pictures drawn in code: the window icon, the desktop icons written from it at build time,
// and the start window's picture in boxes of any shape.
#include "shell/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

namespace {

QImage painted(shell::Family family, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    shell::paintFamilyIcon(painter, family, QRectF(0, 0, side, side));
    return image;
}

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
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

int opaquePixels(const QImage &image, const QRect &where)
{
    int count = 0;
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
    void desktopIconMatchesWindowIcon_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("file");
        QTest::newRow("drill") << int(shell::Family::Drill) << QStringLiteral(SHELL_ICON_DIR "/drill.svg");
        QTest::newRow("worksheet") << int(shell::Family::Worksheet) << QStringLiteral(SHELL_ICON_DIR "/worksheet.svg");
    }
    void desktopIconMatchesWindowIcon()
    {
        QFETCH(int, family);
        QFETCH(QString, file);
        const QImage window = painted(shell::Family(family), 128);
        const QImage desktop = rendered(file, 128);
        QVERIFY2(!desktop.isNull(), qPrintable(file + QStringLiteral(" is no readable SVG")));
        QVERIFY(opaquePixels(window, window.rect()) > 128 * 128 / 3);
        QVERIFY2(difference(window, desktop) < 3.0, qPrintable(QString::number(difference(window, desktop))));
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
        const QRect square((box.width() - side) / 2, (box.height() - side) / 2, side, side);
        QCOMPARE(opaquePixels(image, image.rect()), opaquePixels(image, square));
        QVERIFY(opaquePixels(image, square) > side * side * 9 / 10);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
