// SPDX-License-Identifier: GPL-3.0-or-later
// The program style: Fusion with the overflow arrow it would load from a picture drawn in code,
// and the focus ring of the controls a window asks it for.
#include "platform/Controls.h"
#include "platform/Palettes.h"
#include "platform/Style.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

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

using MakeControl = std::function<QWidget *(QWidget *parent)>;

// The pixels of the band `width` wide along the image's edges that are not `colour`.
int offBand(const QImage &image, int width, const QColor &colour)
{
    int off = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::min({x, y, image.width() - 1 - x, image.height() - 1 - y}) < width &&
                image.pixelColor(x, y) != colour)
                ++off;
    return off;
}

} // namespace

Q_DECLARE_METATYPE(MakeControl)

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

    void focusRingGoesAllRoundOverTheControl_data()
    {
        QTest::addColumn<MakeControl>("make");
        QTest::addColumn<QColor>("ring");
        const QColor navy(0, 0, 128), white(Qt::white);
        QTest::newRow("button on a yellow face") << MakeControl([](QWidget *p) {
            QPushButton *b = platform::makeButton(p, QStringLiteral("b"), QStringLiteral("ESCI"), {0, 0, 1500, 450});
            platform::setButtonFace(b, QColor(255, 255, 0));
            return b;
        }) << navy;
        QTest::newRow("button on a dark face") << MakeControl([](QWidget *p) {
            QPushButton *b = platform::makeButton(p, QStringLiteral("b"), QStringLiteral("ESCI"), {0, 0, 1500, 450});
            platform::setButtonFace(b, QColor(0, 0, 96));
            return b;
        }) << white;
        QTest::newRow("option") << MakeControl([](QWidget *p) {
            auto *o = new QRadioButton(QStringLiteral("12 esercizi"), p);
            o->setGeometry(0, 0, 120, 30);
            return o;
        }) << navy;
        QTest::newRow("closed list") << MakeControl([](QWidget *p) {
            auto *c = new platform::ComboBox(p);
            c->addItem(QStringLiteral("Calcolo del risultato"));
            c->setGeometry(0, 0, 240, 30);
            return c;
        }) << navy;
        QTest::newRow("line edit") << MakeControl([](QWidget *p) {
            auto *e = new QLineEdit(QStringLiteral("7"), p);
            e->setFrame(false);
            e->setAlignment(Qt::AlignCenter);
            e->setGeometry(0, 0, 120, 60);
            return e;
        }) << navy;
        // Its letters cross every edge: the ring is drawn after them.
        QTest::newRow("label whose text runs over its edges") << MakeControl([](QWidget *p) {
            QLabel *l = platform::makeLabel(p, QStringLiteral("l"), QStringLiteral("MMMMMMMMMMMM"), {});
            QFont big = l->font();
            big.setPixelSize(60);
            big.setBold(true);
            l->setFont(big);
            l->setGeometry(0, 0, 100, 30);
            l->setAlignment(Qt::AlignCenter);
            l->setFocusPolicy(Qt::TabFocus);
            return l;
        }) << navy;
    }

    // While the control has the focus its outer two pixels all round are the ring, whatever the
    // control paints there; once the focus leaves, the control paints as before it came.
    void focusRingGoesAllRoundOverTheControl()
    {
        QFETCH(MakeControl, make);
        QFETCH(QColor, ring);
        QWidget window;
        window.resize(400, 200);
        QWidget *control = make(&window);
        platform::ringOnFocus(control);
        auto *other = new QPushButton(QStringLiteral("other"), &window);
        other->setGeometry(0, 120, 100, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::OtherFocusReason);
        const QImage before = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(offBand(before, 2, ring) > 0);

        control->setFocus(Qt::OtherFocusReason);
        QVERIFY(control->hasFocus());
        const QImage focused = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(offBand(focused, 2, ring), 0);
        // Inside the ring the control is its own.
        QVERIFY(offBand(focused, 3, ring) > 0);

        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(control->grab().toImage().convertToFormat(QImage::Format_RGB32), before);
    }

    // A control the window did not ask a ring for (a message box's button) keeps the style's own.
    void noRingWhereNoneWasAsked()
    {
        QWidget window;
        window.resize(200, 100);
        QPushButton *button = platform::makeButton(&window, QStringLiteral("b"), QStringLiteral("OK"), {0, 0, 1500, 450});
        platform::setButtonFace(button, QColor(255, 255, 0));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus(Qt::OtherFocusReason);
        const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int band = 2 * (image.width() + image.height()) * 2 - 16;
        QVERIFY(offBand(image, 2, QColor(0, 0, 128)) > band / 2);
    }
};

QTEST_MAIN(StyleTest)
#include "tst_style.moc"
