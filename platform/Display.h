// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace platform {

// Held while the application object is made: should the toolkit find no display to open (no
// graphical session, or one that has gone), the program says so in Italian on its standard
// error and ends with status 1, where Qt would abort with its advice, in English, to reinstall.
// What the toolkit reports meanwhile is passed on once the display is open.
class DisplayNeeded
{
public:
    explicit DisplayNeeded(const QString &program);
    ~DisplayNeeded();
    DisplayNeeded(const DisplayNeeded &) = delete;
    DisplayNeeded &operator=(const DisplayNeeded &) = delete;
};

} // namespace platform
