// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

namespace platform {

void setBackground(QWidget *widget, const QColor &colour);
void setForeground(QWidget *widget, const QColor &colour);
// Face of a push button; buttons in the programs show their face colour.
void setButtonFace(QWidget *button, const QColor &colour);

} // namespace platform
