// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace shell {

class Session;

// The program's working window (the drill window or the worksheet window) as the start
// window sees it. The window is created on first use and unloaded when it is closed.
class WorkingWindow
{
public:
    virtual ~WorkingWindow() = default;
    // The mode step's share in the working window: in the drill programs the instruction line
    // and the theme of the chosen mode. Runs before open().
    virtual void applyMode(int modeIndex) = 0;
    // Creates the window if it is not loaded and shows it, which makes it active.
    virtual void open() = 0;
    // The loaded window, or nullptr.
    virtual QWidget *window() const = 0;
};

using WorkingWindowFactory = std::function<std::unique_ptr<WorkingWindow>(Session &)>;

} // namespace shell
