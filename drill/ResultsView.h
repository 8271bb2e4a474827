// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Records.h"

#include <functional>
#include <memory>

class QWidget;

namespace shell {
class Session;
}

namespace drill {

// The results window as the drill window sees it: created on first use, filled from the
// records when it is created, unloaded when it is closed.
class ResultsView
{
public:
    virtual ~ResultsView() = default;
    // Creates and fills the window if it is not loaded, then shows it (non-modal) and raises it.
    virtual void open() = 0;
    // Loads the fonts the window shows, and keeps them, so that opening it does not wait for
    // them: loading a font takes milliseconds the first time.
    virtual void loadFonts() {}
    // The loaded window, or nullptr.
    virtual QWidget *window() const = 0;
};

using ResultsViewFactory = std::function<std::unique_ptr<ResultsView>(shell::Session &, DrillRecords &)>;

} // namespace drill
