#pragma once

#include "forms/window.h"
#include "runtime/failure.h"

#include <QHash>

namespace forms {

// "Working... Please Wait!": drives the retry run, the clearing tick of the main window on its own
// timer, passing over every file whose delete is refused. It stays open after the run has ended.
class RetryWindow : public Window
{
    Q_OBJECT
public:
    explicit RetryWindow(Windows &windows);

    static constexpr WindowLook windowLook{QT_TR_NOOP("Working... Please Wait!"), 3135, 3735, Border::FixedToolWindow,
                                           WindowRole::Dialog};

    // The layout table, one row a control.
    // clang-format off
    Button *const closeButton = place<Button>({"closeButton", 120, 3360, 2895, 255,  1, QT_TR_NOOP("Close")});
    Timer *const retryTimer   = place<Timer> ({"retryTimer",    0,    0,    0,   0, -1, nullptr, {.interval = 1}});
    // clang-format on

    void onLoad();
    void onCloseClicked();
    void onTimer();

private:
    void endRun(bool allTried, const runtime::Failure &failure);
    // What the run left behind: how many files went, and each entry left with its reason.
    QString details() const;

    // The entries whose delete was refused during this run, with why: passed over until it ends.
    QHash<QByteArray, runtime::Failure> m_refused;
    int m_removed = 0;
};

} // namespace forms
