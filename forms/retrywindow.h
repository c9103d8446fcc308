#pragma once

#include "controls.h"
#include "failure.h"
#include "form.h"

#include <QSet>

namespace forms {

class Windows;

// "Working... Please Wait!": drives the retry run, the clearing tick of the main window on its own
// timer, passing over every file whose delete is refused. It stays open after the run has ended.
class RetryWindow : public runtime::Form
{
    Q_OBJECT
public:
    explicit RetryWindow(Windows &windows);

    runtime::Button *closeButton;
    runtime::Timer *retryTimer;

    void onLoad();
    void onCloseClicked();
    void onTimer();

private:
    void endRun(bool allTried, const runtime::Failure &failure);

    // The entries whose delete was refused during this run: passed over until it ends.
    QSet<QByteArray> m_refused;

private:
    Windows &m_windows;
};

} // namespace forms
