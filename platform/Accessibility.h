// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <vector>

class QWidget;

namespace platform {

// What a screen reader says for one control of a window, found by its objectName. A row whose
// control a program does not have is passed over, so one table serves a family of windows.
struct AccessibleText
{
    QString objectName;
    // Empty: the control's own caption or text, as spokenText() says it.
    QString name;
    // What the control is for. "{Name}" stands for what control Name shows at the moment the
    // control gets the focus (a container says its visible children from left to right). The
    // description is cut into sentences at "|"; a sentence whose controls all show nothing is
    // left out.
    QString description;
};

// Gives the controls of a built window their names and descriptions from the table; every
// label reads what it shows as spokenText() says it, so a screen reader hears each change of
// a label as a name change; every control that takes the keyboard focus, and every label,
// shows the program style's focus ring while it has the focus (ringOnFocus).
void makeAccessible(QWidget *window, const std::vector<AccessibleText> &table);

// A container read as a group of the controls inside it, under the name the window's table
// gives it.
void readAsGroup(QWidget *container);

// Has the screen reader say what a step in the window of the given control did.
void announce(QWidget *near, const QString &message);

// How a text shown on screen is said: letter-spaced words ("E s a t t o") joined, runs of blanks
// made one, a lone operator sign said as its word, a row of stars said as its count.
QString spokenText(const QString &shown);

} // namespace platform
