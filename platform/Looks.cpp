// SPDX-License-Identifier: GPL-3.0-or-later
#include "Looks.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

// Turns packed colour numbers into QColor and twips into pixels, and applies both, with fonts, to
// widgets. A scale stored on the top-level window links the helpers: those given a widget look it
// up there, while the plain overloads use the screen's resolution alone. It therefore has to be
// set before children are placed or given fonts, as nothing here recomputes them later.
QColor systemColour(unsigned index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: return palette.color(QPalette::Base);        // window background
    case 8: return palette.color(QPalette::WindowText);  // window text
    case 15: return palette.color(QPalette::Button);     // button face
    case 18: return palette.color(QPalette::ButtonText); // button text
    default: return palette.color(QPalette::WindowText);
    }
}

double logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen, 96 dots per inch makes a pixel 15 twips.
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

constexpr char scaleProperty[] = "platformTwipsScale";

} // namespace

QColor bgr(std::uint32_t value)
{
    // The top bit marks a system colour, with its index in the low byte: 0x8000000F gives index
    // 15, the button face.
    if (value & 0x80000000u)
        return systemColour(value & 0xFFu);
    // Red is in the lowest byte, so 0x00FF0000 is pure blue.
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

int twipsToDevice(int twips, int dotsPerInch)
{
    return int(std::lround(twips * double(dotsPerInch) / 1440.0));
}

int twipsToPixels(int twips)
{
    return int(std::lround(twips * logicalDpi() / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is rounded on its own, so edges can be a pixel off: at 96 dots per inch, left 8
    // and width 8 give 1 and 1, though 16 twips also round to 1.
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void setTwipsScale(QWidget *window, double scale)
{
    window->setProperty(scaleProperty, scale);
}

double twipsScale(const QWidget *widget)
{
    if (!widget)
        return 1.0;
    // window() climbs to the top-level ancestor, so a widget needs its parent before it is
    // measured.
    const QVariant scale = widget->window()->property(scaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

int twipsToPixels(const QWidget *context, int twips)
{
    return int(std::lround(twips * logicalDpi() * twipsScale(context) / 1440.0));
}

QRect twipsRect(const QWidget *context, int left, int top, int width, int height)
{
    return QRect(twipsToPixels(context, left), twipsToPixels(context, top), twipsToPixels(context, width),
                 twipsToPixels(context, height));
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(widget, left, top, width, height));
}

void sizeTwips(QWidget *window, int width, int height)
{
    window->resize(twipsToPixels(window, width), twipsToPixels(window, height));
}

void setPointFont(QWidget *widget, QFont font)
{
    const double scale = twipsScale(widget);
    // pointSizeF() is -1 for a font sized in pixels, which is left unscaled.
    if (scale != 1.0 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    widget->setFont(font);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    // A plain child widget does not paint its own background unless this is on.
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setButtonFace(QWidget *button, const QColor &colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

QFont pointFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace platform
