#pragma once

#include "MtRandom.h"
#include "Platform.h"

namespace platform {

class QtClock final : public Clock
{
public:
    double secondsSinceMidnight() const override;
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
    MtRandom m_random;
    QtMessageBoxes m_messages;
    QtBeeper m_beeper;
    QtLauncher m_launcher;
    std::unique_ptr<PrinterProvider> m_printers;
    Platform m_platform;
};

} // namespace platform
