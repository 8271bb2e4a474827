// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include "ScaledTwips.h"
#include "TextStyle.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

namespace platform {

namespace {

QLabel *setUpLabel(QLabel *label, const QString &name, const QString &text, Place place)
{
    label->setText(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(label, place.left, place.top, place.width, place.height);
    return label;
}

// A label that a window lets the keyboard reach (a line of the worksheet's grid) draws the
// style's focus frame last, over its text, as Qt's buttons draw theirs.
class Label : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
};

// The single border is drawn again as one-pixel strips filled over Qt's frame: stroked as the
// frame is, a side that falls between device pixels at a fractional scale (1.25) could land just
// outside the label and not show.
class BoxedLabel final : public Label
{
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Label::paintEvent(event);
        QPainter painter(this);
        const QColor ink = palette().color(QPalette::WindowText);
        const qreal w = width(), h = height();
        for (const QRectF &side : {QRectF(0, 0, w, 1), QRectF(0, h - 1, w, 1), QRectF(0, 0, 1, h), QRectF(w - 1, 0, 1, h)})
            painter.fillRect(side, ink);
    }
};

} // namespace

QLabel *makeBoxedLabel(QWidget *parent, const QString &name, const QString &text, Place place)
{
    QLabel *label = setUpLabel(new BoxedLabel(parent), name, text, place);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    return label;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, Place place)
{
    return setUpLabel(new Label(parent), name, text, place);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, Place place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    placeTwips(button, place.left, place.top, place.width, place.height);
    return button;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, Place place, bool border)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setFlat(!border);
    if (!border)
        frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; margin: 0; padding: 0; }").arg(name));
    placeTwips(frame, place.left, place.top, place.width, place.height);
    return frame;
}

void applyTextStyle(QWidget *widget, const TextStyle &style)
{
    setPointFont(widget, pointFont(style.family, style.points, style.weight));
}

void ComboBox::changeEvent(QEvent *event)
{
    // Before the first show nothing has asked for the box's size, so there is no size to forget.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished) &&
        !findChild<QAbstractItemView *>()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

Shape::Shape(QWidget *parent, const QString &name, Place place, QColor fill, QColor border, int borderPixels)
    : QWidget(parent), m_fill(fill), m_border(border), m_borderPixels(borderPixels)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(this, place.left, place.top, place.width, place.height);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = m_borderPixels / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal radius = qMin(box.width(), box.height()) / 4.0;
    painter.setBrush(m_fill);
    if (m_borderPixels > 0)
        painter.setPen(QPen(m_border, m_borderPixels));
    else
        painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(box, radius, radius);
}

} // namespace platform
