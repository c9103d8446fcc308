#pragma once

#include <QObject>

class QWidget;

namespace runtime {

// Marks a control that takes the user's input at once while the program waits for the file
// system: one that stops or closes something ("&Abort", "Close").
void takeWhileWaiting(QWidget *control);

// While it lives, the windows wait for the file system, and nothing acts that the user did not see
// act. Every click or key that would act (a button pressed, a link opened, Enter or Space on a
// control, a double click in a list, an access key) is dropped, not kept for after the wait: by
// then a run may have been aborted, or the windows may show another folder than the one the click
// was meant for. What stops or closes something passes at once: the marked controls (clicks, keys
// and their access keys), Escape, message boxes (which can only close), and the title bars' close
// boxes (a close is no input event). Typing into a text box passes too, as it acts on nothing but
// the text; Enter there acts, and is dropped. Drawing, timers, window moves and the pointer's
// hovering go on.
class InputGate : public QObject
{
public:
    InputGate();
    ~InputGate() override;
    InputGate(const InputGate &) = delete;
    InputGate &operator=(const InputGate &) = delete;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;
};

} // namespace runtime
