// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MessageBoxes.h"
#include "Printer.h"

#include <QString>

#include <optional>

class QWidget;

namespace platform {

// The printer conventions that every printout shares.

// The first of the printer's fonts named exactly "Courier" or "Courier New", in index order.
std::optional<QString> findCourier(Printer &printer);

// The font choice that starts every printout: sets the Courier font found and returns true,
// or tells the user to install one and returns false, with nothing printed.
bool chooseCourierFont(Printer &printer, MessageBoxes &messages, QWidget *parent,
                       const QString &title);

} // namespace platform
