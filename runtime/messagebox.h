#pragma once

#include "status.h"

#include <QString>

namespace runtime {

// The message-box styles the windows use, by their style numbers.
enum class MessageIcon
{
    Exclamation = 0x30,
    Information = 0x40,
    Critical = 0x10
};

// A modal message box with one OK button. It returns when the user closes it; timers go on
// ticking meanwhile.
Status messageBox(const QString &text, const QString &title, MessageIcon icon);

} // namespace runtime
