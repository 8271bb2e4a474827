#pragma once

#include "platform/MessageBoxes.h"
#include "platform/Printer.h"

#include <QString>

#include <optional>

class QWidget;

namespace results {

// The first of the printer's fonts named exactly "Courier" or "Courier New", in index order.
std::optional<QString> findCourier(platform::Printer &printer);

// The font choice that starts every printout: sets the Courier font found and returns true,
// or tells the user to install one and returns false, with nothing printed.
bool chooseCourierFont(platform::Printer &printer, platform::MessageBoxes &messages, QWidget *parent,
                       const QString &title);

} // namespace results
