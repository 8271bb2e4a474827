// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontChoice.h"

namespace platform {

// Searches the printer's font list for a Courier face, then either selects it or shows a message.
// The empty result of findCourier is what sends chooseCourierFont to the message, leaving the
// printer's font untouched.
std::optional<QString> findCourier(Printer &printer)
{
    const int count = printer.fontCount();
    for (int i = 0; i < count; ++i) {
        const QString name = printer.fontName(i);
        // Exact and case-sensitive: "Courier 10 Pitch" does not match.
        if (name == QLatin1String("Courier") || name == QLatin1String("Courier New"))
            return name;
    }
    return std::nullopt;
}

bool chooseCourierFont(Printer &printer, MessageBoxes &messages, QWidget *parent,
                       const QString &title)
{
    const std::optional<QString> courier = findCourier(printer);
    if (!courier) {
        messages.show(parent, QStringLiteral("Devi installare il font Courier o il font Courier New"), title,
                      platform::MessageButtons::Ok);
        return false;
    }
    printer.setFontName(*courier);
    return true;
}

} // namespace platform
