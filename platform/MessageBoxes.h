// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Information };
enum class MessageAnswer { Ok, Yes, No };

// Modal message boxes. A "\r" in the text is a line break, as the programs write them. A Yes/No
// box is answered only by its two buttons: Escape and the close box leave it open.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(QWidget *parent, const QString &text, const QString &title,
                               MessageButtons buttons, MessageIcon icon = MessageIcon::None) = 0;
};

} // namespace platform
