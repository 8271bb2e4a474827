// SPDX-License-Identifier: GPL-3.0-or-later
#include "Style.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>
#include <utility>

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

// A captioned frame's border at the middle of its caption, as an etched line with a gap where the
// caption stands. Fusion draws its border a line below the caption, where the frame's first
// controls begin, and it ran through their tops ("Risp. esatte").
void drawCaptionedFrame(const QRect &frame, const QRect &caption, QPainter *painter)
{
    const qreal top = caption.center().y();
    const QRectF outer(frame.left(), top, frame.width() - 1, frame.bottom() - top);
    painter->save();
    QRegion outside(frame);
    outside -= caption.adjusted(-2, 0, 2, 0);
    painter->setClipRegion(outside, Qt::IntersectClip);
    const QColor shade(0, 0, 0, 70), light(255, 255, 255, 150);
    for (const auto &[colour, at] : {std::pair{shade, outer}, std::pair{light, outer.translated(1, 1)}}) {
        const qreal w = at.width(), h = at.height();
        for (const QRectF &side : {QRectF(at.left(), at.top(), w, 1), QRectF(at.left(), at.bottom() - 1, w, 1),
                                   QRectF(at.left(), at.top(), 1, h), QRectF(at.right() - 1, at.top(), 1, h)})
            painter->fillRect(side, colour);
    }
    painter->restore();
}

constexpr int captionIndent = 6;

const char *const ringMark = "platform_focusRing";

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor faceOf(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w))
        return w->palette().color(QPalette::Base);
    if (qobject_cast<const QAbstractButton *>(w) && !w->inherits("QRadioButton") && !w->inherits("QCheckBox"))
        return w->palette().color(QPalette::Button);
    return w->palette().color(QPalette::Window);
}

// Whether the element is the last one the widget's class paints from the style, so that the
// ring goes over the control's own painting. A line edit asks for nothing after its panel, where
// it gets the ring (its text, centred, stays well inside); a label draws the focus frame itself.
bool paintsLast(const QWidget *w, QStyle::ControlElement element)
{
    switch (element) {
    case QStyle::CE_PushButton:
    case QStyle::CE_RadioButton:
    case QStyle::CE_CheckBox:
        return qobject_cast<const QAbstractButton *>(w);
    case QStyle::CE_ComboBoxLabel:
        return qobject_cast<const QComboBox *>(w);
    default:
        return false;
    }
}

// Navy on the light faces the programs use, white on a dark one: either way well over the 3 to 1
// contrast a focus indicator needs.
QColor focusRingColour(const QColor &face)
{
    return luminance(face) > 0.18 ? QColor(0, 0, 128) : QColor(Qt::white);
}

bool ringed(const QWidget *w)
{
    return w && w->hasFocus() && w->property(ringMark).toBool();
}

// Two pixels all round, as four filled bands: a wide pen would go through the stroker at every
// key typed in a focused box.
void drawFocusRing(const QWidget *w, QPainter *painter)
{
    const QColor colour = focusRingColour(faceOf(w));
    constexpr int width = 2;
    const int x = w->width(), y = w->height();
    painter->fillRect(0, 0, x, width, colour);
    painter->fillRect(0, y - width, x, width, colour);
    painter->fillRect(0, width, width, y - 2 * width, colour);
    painter->fillRect(x - width, width, width, y - 2 * width, colour);
}

class ProgramStyle final : public QProxyStyle
{
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand) {
            drawFlatButtonPanel(option, painter);
            return;
        }
        if (element == PE_FrameFocusRect && qobject_cast<const QLabel *>(widget)) {
            if (ringed(widget))
                drawFocusRing(widget, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit && qobject_cast<const QLineEdit *>(widget) && ringed(widget))
            drawFocusRing(widget, painter);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control == CC_GroupBox && box && !box->text.isEmpty() && (box->subControls & SC_GroupBoxFrame) &&
            !(box->features & QStyleOptionFrame::Flat)) {
            drawCaptionedFrame(box->rect, subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget), painter);
            QStyleOptionGroupBox rest(*box);
            rest.subControls &= ~SC_GroupBoxFrame;
            QProxyStyle::drawComplexControl(control, &rest, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // A frame's caption stands in from its left edge, so that the border runs on either side.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control == CC_GroupBox && sub == SC_GroupBoxLabel && box && !(box->features & QStyleOptionFrame::Flat) &&
            r.left() <= box->rect.left() + 1 && r.right() + captionIndent < box->rect.right())
            r.translate(captionIndent, 0);
        return r;
    }

    // Fusion marks a menu bar's item only while its menu is open: after Alt, or with the arrow
    // keys along a closed bar, nothing showed where the keyboard was. The bar has the focus only
    // then (a pointer passing over it does not take it), and the item is drawn as an open one.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken) &&
            widget && widget->hasFocus()) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                QStyleOptionMenuItem marked = *item;
                marked.state |= State_Sunken;
                QProxyStyle::drawControl(element, &marked, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (ringed(widget) && paintsLast(widget, element))
            drawFocusRing(widget, painter);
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

void ringOnFocus(QWidget *control)
{
    control->setProperty(ringMark, true);
}

} // namespace platform
