#include "StarRow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace drill {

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
    const int offset = m_counter->x() - x() + m_counter->contentsRect().left();
    for (const auto &[start, width] : m_spans)
        centres.push_back(offset + start + width / 2);
    return centres;
}

void StarRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const std::vector<int> centres = columnCentres();
    const int stars = int(text().count(QLatin1Char('*')));
    const QFontMetrics metrics(font());
    const int starWidth = metrics.horizontalAdvance(QLatin1Char('*'));
    for (int n = 0; n < stars && n < int(centres.size()); ++n)
        painter.drawText(QRect(centres[std::size_t(n)] - starWidth, 0, 2 * starWidth, height()),
                         Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("*"));
}

} // namespace drill
