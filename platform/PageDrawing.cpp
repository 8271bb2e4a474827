// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageDrawing.h"

#include "Twips.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <utility>

namespace platform {

namespace {

QFont pageFont(const PageText &item)
{
    QFont font = item.family.isEmpty() ? QFont() : QFont(item.family);
    font.setPointSizeF(item.points);
    font.setBold(item.bold);
    return font;
}

} // namespace

void drawPage(QPainter &painter, const QVector<PageText> &page)
{
    const QPaintDevice *device = painter.device();
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    for (const PageText &item : page) {
        painter.setFont(pageFont(item));
        // drawText takes the baseline; the programs give the top of the string.
        const QFontMetricsF metrics(painter.font(), device);
        const QPointF baseline(twipsToDevice(item.x, dpiX), twipsToDevice(item.y, dpiY) + metrics.ascent());
        painter.drawText(baseline, item.text);
    }
}

PainterPrinter::PainterPrinter(QStringList fontNames, QPaintDevice *device)
    : m_fontNames(std::move(fontNames)), m_device(device)
{
    const double defaultPoints = QFont().pointSizeF();
    if (defaultPoints > 0)
        m_state.points = defaultPoints;
}

int PainterPrinter::fontCount()
{
    return int(m_fontNames.size());
}

QString PainterPrinter::fontName(int index)
{
    return m_fontNames.value(index);
}

void PainterPrinter::setFontName(const QString &name)
{
    m_state.family = name;
}

void PainterPrinter::setFontSize(double points)
{
    m_state.points = points;
}

void PainterPrinter::setBold(bool bold)
{
    m_state.bold = bold;
}

void PainterPrinter::setCurrentX(int twips)
{
    m_state.x = twips;
}

void PainterPrinter::setCurrentY(int twips)
{
    m_state.y = twips;
}

void PainterPrinter::print(const QString &text)
{
    PageText item = m_state;
    item.text = text;
    m_page.append(item);
}

void PainterPrinter::endDoc()
{
    if (m_page.isEmpty())
        return;
    QPaintDevice *device = pageDevice();
    QVector<PageText> page;
    page.swap(m_page); // the page is spent whatever happens below
    if (!device)
        return;
    QPainter painter;
    if (!painter.begin(device))
        throw PrinterError("the printer could not begin the page");
    drawPage(painter, page);
    if (!painter.end())
        throw PrinterError("the printer could not finish the page");
    checkPageDone();
}

void PainterPrinter::killDoc()
{
    m_page.clear();
}

QStringList printableFontFamilies()
{
    QStringList names = QFontDatabase::families();
    const QStringList installed = names;
    for (const QString &wanted : {QStringLiteral("Courier"), QStringLiteral("Courier New")}) {
        if (names.contains(wanted))
            continue;
        // fontconfig serves these names with metric-compatible fonts (Nimbus Mono PS, Liberation
        // Mono) that Qt lists under their own names only.
        const QFontInfo resolved{QFont(wanted)};
        if (resolved.fixedPitch() && installed.contains(resolved.family()))
            names.append(wanted);
    }
    return names;
}

void installFontSubstitutes()
{
    // A bitmap sans of the old desktops; its widths are close to Arial's, whose metric twin ships
    // with the programs, and the plain sans of the system comes after it.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}

} // namespace platform
