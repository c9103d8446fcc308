#pragma once

#include "runtime/status.h"

#include <QString>

class QObject;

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

// Deletes `object` once no handler waits, in a message box or for the file system. A handler that
// waits runs the event loop again below its own statements, and a window discarded meanwhile (its
// "Close" pressed by a screen reader while a box is open, say) may be that handler's own window,
// or one it still works on: Qt would delete it as soon as the inner loop runs again, under the
// handler's feet.
void deleteOnceNoHandlerWaits(QObject *object);

} // namespace runtime
