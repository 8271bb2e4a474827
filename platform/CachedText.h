#pragma once

#include <QGlyphRun>
#include <QLabel>

namespace platform {

// A plain-text label that paints faster than a QLabel, pixel for pixel the same:
// - a QLabel lays its text out again at every paint, and shaping is most of a small label's
//   paint: this one keeps its line laid out until the text, font or place changes;
// - Qt draws glyphs over 64 device pixels from their outlines, loading, hinting and
//   rasterizing each outline at every paint (a third of a drill step for the 72-point digits):
//   this one draws them from glyph images kept between paints.
// Text it cannot lay out so (rich, wrapped, several lines or runs, an edge-aligned text in a
// frame, a scaled painter) paints as a QLabel's does.
class CachedTextLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // One line of text laid out as QPainter::drawText lays it out.
    struct Line
    {
        bool valid = false; // one run of glyphs
        QPointF position;   // of the run, in the painter's coordinates
        QGlyphRun run;
    };

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Line m_line;
    bool m_laid = false; // m_line is laid out for the text, font, box, flags and resolution below
    QString m_text;
    QFont m_font;
    QRect m_box;
    int m_flags = 0;
    int m_dpi = 0;
};

} // namespace platform
