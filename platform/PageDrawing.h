// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Printer.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;
class QPaintDevice;

namespace platform {

// One string of a page, with the font state in force when it was printed.
struct PageText
{
    QString family;
    double points = 12;
    bool bold = false;
    int x = 0; // twips from the top-left corner of the printable area
    int y = 0;
    QString text;
};

// Draws the strings on a painter whose origin is the top-left corner of the printable area,
// converting twips by the device's own resolution; each string's top-left corner at its position.
void drawPage(QPainter &painter, const QVector<PageText> &page);

// A page on any paint device (a printer, a PDF file, an image). The strings are kept until
// endDoc() and only then drawn, so a page abandoned half-way never reaches the device: nothing
// of it is queued on a printer.
class PainterPrinter : public Printer
{
public:
    explicit PainterPrinter(QStringList fontNames, QPaintDevice *device = nullptr);

    int fontCount() override;
    QString fontName(int index) override;
    void setFontName(const QString &name) override;
    void setFontSize(double points) override;
    void setBold(bool bold) override;
    void setCurrentX(int twips) override;
    void setCurrentY(int twips) override;
    void print(const QString &text) override;
    void endDoc() override;
    void killDoc() override;

    const QVector<PageText> &pendingPage() const { return m_page; }

protected:
    // Where the finished page goes; nullptr drops it without printing (the user declined).
    virtual QPaintDevice *pageDevice() { return m_device; }
    // After the page is drawn: a device that reports failures late says so here.
    virtual void checkPageDone() {}

private:
    QStringList m_fontNames;
    QPaintDevice *m_device;
    PageText m_state;
    QVector<PageText> m_page;
};

// The font families a page can be printed with: the installed families, and "Courier" and
// "Courier New" when the system serves them with an installed fixed-pitch substitute.
QStringList printableFontFamilies();

// Screen fonts the windows name that the system knows by no alias of its own ("MS Sans Serif"),
// mapped to an installed face of the same size class. Call once before the first window.
void installFontSubstitutes();

} // namespace platform
