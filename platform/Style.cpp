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

// Fusion's group box frame, drawn as its picture shows it: a faint rounded edge over a barely
// darker face, in from the frame's left and top by one pixel, with a fainter line inside it.
void drawGroupBoxShape(QPainter *painter, const QSize &size)
{
    const QRectF edge(1.5, 1.5, size.width() - 2, size.height() - 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(117, 117, 117, 50), 1));
    painter->setBrush(QColor(0, 0, 0, 3));
    painter->drawRoundedRect(edge, 1.5, 1.5);
    painter->setPen(QPen(QColor(0, 0, 0, 7), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(edge.adjusted(1, 1, -1, -1));
}

// Drawn once for each size: a group box repaints under every label in it that changes (a time,
// a star), and rasterizing the whole antialiased frame each time was a seventh of the drill's
// painting. The shape has no colour of the theme in it.
void drawGroupBoxFrame(QPainter *painter, const QRect &frame)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QString key =
        QStringLiteral("platform-groupbox-%1x%2@%3").arg(frame.width()).arg(frame.height()).arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap((QSizeF(frame.size()) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter shape(&pixmap);
        drawGroupBoxShape(&shape, frame.size());
        shape.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(frame.topLeft(), pixmap);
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
