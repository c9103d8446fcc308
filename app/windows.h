#pragma once

// The program is five windows driven by the events of their controls. Each window is one unit in
// forms/ (its layout table and its handlers); each is a single shared instance in the window set
// below, addressed by name from any handler. Touching a window loads it (creating it from its
// layout and running its Load handler); showing it loads it and makes it visible; discarding it
// destroys it with all its state. routing.cpp connects each control event to its handler, and
// nothing else reacts to events. The program keeps no state outside the windows' controls.

#include "windowset.h"

namespace forms {
class MainWindow;
class TroubleshootingWindow;
class RetryWindow;
class BrowseWindow;
class SupportWindow;
} // namespace forms

namespace app {

class Windows : public runtime::WindowSet
{
public:
    Windows();
    ~Windows() override;

    runtime::WindowSlot<forms::MainWindow> main;
    runtime::WindowSlot<forms::TroubleshootingWindow> troubleshooting;
    runtime::WindowSlot<forms::RetryWindow> retry;
    runtime::WindowSlot<forms::BrowseWindow> browse;
    runtime::WindowSlot<forms::SupportWindow> support;
};

// The program's window set: the one made last and still alive.
Windows &windows();

} // namespace app
