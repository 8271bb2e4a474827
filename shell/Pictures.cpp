// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The shorter side sets the scale. A box 200 by 100 with 300 units gives a scale of 1/3 and an
    // origin at (50, 0), leaving 50 free on each side. The move comes before the scaling because
    // it is in the box's own units. The painter stays changed, so callers save and restore it.
    const double scale = std::min(box.width(), box.height()) / side;
    painter.translate(box.center().x() - side * scale / 2, box.center().y() - side * scale / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
}

// Round ends reach half the width past each end point: a line from 48 to 116 with width 16 covers
// 40 to 124.
QPen stroke(const QColor &colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Leaves the painter with no pen and this brush, so whatever is outlined next must set its own.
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

QColor signColour(Sign sign)
{
    switch (sign) {
    case Sign::Plus:
        return QColor(0xd0, 0x20, 0x20);
    case Sign::Minus:
        return QColor(0x20, 0x50, 0xc0);
    case Sign::Times:
        return QColor(0x20, 0x80, 0x20);
    case Sign::Colon:
        // The colon shares the final return, which also gives the function a result for a value
        // outside the enum.
        break;
    }
    return QColor(0x80, 0x30, 0xb0);
}

// A sign in its colour, `half` its half-width and `width` its stroke.
void paintSign(QPainter &painter, Sign sign, QPointF c, double half, double width)
{
    const QPen pen = stroke(signColour(sign), width);
    switch (sign) {
    case Sign::Plus:
        line(painter, pen, {c.x(), c.y() - half}, {c.x(), c.y() + half});
        line(painter, pen, {c.x() - half, c.y()}, {c.x() + half, c.y()});
        break;
    case Sign::Minus:
        line(painter, pen, {c.x() - half, c.y()}, {c.x() + half, c.y()});
        break;
    case Sign::Times: {
        // Diagonal arms are longer than their offsets: with half 10, d is 7.5 and each arm about
        // 10.6 long, close to the plus sign's 10.
        const double d = half * 0.75;
        line(painter, pen, {c.x() - d, c.y() - d}, {c.x() + d, c.y() + d});
        line(painter, pen, {c.x() + d, c.y() - d}, {c.x() - d, c.y() + d});
        break;
    }
    case Sign::Colon:
        // With half 10 and width 5 the dots lie 5.5 above and below the centre, with radius 3.
        disc(painter, {c.x(), c.y() - half * 0.55}, width * 0.6, signColour(sign));
        disc(painter, {c.x(), c.y() + half * 0.55}, width * 0.6, signColour(sign));
        break;
    }
}

} // namespace

void paintOperations(QPainter &painter, const QRectF &box)
{
    // Undoes the scaling, pen and brush at the end, so the caller gets its painter back as it was.
    painter.save();
    useSquare(painter, box, 300);
    painter.setPen(QPen(QColor(0xc0, 0x80, 0x00), 6));
    painter.setBrush(QColor(0xff, 0xf8, 0xd0));
    // The 6-unit pen lies half outside the rectangle, so the frame covers 3 to 297 and stays
    // within the square.
    painter.drawRoundedRect(QRectF(6, 6, 288, 288), 30, 30);

    // Each pale disc comes before its sign, which it would otherwise cover. The centres, 82 and
    // 218, are 68 units either side of the middle.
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

void paintProgramIcon(QPainter &painter, Family family, const std::vector<Sign> &signs, const QRectF &box)
{
    painter.save();
    useSquare(painter, box, 64);
    if (family == Family::Drill) {
        painter.setPen(QPen(QColor(0xc0, 0x80, 0x00), 3));
        painter.setBrush(QColor(0xff, 0xfa, 0xc8));
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        if (signs.size() == 1) {
            // One operation: its sign and the equals sign that asks for the result.
            paintSign(painter, signs.front(), {20, 24}, 10, 5);
            const QPen pen = stroke(signColour(signs.front()), 5);
            line(painter, pen, {38, 20}, {54, 20});
            line(painter, pen, {38, 28}, {54, 28});
        } else {
            // Several: their signs side by side across the top.
            const double step = 52.0 / double(signs.size());
            // The signs share 52 units from x = 6. Two get a step of 26, centres at 19 and 45 and
            // a half-width of 9.88; four get a step of 13, a half-width of 4.94 and the thinner
            // stroke. The 0.38 leaves a gap between neighbours, and the limit of 10 matches the
            // single sign.
            const double half = std::min(10.0, step * 0.38);
            for (std::size_t i = 0; i < signs.size(); ++i)
                paintSign(painter, signs[i], {6 + step * (double(i) + 0.5), 24}, half, half > 7 ? 5 : 4);
        }
        painter.setPen(stroke(QColor(0x20, 0x80, 0x20), 5));
        // drawPath() fills with the current brush, so without this the question mark's hook would
        // be filled in.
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
        // The top right corner is cut from (42, 4) to (52, 14); the polyline below adds the two
        // edges of the fold.
        painter.drawPolygon(QPolygonF({{12, 4}, {42, 4}, {52, 14}, {52, 60}, {12, 60}}));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({{42, 4}, {42, 14}, {52, 14}}));
        // Lines of operations, the program's signs in turn: three lines, or four for two signs
        // or four, so that each sign shows as often as the others.
        const std::size_t rows = signs.size() == 1 || signs.size() == 3 ? 3 : 4;
        // Three lines fall at y = 24, 35 and 46, four at 21, 30.5, 40 and 49.5, so both sets fit
        // between the fold and the bottom edge.
        const double gap = rows > 3 ? 9.5 : 11;
        const QPen grey = stroke(QColor(0x60, 0x60, 0x60), 3);
        for (std::size_t i = 0; i < rows; ++i) {
            const double y = (rows > 3 ? 21 : 24) + gap * double(i);
            line(painter, grey, {18, y}, {25, y});
            line(painter, grey, {37, y}, {46, y});
            // With no signs the lines keep only their grey strokes; the test also prevents a
            // remainder by zero. Two signs alternate over the four lines.
            if (!signs.empty())
                paintSign(painter, signs[i % signs.size()], {31, y}, 3.6, 2.8);
        }
    }
    painter.restore();
}

// The number of signs picks the layout: one gives the drill icon its equals sign, three give the
// sheet three lines.
void paintFamilyIcon(QPainter &painter, Family family, const QRectF &box)
{
    if (family == Family::Drill)
        paintProgramIcon(painter, family, {Sign::Plus}, box);
    else
        paintProgramIcon(painter, family, {Sign::Plus, Sign::Minus, Sign::Times}, box);
}

// Each size is drawn afresh, not scaled from one bitmap, so edges stay sharp. Pixmaps need the
// graphical application to exist first.
QIcon familyIcon(Family family)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        // A new pixmap holds undefined pixels, which would show around the rounded corners and the
        // sheet.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintFamilyIcon(painter, family, QRectF(0, 0, side, side));
        // Painting has to end before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace shell
