/*
 * Paints large one-line text from glyph images that are rasterized once and reused. A paint passes
 * from BigTextLabel to drawTextFromGlyphImages, where an OriginProbe records the point at which
 * QPainter would begin the line, a text layout gives the glyph indexes and spacing, and one image
 * per glyph is then drawn at whole device pixels. The images sit in a single cache without a lock,
 * so painting through it must stay on one thread.
 */
#include "BigText.h"

#include <QCache>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>

namespace platform {

namespace {

// Qt's own limit for the glyphs it keeps as images.
constexpr qreal largestCachedGlyph = 64;

// A glyph as rasterized at one fraction of a device pixel: Qt's glyph positions are in 64ths.
struct GlyphKey
{
    QString font;
    quint32 glyph;
    QRgb colour;
    // Both lie in 0 to 63: the caller masks off the whole pixels, so a glyph moved by whole pixels
    // finds the same image.
    int x64, y64;
    bool operator==(const GlyphKey &o) const
    {
        return glyph == o.glyph && colour == o.colour && x64 == o.x64 && y64 == o.y64 &&
               font == o.font;
    }
};

size_t qHash(const GlyphKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.font, k.glyph, k.colour, k.x64, k.y64);
}

struct GlyphImage
{
    QImage image;
    QPoint offset; // of the image's top left from the glyph's whole-pixel origin
};

// Ten digits and a few signs in two or three colours and sizes fill a fraction of this.
QCache<GlyphKey, GlyphImage> &glyphs()
{
    // Costs are image bytes, so this holds 1 MiB; past that the least recently used images are
    // deleted.
    static QCache<GlyphKey, GlyphImage> cache(1024 * 1024);
    return cache;
}

// The cache owns the image returned and a later insert may delete it, so draw it before asking for
// another glyph.
const GlyphImage *glyphImage(const QRawFont &font, const QString &fontKey, quint32 glyph, const QColor &colour, int x64,
                             int y64)
{
    const GlyphKey key{fontKey, glyph, colour.rgba(), x64, y64};
    if (const GlyphImage *found = glyphs().object(key))
        return found;
    // The outline Qt would fill, rasterized as Qt would rasterize it at this fraction of a pixel.
    QPainterPath path = font.pathForGlyph(glyph);
    path.translate(x64 / 64.0, y64 / 64.0);
    const QRect bounds = path.boundingRect().toAlignedRect();
    // A space has an empty outline; the one-pixel minimum keeps its image from being null, which
    // no painter could open.
    auto *made = new GlyphImage{QImage(bounds.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied),
                                bounds.topLeft()};
    made->image.fill(Qt::transparent);
    {
        QPainter painter(&made->image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-bounds.topLeft());
        painter.fillPath(path, colour);
    }
    const qsizetype cost = made->image.sizeInBytes();
    glyphs().insert(key, made, cost);
    return glyphs().object(key);
}

// Where QPainter::drawText puts a line's first glyph: it tells its paint engine, and this
// engine only listens.
class OriginProbe final : public QPaintDevice, public QPaintEngine
{
public:
    explicit OriginProbe(const QPaintDevice &like) : m_dpiX(like.logicalDpiX()), m_dpiY(like.logicalDpiY()) {}

    QPaintEngine *paintEngine() const override { return const_cast<OriginProbe *>(this); }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmPhysicalDpiX: return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return m_dpiY;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 0;
        default: return 1 << 20; // sizes: room for any text
        }
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &at, const QTextItem &) override
    {
        origin = at;
        ++items;
    }
    Type type() const override { return User; }

    QPointF origin;
    int items = 0;

private:
    int m_dpiX, m_dpiY;
};

void drawPlainly(QPainter &painter, const QRectF &rect, int flags, const QFont &font, const QColor &colour,
                 const QString &text)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, flags, text);
    painter.restore();
}

} // namespace

bool drawnFromOutlines(const QPainter &painter, const QFont &font)
{
    const QTransform &t = painter.deviceTransform();
    // The root of the determinant is the linear scale: a 40-pixel font under a twofold zoom has
    // determinant 4, so factor 2 and 80 pixels, over the limit.
    const qreal pixels = QFontInfo(font).pixelSize() * std::sqrt(std::abs(t.determinant()));
    return pixels > largestCachedGlyph;
}

void drawTextFromGlyphImages(QPainter &painter, const QRectF &rect, int flags, const QFont &font, const QColor &colour,
                             const QString &text)
{
    const QTransform device = painter.deviceTransform();
    // Scaled, Qt lays glyphs out on the device's pixels its own way: those are left to it.
    if (device.type() > QTransform::TxTranslate ||
        text.contains(QLatin1Char('\n')) || (font.styleStrategy() & QFont::NoAntialias)) {
        drawPlainly(painter, rect, flags, font, colour, text);
        return;
    }
    OriginProbe probe(*painter.device());
    {
        QPainter asked(&probe);
        asked.setFont(font);
        asked.drawText(rect, flags, text);
    }
    QTextLayout layout(text, font, painter.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // One probed origin and one raw font can place one run only; a character taken from a fallback
    // font, say, starts a second.
    if (probe.items != 1 || runs.size() != 1) { // several runs of glyphs, or none
        drawPlainly(painter, rect, flags, font, colour, text);
        return;
    }

    const QGlyphRun &run = runs.constFirst();
    const QRawFont raw = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // A point size gives different pixel sizes at different resolutions, so the key carries the
    // DPI too.
    const QString fontKey = font.key() + QLatin1Char('@') + QString::number(painter.device()->logicalDpiY());
    painter.save();
    // The saved transform is applied by device.map() below; left on the painter as well, it would
    // move each glyph twice.
    painter.resetTransform();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        // Taking off the first position leaves distances along the line, so the first glyph lands
        // on the probed origin.
        const QPointF at = device.map(probe.origin + positions.at(i) - positions.constFirst());
        // In 64ths, the low six bits are the fraction and the rest the whole pixel: x = 10.3 gives
        // 659, so pixel 10 and fraction 19. Below zero it still holds: -0.25 gives -16, so pixel
        // -1 and fraction 48.
        const int x64 = qRound(at.x() * 64), y64 = qRound(at.y() * 64);
        if (const GlyphImage *g = glyphImage(raw, fontKey, indexes.at(i), colour, x64 & 63, y64 & 63))
            painter.drawImage(QPoint(x64 >> 6, y64 >> 6) + g->offset, g->image);
    }
    painter.restore();
}

void BigTextLabel::paintEvent(QPaintEvent *event)
{
    const Qt::Alignment align = alignment();
    QPainter painter(this);
    if (textFormat() != Qt::PlainText || text().isEmpty() || wordWrap() || margin() != 0 ||
        (align & Qt::AlignHorizontal_Mask) != Qt::AlignHCenter || (align & Qt::AlignVertical_Mask) != Qt::AlignVCenter ||
        !drawnFromOutlines(painter, font())) {
        // QLabel opens its own painter on this widget, and only one may be active at a time.
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    // The option's palette follows the label's state, so a disabled label gets its disabled
    // colour.
    const QColor colour = option.palette.color(foregroundRole());
    const int direction = layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
    drawTextFromGlyphImages(painter, contentsRect(), int(align) | direction, font(), colour, text());
}

} // namespace platform
