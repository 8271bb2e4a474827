#include "Style.h"

#include <QGroupBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QIcon chevron(bool horizontal, const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5));
    for (int offset : {4, 9}) {
        if (horizontal)
            painter.drawPolyline(QPolygonF{QPointF(offset, 4), QPointF(offset + 3, 8), QPointF(offset, 12)});
        else
            painter.drawPolyline(QPolygonF{QPointF(4, offset), QPointF(8, offset + 3), QPointF(12, offset)});
    }
    return QIcon(pixmap);
}

const QColor frameFace(0, 0, 0, 3);

// Drawn once for each size: a group box repaints under every label in it that changes (a time,
// a star), and rasterizing the whole antialiased frame each time was a seventh of the drill's
// painting. The shape has no colour of the theme in it. At a fractional scale a frame's corner
// falls between device pixels, so the frame is kept for that offset too and copied onto whole
// pixels.
void drawWholeFrame(QPainter *painter, const QRect &frame, const QTransform &toDevice)
{
    const qreal ratio = toDevice.m11();
    const QPointF at = toDevice.map(QPointF(frame.topLeft()));
    const QPointF whole(std::floor(at.x()), std::floor(at.y()));
    const QPointF offset = at - whole;
    const QString key = QStringLiteral("platform-groupbox-%1x%2@%3+%4,%5")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(ratio)
                            .arg(offset.x(), 0, 'f', 3)
                            .arg(offset.y(), 0, 'f', 3);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(int(std::ceil(frame.width() * ratio + offset.x())),
                         int(std::ceil(frame.height() * ratio + offset.y())));
        pixmap.fill(Qt::transparent);
        QPainter shape(&pixmap);
        shape.translate(offset);
        shape.scale(ratio, ratio);
        drawGroupBoxShape(&shape, frame.size());
        shape.end();
        pixmap.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(toDevice.inverted().map(whole), pixmap);
}

// At a whole number of device pixels to the pixel the frame's sides are one pixel repeated and
// its face is one colour, so a small frame cut into nine pieces draws any size: a whole frame
// kept for each size cost the start window a third of a megabyte.
void drawGroupBoxFrame(QPainter *painter, const QRect &frame)
{
    constexpr int corner = 4; // the rounded edge and the line inside it lie this close to a side
    constexpr int side = 2 * corner + 1;
    // The painter's own scale, which a widget rendered elsewhere has rather than its screen's.
    const QTransform &toDevice = painter->deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22() || toDevice.m11() <= 0) {
        painter->save();
        painter->translate(frame.topLeft());
        drawGroupBoxShape(painter, frame.size());
        painter->restore();
        return;
    }
    const qreal ratio = toDevice.m11();
    const QPointF at = toDevice.map(QPointF(frame.topLeft()));
    if (ratio != std::floor(ratio) || at != QPointF(std::floor(at.x()), std::floor(at.y())) || frame.width() < side ||
        frame.height() < side) {
        drawWholeFrame(painter, frame, toDevice);
        return;
    }
    const int scale = int(ratio);
    const QString key = QStringLiteral("platform-groupbox-pieces@%1").arg(scale);
    QPixmap pieces;
    if (!QPixmapCache::find(key, &pieces)) {
        pieces = QPixmap(side * scale, side * scale);
        pieces.setDevicePixelRatio(ratio);
        pieces.fill(Qt::transparent);
        QPainter shape(&pieces);
        drawGroupBoxShape(&shape, QSize(side, side));
        shape.end();
        QPixmapCache::insert(key, pieces);
    }
    const int to[2][4] = {{frame.left(), frame.left() + corner, frame.right() + 1 - corner, frame.right() + 1},
                          {frame.top(), frame.top() + corner, frame.bottom() + 1 - corner, frame.bottom() + 1}};
    constexpr int from[4] = {0, corner, corner + 1, side};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const QRect target(QPoint(to[0][column], to[1][row]), QPoint(to[0][column + 1] - 1, to[1][row + 1] - 1));
            if (column == 1 && row == 1) {
                painter->fillRect(target, frameFace);
                continue;
            }
            const QRect source(from[column] * scale, from[row] * scale, (from[column + 1] - from[column]) * scale,
                               (from[row + 1] - from[row]) * scale);
            painter->drawPixmap(target, pieces, source);
        }
    }
}

} // namespace

// Fusion's group box frame, drawn as its picture shows it: a faint rounded edge over a barely
// darker face, in from the frame's left and top by one pixel, with a fainter line inside it.
void drawGroupBoxShape(QPainter *painter, const QSize &size)
{
    const QRectF edge(1.5, 1.5, size.width() - 2, size.height() - 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(117, 117, 117, 50), 1));
    painter->setBrush(frameFace);
    painter->drawRoundedRect(edge, 1.5, 1.5);
    painter->setPen(QPen(QColor(0, 0, 0, 7), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(edge.adjusted(1, 1, -1, -1));
    painter->restore();
}

namespace {

// A button's face in one colour, the colour its window gives it, inside Fusion's outline: Fusion
// runs a gradient from a much lighter tint down to the colour, which left a yellow face pale and
// a light one white. The closed list of a combo box is drawn through the same panel.
void drawFlatButtonPanel(const QStyleOption *option, QPainter *painter)
{
    const QColor face = option->palette.color(QPalette::Button);
    const bool down = option->state & (QStyle::State_Sunken | QStyle::State_On);
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton) &&
                           (option->state & QStyle::State_Enabled);
    const bool keyboardFocus =
        (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
    // Fusion's outline colours: a darker window colour, or the highlight for the default button.
    const QColor outline = (isDefault || keyboardFocus) ? option->palette.color(QPalette::Highlight).darker(125)
                                                        : option->palette.color(QPalette::Window).darker(140);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(outline, 1));
    painter->setBrush(down ? face.darker(110) : face);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}

class ProgramStyle final : public QProxyStyle
{
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // Fusion draws a group box's frame from a picture, and loading it brings in every image
    // plugin and the SVG library at the first paint; drawn here, nothing is loaded.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand) {
            drawFlatButtonPanel(option, painter);
            return;
        }
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (element != PE_FrameGroupBox || !frame || (frame->features & QStyleOptionFrame::Flat)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        constexpr int groupBoxTopMargin = 3; // Fusion's
        int top = groupBoxTopMargin;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
        drawGroupBoxFrame(painter, option->rect.adjusted(0, top, 0, 0));
    }

    // Fusion opens a combo box's list as a menu, in the menu's grey whatever the box's colour;
    // as a list it drops down under the box in the box's own colours.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return chevron(which == SP_ToolBarHorizontalExtensionButton,
                           option ? option->palette.color(QPalette::ButtonText) : QColor(Qt::black));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QStyle *makeProgramStyle()
{
    return new ProgramStyle;
}

} // namespace platform
