#include "Style.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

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

class ProgramStyle final : public QProxyStyle
{
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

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
