// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FastRandom.h"
#include "Platform.h"

namespace platform {

// Local time of day. The zone's offset is asked of the system once per quarter of an hour
// (every zone changes its offset on a quarter hour), not at every reading: asking costs a
// look at the zone file each time, and a sheet reads the clock hundreds of times.
class QtClock final : public Clock
{
public:
    double secondsSinceMidnight() const override;
    double steadySeconds() const override;

private:
    mutable double m_offset = 0;
    mutable double m_offsetFrom = 1;  // UTC seconds; an empty interval until the first reading
    mutable double m_offsetUntil = 0;
};

class QtMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer show(QWidget *parent, const QString &text, const QString &title, MessageButtons buttons,
                       MessageIcon icon) override;
};

class QtBeeper final : public Beeper
{
public:
    void beep() override;
};

class QtLauncher final : public Launcher
{
public:
    bool start(const QString &program) override;
};

// The machine's own implementations, owned in one place by the program's main.
class QtPlatform
{
public:
    explicit QtPlatform(std::unique_ptr<PrinterProvider> printers);
    Platform &platform() { return m_platform; }

private:
    QtClock m_clock;
    FastRandom m_random;
    QtMessageBoxes m_messages;
    QtBeeper m_beeper;
    QtLauncher m_launcher;
    std::unique_ptr<PrinterProvider> m_printers;
    Platform m_platform;
};

} // namespace platform
