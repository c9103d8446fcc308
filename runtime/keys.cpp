/*
 * Maps a key event to a window-wide command by exact modifiers, the keypad flag aside: Ctrl+W
 * gives Close, while Ctrl+Shift+W or Shift+F1 gives None.
 */
#include "runtime/keys.h"

#include <QKeyEvent>

namespace runtime {

WindowKey windowKeyOf(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F1 && modifiers == Qt::NoModifier)
        return WindowKey::Help;
    if (modifiers != Qt::ControlModifier)
        return WindowKey::None;
    switch (event->key()) {
    case Qt::Key_W:
        return WindowKey::Close;
    case Qt::Key_Q:
        return WindowKey::Quit;
    default:
        return WindowKey::None;
    }
}

} // namespace runtime
