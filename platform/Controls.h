// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextStyle.h"
#include "Twips.h"

#include <QColor>
#include <QComboBox>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QGroupBox;

namespace platform {

// Small builders for the controls that every window places by name and position.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, Place place);
// A label with a single border (a number's box, a time box).
QLabel *makeBoxedLabel(QWidget *parent, const QString &name, const QString &text, Place place);
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, Place place);
// A frame (box) with an optional caption; children are placed relative to it.
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, Place place,
                     bool border = true);
// Gives a widget the font of a text style, at its window's scale.
void applyTextStyle(QWidget *widget, const TextStyle &style);

// A combo box that builds its list when it is first opened. Qt's own builds the list, with its
// scroll bars and item view, at the first change of font, while the window is still being made;
// made later, the list takes the box's font from its parent all the same.
class ComboBox : public QComboBox
{
public:
    explicit ComboBox(QWidget *parent) : QComboBox(parent) {}

protected:
    void changeEvent(QEvent *event) override;
};

// A filled rounded rectangle, drawn under other controls.
class Shape : public QWidget
{
public:
    Shape(QWidget *parent, const QString &name, Place place, QColor fill, QColor border, int borderPixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_border;
    int m_borderPixels;
};

} // namespace platform
