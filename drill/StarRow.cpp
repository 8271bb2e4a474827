// SPDX-License-Identifier: GPL-3.0-or-later
#include "StarRow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace drill {

// Draws one star per asterisk in the row's own text, each centred over a number of the counter
// label. The counter's text and font give the column centres, and the row's font and height give
// the star's size; both results are cached and worked out again only when those inputs change.
// Painting takes the centres first, then the fitted font, whose computation also sets the ink
// bounds used to place each star. Without a counter there are no columns, so nothing is drawn or
// widened.
StarRow::StarRow(QWidget *parent, const QString &name, QLabel *counter) : QLabel(parent), m_counter(counter)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

std::vector<int> StarRow::columnCentres() const
{
    std::vector<int> centres;
    if (!m_counter)
        return centres;
    const QString counterText = m_counter->text();
    const QFont counterFont = m_counter->font();
    if (!m_measured || counterText != m_measuredText || counterFont != m_measuredFont) {
        m_spans.clear();
        const QFontMetrics metrics(counterFont);
        static const QRegularExpression number(QStringLiteral("\\d+"));
        auto it = number.globalMatch(counterText);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            m_spans.emplace_back(metrics.horizontalAdvance(counterText.left(m.capturedStart())),
                                 metrics.horizontalAdvance(m.captured()));
        }
        m_measured = true;
        m_measuredText = counterText;
        m_measuredFont = counterFont;
    }
    // Recomputed on each call, outside the cache, because either label may move. Both x() values
    // are relative to a parent, so the labels must share one.
    const int offset = m_counter->x() - x() + m_counter->contentsRect().left();
    for (const auto &[start, width] : m_spans)
        centres.push_back(offset + start + width / 2);
    return centres;
}

QFont StarRow::starFont() const
{
    if (m_starMeasured && m_starFont == font() && m_starRoom == height())
        return m_fittedFont;
    // The star's own outline, not the line's height: the 24-point glyph stands well above the
    // row's designed box, and drawn from the top of the line its tip was cut off. It is centred
    // in the box instead, and a star taller than the box is drawn smaller.
    QFont fitted = font();
    // Steps down by half points and stops at the first size that leaves two pixels of the height
    // free. A font sized in pixels reports -1 points, skips the loop and keeps its size.
    for (qreal points = fitted.pointSizeF(); points > 4; points -= 0.5) {
        fitted.setPointSizeF(points);
        QPainterPath star;
        star.addText(0, 0, fitted, QStringLiteral("*"));
        if (star.boundingRect().height() <= height() - 2)
            break;
    }
    QPainterPath star;
    star.addText(0, 0, fitted, QStringLiteral("*"));
    m_starInk = star.boundingRect();
    m_fittedFont = fitted;
    // The cache key is the unfitted font; comparing against the shrunken one would miss after
    // every fit.
    m_starFont = font();
    m_starRoom = height();
    m_starMeasured = true;
    return fitted;
}

void StarRow::reachEveryColumn()
{
    // Called only to bring m_starInk up to date for the width used below.
    starFont();
    const std::vector<int> centres = columnCentres();
    if (centres.empty())
        return;
    constexpr int room = 1;
    const int half = int(std::ceil(m_starInk.width() / 2)) + room;
    const int left = std::max(0, half - centres.front());
    // With ink 11 wide, half is 6 + 1 = 7. In a row 200 wide with centres from 4 to 196, left and
    // right are both 3, so the row becomes 206 wide. Moving x() left by 3 shifts the first centre
    // to 7, so a second call changes nothing.
    const int right = std::max(0, centres.back() + half - width());
    if (left > 0 || right > 0)
        setGeometry(x() - left, y(), width() + left + right, height());
}

void StarRow::paintEvent(QPaintEvent *)
{
    const std::vector<int> centres = columnCentres();
    const int stars = int(text().count(QLatin1Char('*')));
    if (stars == 0)
        return;
    QPainter painter(this);
    painter.setFont(starFont());
    painter.setPen(palette().color(QPalette::WindowText));
    // The ink's top is negative, being above the baseline: height 20, ink 10 high and top -16 give
    // 5 + 16 = 21, so the ink fills 5 to 15.
    const qreal baseline = (height() - m_starInk.height()) / 2 - m_starInk.top();
    for (int n = 0; n < stars && n < int(centres.size()); ++n) {
        const qreal left = centres[std::size_t(n)] - m_starInk.center().x();
        painter.drawText(QPointF(left, baseline), QStringLiteral("*"));
    }
}

} // namespace drill
