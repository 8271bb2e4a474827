// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

namespace shell {

// What the start window hands to the working window; written only by the start window.
// Zeros and empty texts until the first range button is pressed.
struct PracticeSettings
{
    int rangeMin = 0;
    int rangeMax = 0;
    int level = 0;     // not stored by the programs that draw from the bounds
    int typeFirst = 0;
    int typeEnd = 0;   // exclusive
    QColor panelColour; // drill programs
    QString rangeCaption; // worksheet programs
    QString modeCaption;
    QString objective;
};

// The drill window's colours for a mode index: window, number panel and answer box, then
// the frames and painted buttons.
struct DrillTheme
{
    QColor background;
    QColor panel;
};
DrillTheme drillTheme(int modeIndex);

} // namespace shell
