#include "CachedText.h"

#include <QCache>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStyleOption>
#include <QTextLayout>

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
    int x64, y64;
    bool operator==(const GlyphKey &o) const
    {
        return glyph == o.glyph && colour == o.colour && x64 == o.x64 && y64 == o.y64 && font == o.font;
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
    static QCache<GlyphKey, GlyphImage> cache(1024 * 1024);
    return cache;
}

const GlyphImage *glyphImage(const QRawFont &font, const QString &fontKey, quint32 glyph,
                             const QColor &colour, int x64, int y64)
{
    const GlyphKey key{fontKey, glyph, colour.rgba(), x64, y64};
    if (const GlyphImage *found = glyphs().object(key))
        return found;
    // The outline Qt would fill, rasterized as Qt would rasterize it at this fraction of a pixel.
    QPainterPath path = font.pathForGlyph(glyph);
    path.translate(x64 / 64.0, y64 / 64.0);
    const QRect bounds = path.boundingRect().toAlignedRect();
    auto *made = new GlyphImage{
        QImage(bounds.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied), bounds.topLeft()};
    made->image.fill(Qt::transparent);
    {
        QPainter painter(&made->image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-bounds.topLeft());
        painter.fillPath(path, colour);
    }
    // An image bigger than the whole cache is not kept (and comes back null).
    glyphs().insert(key, made, made->image.sizeInBytes());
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
        case PdmPhysicalDpiX:
            return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_dpiY;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        default:
            return 1 << 20; // sizes: room for any text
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

// True when Qt would draw this font's glyphs from outlines on the painter's device, which is
// never scaled here (drawsLikeQt).
bool drawnFromOutlines(const QPainter &painter, const QFont &font)
{
    const qreal pixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * painter.device()->logicalDpiY() / 72.0;
    return pixels > largestCachedGlyph;
}

CachedTextLabel::Line layOutLine(const QPaintDevice &device, const QRectF &rect, int flags, const QFont &font,
                                 const QString &text)
{
    CachedTextLabel::Line line;
    if (text.isEmpty() || text.contains(QLatin1Char('\n')))
        return line;
    OriginProbe probe(device);
    {
        QPainter asked(&probe);
        asked.setFont(font);
        asked.drawText(rect, flags, text);
    }
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    laid.setLineWidth(0x01000000);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (probe.items != 1 || runs.size() != 1 || runs.constFirst().positions().isEmpty())
        return line; // several runs of glyphs, or none
    line.run = runs.constFirst();
    line.position = probe.origin - line.run.positions().constFirst();
    line.valid = true;
    return line;
}

void drawLine(QPainter &painter, const CachedTextLabel::Line &line, const QFont &font, const QColor &colour)
{
    if (!drawnFromOutlines(painter, font)) {
        painter.save();
        painter.setPen(colour);
        painter.drawGlyphRun(line.position, line.run);
        painter.restore();
        return;
    }
    const QTransform device = painter.deviceTransform();
    const QRawFont raw = line.run.rawFont();
    const QList<quint32> indexes = line.run.glyphIndexes();
    const QList<QPointF> positions = line.run.positions();
    const QString fontKey = font.key() + QLatin1Char('@') + QString::number(painter.device()->logicalDpiY());
    painter.save();
    painter.resetTransform();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const QPointF at = device.map(line.position + positions.at(i));
        const int x64 = qRound(at.x() * 64), y64 = qRound(at.y() * 64);
        if (const GlyphImage *g = glyphImage(raw, fontKey, indexes.at(i), colour, x64 & 63, y64 & 63)) {
            painter.drawImage(QPoint(x64 >> 6, y64 >> 6) + g->offset, g->image);
        } else { // too big to keep
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(raw.pathForGlyph(indexes.at(i)).translated(x64 / 64.0, y64 / 64.0), colour);
        }
    }
    painter.restore();
}

bool drawsLikeQt(const QPainter &painter, const QFont &font)
{
    // Scaled, Qt places glyphs on the device's pixels its own way: that is left to it.
    return painter.deviceTransform().type() <= QTransform::TxTranslate &&
           !(font.styleStrategy() & QFont::NoAntialias);
}

} // namespace

void CachedTextLabel::paintEvent(QPaintEvent *event)
{
    const Qt::Alignment align = alignment();
    QPainter painter(this);
    // A framed label indents text aligned to an edge; centred or unframed, the text box is the
    // contents rectangle.
    const bool centred = (align & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter &&
                         (align & Qt::AlignVertical_Mask) == Qt::AlignVCenter;
    if (textFormat() != Qt::PlainText || text().isEmpty() || wordWrap() || margin() != 0 ||
        (!centred && frameWidth() > 0) || hasSelectedText() || !drawsLikeQt(painter, font())) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    const QRect box = contentsRect();
    const int flags = int(align) | (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                                         : Qt::TextForceRightToLeft);
    const int dpi = painter.device()->logicalDpiY();
    if (!(m_laid && m_text == text() && m_font == font() && m_box == box && m_flags == flags &&
          m_dpi == dpi)) {
        m_line = layOutLine(*painter.device(), box, flags, font(), text());
        m_laid = true;
        m_text = text();
        m_font = font();
        m_box = box;
        m_flags = flags;
        m_dpi = dpi;
    }
    if (!m_line.valid) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    drawLine(painter, m_line, font(), option.palette.color(foregroundRole()));
}

} // namespace platform
