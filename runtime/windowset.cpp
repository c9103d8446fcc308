#include "windowset.h"

#include <algorithm>

namespace runtime {

WindowSet::WindowSet() = default;

WindowSet::~WindowSet()
{
    m_end = [] {};
    discardAll();
}

bool WindowSet::anyLoaded() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const WindowSlotBase *slot) { return slot->loaded(); });
}

void WindowSet::discardAll()
{
    for (WindowSlotBase *slot : m_slots)
        (void)slot->discard();
}

void WindowSet::discarded()
{
    if (!anyLoaded())
        m_end();
}

Form &WindowSlotBase::touchForm()
{
    if (!m_form) {
        Form *form = create();
        m_form = form;
        form->placeAtStartPosition();
        form->runLoadHandler();
        // A Load handler that discards its own window leaves a new one to be made by the next touch.
        if (!m_form)
            return touchForm();
    }
    return *m_form;
}

Status WindowSlotBase::show()
{
    Form &form = touchForm();
    form.show();
    form.raise();
    form.activateWindow();
    return {};
}

Status WindowSlotBase::hide()
{
    if (m_form)
        m_form->hide();
    return {};
}

Status WindowSlotBase::discard()
{
    Form *form = m_form;
    if (!form)
        return {};
    m_form = nullptr;
    for (Timer *timer : form->findChildren<Timer *>())
        (void)timer->setEnabled(false);
    form->hide();
    form->setEnabled(false);
    // Deleted once the event that discarded it is done with it: a handler of the window itself may
    // still be on the stack.
    form->deleteLater();
    m_set.discarded();
    return {};
}

} // namespace runtime
