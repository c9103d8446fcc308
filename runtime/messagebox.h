#pragma once

#include "fs/status.h"

#include <QString>

namespace runtime {

// The message-box icons the windows use.
enum class MessageIcon
{
    Exclamation,
    Information,
    Critical
};

// A modal message box with one OK button. It returns when the user closes it; timers go on
// ticking meanwhile. Details, where given, are there behind "Show Details...".
Status messageBox(const QString &text, const QString &title, MessageIcon icon, const QString &details = {});

} // namespace runtime
