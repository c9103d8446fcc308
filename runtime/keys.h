#pragma once

class QKeyEvent;

namespace runtime {

// The keys every window takes, whatever control has the focus: F1 opens the first help window,
// Ctrl+W closes the window as its close box does, Ctrl+Q ends the program as the main window's
// close box does. A key held down acts once: its repeats would close the next window too.
enum class WindowKey
{
    None,
    Help,
    Close,
    Quit,
};
WindowKey windowKeyOf(const QKeyEvent *event);

} // namespace runtime
