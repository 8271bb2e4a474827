// SPDX-License-Identifier: GPL-3.0-or-later
// The program style: Fusion with the overflow arrow it would load from a picture drawn in code.
#include "platform/Style.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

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

    // Loading one picture from a file loads every image plugin and the SVG library with them;
    // the menu bar asks for its overflow arrow as it is made, before its window first shows.
    void menuBarLoadsNoImagePlugins()
    {
        QWidget window;
        window.resize(400, 300);
        auto *bar = new QMenuBar(&window);
        for (int i = 0; i < 12; ++i)
            bar->addMenu(QStringLiteral("MENU %1").arg(i));
        bar->setGeometry(0, 0, 120, 24); // too narrow: the overflow arrow shows
        new QPushButton(QStringLiteral("ESCI"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.grab().toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(loaded(QStringLiteral("/imageformats/")), QStringList());
        QCOMPARE(loaded(QStringLiteral("libQt6Svg")), QStringList());
        // The arrow is drawn: the bar's last pixels hold more than its own colour.
        const QColor barColour = shown.pixelColor(bar->width() - 2, 1);
        bool drawn = false;
        for (int y = 2; y < bar->height() - 2 && !drawn; ++y)
            for (int x = bar->width() - 20; x < bar->width() - 2 && !drawn; ++x)
                drawn = shown.pixelColor(x, y).lightness() < barColour.lightness() - 60;
        QVERIFY(drawn);
    }
};

QTEST_MAIN(StyleTest)
#include "tst_style.moc"
