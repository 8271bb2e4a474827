// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palettes.h"

#include <QPalette>
#include <QWidget>

namespace platform {

// Recolours a widget by changing the roles concerned in a copy of its palette and setting the copy
// back, so colours set by earlier calls on other roles stay.
void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    // Without this a plain child widget leaves its background unpainted and shows its parent's.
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

} // namespace platform
