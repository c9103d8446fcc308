#pragma once

// The program is five windows driven by the events of their controls, each a single shared
// instance in the window set below: the main window (MainWindow), the two help windows
// (TroubleshootingWindow, SupportWindow), the retry run's window (RetryWindow) and the browse
// window (BrowseWindow). Each is one unit in forms/: its header holds its layout table, each row
// initialising the member that holds its control (window.h), and its source its handlers. Every
// window is created with this set and reaches the others through it. Touching a window loads it
// (creating it from its layout and running its Load handler); showing it loads it and makes it
// visible; discarding it takes it out of the set, and it is destroyed with all its state once no
// handler of it still waits. A window's state is in its controls, but for what a run keeps of
// itself (the retry window's files passed over); outside the windows the program keeps only this
// set's own: the folder given at start-up, and what the desktop is shown of a run.
//
// Which handler each control event goes to is the set's Routing: app/routing.cpp supplies it at
// start-up, and the set routes every window as it creates it; nothing else reacts to events. So
// the dependencies run one way: app/ (start-up, routing) -> forms/ (the windows and this set) ->
// runtime/ (our form runtime over Qt) -> fs/ (the file system, namespace fs) and resources/.

#include "runtime/desktop.h"
#include "runtime/windowset.h"

#include <QByteArray>

#include <utility>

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

    // The folder given at start-up, which the main window's first load puts in its folder box in
    // place of listing the start folder; every later load lists the start folder as before.
    void setStartFolder(const QByteArray &folder) { m_startFolder = folder; }
    QByteArray takeStartFolder() { return std::exchange(m_startFolder, {}); }

    // What the desktop shows of the main window's runs: the task bar entry's progress, and a
    // notification at the end of a long one.
    runtime::RunOnDesktop desktopRun{runtime::sessionDesktop()};

    template <class W> using Window = runtime::WindowSlot<W, Windows>;
    Window<MainWindow> main;
    Window<TroubleshootingWindow> troubleshooting;
    Window<RetryWindow> retry;
    Window<BrowseWindow> browse;
    Window<SupportWindow> support;

private:
    const Routing &m_routing;
    QByteArray m_startFolder;
};

} // namespace forms
