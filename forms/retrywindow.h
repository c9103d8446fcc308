#pragma once

#include "failure.h"
#include "window.h"

#include <QSet>

namespace forms {

// "Working... Please Wait!": drives the retry run, the clearing tick of the main window on its own
// timer, passing over every file whose delete is refused. It stays open after the run has ended.
class RetryWindow : public Window
{
    Q_OBJECT
public:
    explicit RetryWindow(Windows &windows);

    static constexpr WindowLook windowLook{"Working... Please Wait!", 3135, 3735, Border::FixedToolWindow};

    // The layout table, one row a control.
    // clang-format off
    Button *const closeButton = place<Button>({"closeButton", 120, 3360, 2895, 255,  1, "Close"});
    Timer *const retryTimer   = place<Timer> ({"retryTimer",    0,    0,    0,   0, -1, nullptr, {.interval = 1}});
    // clang-format on

    void onLoad();
    void onCloseClicked();
    void onTimer();

private:
    void endRun(bool allTried, const runtime::Failure &failure);

    // The entries whose delete was refused during this run: passed over until it ends.
    QSet<QByteArray> m_refused;
};

} // namespace forms
