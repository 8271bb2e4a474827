#pragma once

#include <QLabel>

class QPainter;

namespace platform {

// Qt draws glyphs over 64 device pixels from their outlines: at every paint each outline is
// loaded and hinted again and rasterized, a third of a drill step's time for its 72-point
// digits. These draw one line of text the way QPainter::drawText(rect, flags, text) does, from
// glyph images kept between paints.

// True when Qt would draw this font's glyphs from outlines on the painter's device.
bool drawnFromOutlines(const QPainter &painter, const QFont &font);

// One line of text within the rectangle, aligned by the flags. Falls back on QPainter::drawText
// for anything but a translated or scaled painter.
void drawTextFromGlyphImages(QPainter &painter, const QRectF &rect, int flags, const QFont &font, const QColor &colour,
                             const QString &text);

// A plain-text label whose big text is drawn from glyph images; any other text paints as a
// QLabel's does.
class BigTextLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace platform
