#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace shell {

namespace {

// Draws in a square of `side` units placed in the middle of the box, whatever its shape.
void useSquare(QPainter &painter, const QRectF &box, double side)
{
    const double scale = std::min(box.width(), box.height()) / side;
    painter.translate(box.center().x() - side * scale / 2, box.center().y() - side * scale / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
}

QPen stroke(const QColor &colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void disc(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

void line(QPainter &painter, const QPen &pen, QPointF from, QPointF to)
{
    painter.setPen(pen);
    painter.drawLine(from, to);
}

} // namespace

void paintOperations(QPainter &painter, const QRectF &box)
{
    painter.save();
    useSquare(painter, box, 300);
    painter.setPen(QPen(QColor(0xc0, 0x80, 0x00), 6));
    painter.setBrush(QColor(0xff, 0xf8, 0xd0));
    painter.drawRoundedRect(QRectF(6, 6, 288, 288), 30, 30);

    disc(painter, {82, 82}, 58, QColor(0xff, 0xd0, 0xd0));
    const QPen plus = stroke(QColor(0xd0, 0x20, 0x20), 16);
    line(painter, plus, {82, 48}, {82, 116});
    line(painter, plus, {48, 82}, {116, 82});

    disc(painter, {218, 82}, 58, QColor(0xd0, 0xe8, 0xff));
    line(painter, stroke(QColor(0x20, 0x50, 0xc0), 16), {184, 82}, {252, 82});

    disc(painter, {82, 218}, 58, QColor(0xd8, 0xf5, 0xd0));
    const QPen times = stroke(QColor(0x20, 0x80, 0x20), 16);
    line(painter, times, {56, 192}, {108, 244});
    line(painter, times, {108, 192}, {56, 244});

    disc(painter, {218, 218}, 58, QColor(0xf0, 0xd8, 0xff));
    disc(painter, {218, 194}, 11, QColor(0x80, 0x30, 0xb0));
    disc(painter, {218, 242}, 11, QColor(0x80, 0x30, 0xb0));
    painter.restore();
}

void paintFamilyIcon(QPainter &painter, Family family, const QRectF &box)
{
    painter.save();
    useSquare(painter, box, 64);
    if (family == Family::Drill) {
        painter.setPen(QPen(QColor(0xc0, 0x80, 0x00), 3));
        painter.setBrush(QColor(0xff, 0xfa, 0xc8));
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        const QPen red = stroke(QColor(0xd0, 0x20, 0x20), 5);
        line(painter, red, {20, 14}, {20, 34});
        line(painter, red, {10, 24}, {30, 24});
        line(painter, red, {38, 20}, {54, 20});
        line(painter, red, {38, 28}, {54, 28});
        painter.setPen(stroke(QColor(0x20, 0x80, 0x20), 5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({{14, 50}, {20, 56}, {34, 40}}));
        // A question mark: the answer still to be found.
        QPainterPath hook(QPointF(40, 44));
        hook.cubicTo(40, 40, 43, 38, 46, 38);
        hook.cubicTo(49, 38, 52, 40, 52, 43);
        hook.cubicTo(52, 47, 46, 47, 46, 51);
        painter.setPen(stroke(QColor(0x20, 0x50, 0xc0), 4));
        painter.drawPath(hook);
        disc(painter, {46, 58}, 2.5, QColor(0x20, 0x50, 0xc0));
    } else {
        const QColor blue(0x20, 0x50, 0xc0);
        QPen edge(blue, 3);
        edge.setJoinStyle(Qt::RoundJoin);
        painter.setPen(edge);
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF({{12, 4}, {42, 4}, {52, 14}, {52, 60}, {12, 60}}));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({{42, 4}, {42, 14}, {52, 14}}));
        const QPen grey = stroke(QColor(0x60, 0x60, 0x60), 3);
        for (double y : {24.0, 34.0, 44.0}) {
            line(painter, grey, {18, y}, {28, y});
            line(painter, grey, {34, y}, {46, y});
        }
        const QPen red = stroke(QColor(0xd0, 0x20, 0x20), 2.5);
        line(painter, red, {31, 21}, {31, 27});
        line(painter, red, {28, 24}, {34, 24});
        line(painter, red, {28, 34}, {34, 34});
        line(painter, red, {29, 42}, {33, 46});
        line(painter, red, {33, 42}, {29, 46});
    }
    painter.restore();
}

QIcon familyIcon(Family family)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintFamilyIcon(painter, family, QRectF(0, 0, side, side));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace shell
