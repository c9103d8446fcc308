#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QWidget;

namespace runtime {

// Marks a control that takes the user's input at once while the program waits for the file
// system: one that stops or closes something ("&Abort", "Close").
void takeWhileWaiting(QWidget *control);

// While it lives, the user's input to the program's windows is held, and given back in order when
// it goes. What stops or closes something passes at once: the marked controls (clicks, keys and
// their access keys), Escape, message boxes (which can only close), and the title bars' close boxes
// (a close is no input event). Drawing, timers, window moves and the pointer's hovering go on.
class InputGate : public QObject
{
public:
    InputGate();
    ~InputGate() override;
    InputGate(const InputGate &) = delete;
    InputGate &operator=(const InputGate &) = delete;

    // The program is ending: what was held is not given back.
    void dropHeld() { m_held.clear(); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    struct Held
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::vector<Held> m_held;
};

} // namespace runtime
