#pragma once

// The program is five windows driven by the events of their controls. Each window is one unit in
// forms/ (its layout table and its handlers) and a single shared instance in the window set below;
// every window is created with the set and reaches the others through it. Touching a window loads
// it (creating it from its layout and running its Load handler); showing it loads it and makes it
// visible; discarding it destroys it with all its state. The program keeps no state outside the
// windows' controls.
//
// Which handler each control event goes to is the set's Routing, handed to it by app/ (routing.cpp),
// which routes every window as it is created; nothing else reacts to events. The dependencies run
// one way: app/ (start-up and routing) -> forms/ (the windows and this set) -> runtime/.

#include "windowset.h"

namespace forms {

class MainWindow;
class TroubleshootingWindow;
class RetryWindow;
class BrowseWindow;
class SupportWindow;

// Connects each event of a newly created window to its handler.
class Routing
{
public:
    virtual ~Routing() = default;
    virtual void route(MainWindow &window) const = 0;
    virtual void route(TroubleshootingWindow &window) const = 0;
    virtual void route(RetryWindow &window) const = 0;
    virtual void route(BrowseWindow &window) const = 0;
    virtual void route(SupportWindow &window) const = 0;
};

class Windows : public runtime::WindowSet
{
public:
    explicit Windows(const Routing &routing);
    ~Windows() override;

    const Routing &routing() const { return m_routing; }

    // How a help window goes back (no trapping): the main window shown, `leaving` discarded.
    void backToMain(runtime::WindowSlotBase &leaving);

    template <class W> using Window = runtime::WindowSlot<W, Windows>;
    Window<MainWindow> main;
    Window<TroubleshootingWindow> troubleshooting;
    Window<RetryWindow> retry;
    Window<BrowseWindow> browse;
    Window<SupportWindow> support;

private:
    const Routing &m_routing;
};

} // namespace forms
