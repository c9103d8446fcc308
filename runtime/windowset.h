#pragma once

#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/status.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <vector>

namespace runtime {

class WindowSlotBase;

// The set of the program's windows, one instance each. The program ends when the last loaded
// window is discarded (a hidden window counts as loaded).
class WindowSet
{
public:
    WindowSet();
    virtual ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    bool anyLoaded() const;
    void discardAll();
    // What ending the program does; by default it leaves the event loop.
    void setProgramEnd(std::function<void()> end) { m_end = std::move(end); }

private:
    friend class WindowSlotBase;
    void add(WindowSlotBase *slot) { m_slots.push_back(slot); }
    void discarded();

    std::vector<WindowSlotBase *> m_slots;
    QObject m_context; // ends the program's pending checks together with the set
    bool m_endCheckPending = false;
    std::function<void()> m_end = [] { QCoreApplication::exit(0); };
};

class WindowSlotBase
{
public:
    explicit WindowSlotBase(WindowSet &set) : m_set(set) { set.add(this); }
    virtual ~WindowSlotBase() = default;
    WindowSlotBase(const WindowSlotBase &) = delete;
    WindowSlotBase &operator=(const WindowSlotBase &) = delete;

    bool loaded() const { return m_form != nullptr; }
    Form *form() const { return m_form; }

    Status show();
    Status hide();
    // Takes the window out of the set: at once its timers stop, it is hidden and disabled, and none
    // of its handlers starts again; the window itself, with its controls and their state, is
    // deleted once no handler waits in a message box or for the file system (one of its own may
    // be on the stack). The next touch creates it afresh from its layout.
    Status discard();

protected:
    Form &touchForm();
    virtual Form *create() = 0;

private:
    WindowSet &m_set;
    QPointer<Form> m_form;
};

// One window of the set, addressed by name. Touching it (reading or writing it or its controls)
// loads it first when it is not loaded: created with the set it belongs to (F's constructor takes
// the set and places the rows of its layout), arranged, its events routed by the set's routing
// (Set::routing().route(F &)), placed at its start position, then its Load handler run.
template <class F, class Set> class WindowSlot : public WindowSlotBase
{
public:
    explicit WindowSlot(Set &set) : WindowSlotBase(set), m_set(set) {}

    F &touch() { return static_cast<F &>(touchForm()); }
    F *operator->() { return &touch(); }

protected:
    Form *create() override
    {
        auto *form = new F(m_set);
        m_set.routing().route(*form);
        return form;
    }

private:
    Set &m_set;
};

} // namespace runtime
