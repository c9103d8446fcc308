#include "runtime/windowset.h"

#include "runtime/messagebox.h"

#include <QTimer>

#include <algorithm>

namespace runtime {

WindowSet::WindowSet() = default;

// The slots belong to the derived set, which discards its windows before they go.
WindowSet::~WindowSet() = default;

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
    // Checked again once the handler that discarded the window has run to its end: it may show
    // another window after discarding this one.
    if (m_endCheckPending)
        return;
    m_endCheckPending = true;
    QTimer::singleShot(0, &m_context, [this] {
        m_endCheckPending = false;
        if (!anyLoaded())
            m_end();
    });
}

Form &WindowSlotBase::touchForm()
{
    if (m_form)
        return *m_form;
    Form *form = create();
    form->arrange();
    m_form = form;
    form->placeAtStartPosition();
    form->runLoadHandler();
    // Were it discarded by its own Load handler, the window still lives until the next event.
    return *form;
}

Status WindowSlotBase::show()
{
    Form &form = touchForm();
    const bool wasVisible = form.isVisible();
    form.show();
    if (wasVisible)
        form.raise(); // already shown: brought to the front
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
    form->m_discarded = true;
    for (Timer *timer : form->findChildren<Timer *>())
        (void)timer->setEnabled(false);
    // None of its handlers starts again, whatever is still on its way to it: a click that a screen
    // reader's press delivers a moment later, a close, a key.
    QObject::disconnect(form, nullptr, form, nullptr);
    for (QObject *control : form->findChildren<QObject *>())
        QObject::disconnect(control, nullptr, form, nullptr);
    form->hide();
    form->setEnabled(false);
    // Deleted once the event that discarded it is done with it, and no handler waits in a message
    // box or for the file system: a handler of the window itself may still be on the stack.
    deleteOnceNoHandlerWaits(form);
    m_set.discarded();
    return {};
}

} // namespace runtime
