#pragma once

#include <QString>

namespace platform {

// Starts another program by its bare file name, found by the system's usual search,
// without a shell in between, and returns at once.
class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual bool start(const QString &program) = 0;
};

} // namespace platform
