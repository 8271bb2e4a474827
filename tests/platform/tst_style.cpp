// The program style: Fusion with the pieces it would load from pictures drawn in code instead.
#include "platform/Looks.h"
#include "platform/Style.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// The shared objects this process has mapped whose path contains the text.
QStringList loaded(const QString &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(part) && !found.contains(path))
            found << path;
    }
    return found;
}

} // namespace

class StyleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(platform::makeProgramStyle()); }

    // Loading one picture from a file loads every image plugin and the SVG library with them.
    void paintingLoadsNoImagePlugins()
    {
        QWidget window;
        window.resize(400, 300);
        auto *bar = new QMenuBar(&window);
        for (int i = 0; i < 12; ++i)
            bar->addMenu(QStringLiteral("MENU %1").arg(i));
        bar->setGeometry(0, 0, 120, 24); // too narrow: the overflow arrow shows
        auto *titled = new QGroupBox(QStringLiteral("VALUTAZIONE"), &window);
        titled->setGeometry(10, 30, 180, 120);
        auto *plain = new QGroupBox(&window);
        plain->setGeometry(200, 30, 180, 120);
        new QPushButton(QStringLiteral("ESCI"), plain);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.grab().isNull());
        QCOMPARE(loaded(QStringLiteral("/imageformats/")), QStringList());
        QCOMPARE(loaded(QStringLiteral("libQt6Svg")), QStringList());
    }

    // The frame drawn in code shows where Fusion's picture put it: an edge darker than the face,
    // one pixel in at the left and top, on the last pixel at the right and bottom.
    void groupBoxFrameShows_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("untitled") << QString();
        QTest::newRow("titled") << QStringLiteral("ELABORAZIONE");
    }
    void groupBoxFrameShows()
    {
        QFETCH(QString, title);
        QGroupBox box(title);
        box.resize(200, 120);
        platform::setBackground(&box, platform::bgr(0x00C0FFC0));
        const QImage image = box.grab().toImage();
        const QColor face = image.pixelColor(100, 100), edge = image.pixelColor(1, 100), outside = image.pixelColor(0, 100);
        QCOMPARE(outside, QColor(192, 255, 192));
        QVERIFY2(edge.lightness() < face.lightness() - 10, qPrintable(edge.name() + QLatin1Char(' ') + face.name()));
        QVERIFY(qAbs(face.green() - 255) <= 3);
        for (const QPoint at : {QPoint(100, 119), QPoint(199, 60)})
            QVERIFY2(image.pixelColor(at).lightness() < face.lightness() - 10, qPrintable(image.pixelColor(at).name()));
    }

    // However the style keeps the frame, a box shows the frame as drawn straight onto it, at
    // every size and screen scale.
    void groupBoxFrameIsTheShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            for (QSize size : {QSize(200, 120), QSize(9, 12), QSize(10, 300), QSize(7, 40)})
                QTest::addRow("%dx%d@%g", size.width(), size.height(), ratio) << size << ratio;
        }
    }
    void groupBoxFrameIsTheShape()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const QColor background(192, 255, 192);
        QGroupBox box;
        box.resize(size);
        platform::setBackground(&box, platform::bgr(0x00C0FFC0));
        const auto blank = [&] {
            QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(background);
            return image;
        };
        QImage shown = blank(), drawn = blank();
        box.render(&shown);
        {
            QPainter painter(&drawn);
            painter.translate(0, 3); // an untitled box's frame starts below Fusion's top margin
            platform::drawGroupBoxShape(&painter, size - QSize(0, 3));
        }
        int worst = 0;
        QPoint where;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = drawn.pixel(x, y);
                const int d = std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
                if (d > worst) {
                    worst = d;
                    where = QPoint(x, y);
                }
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1 levels at %2,%3").arg(worst).arg(where.x()).arg(where.y())));
        QVERIFY(shown.pixelColor(0, shown.height() / 2) == background); // the frame did draw, one pixel in
        QVERIFY(shown.pixelColor(int(1.5 * ratio), shown.height() / 2) != background);
    }
};

QTEST_MAIN(StyleTest)
#include "tst_style.moc"
