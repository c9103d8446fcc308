#include "runtime/inputgate.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QVariant>
#include <QWidget>

namespace runtime {

namespace {

constexpr const char *TakenWhileWaiting = "takenWhileWaiting";

bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::MouseMove:
        // With no button down the pointer only hovers; a drag is input like the press it began with.
        return static_cast<const QMouseEvent *>(event)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

// Escape only ever aborts or closes.
bool isEscape(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Escape;
    case QEvent::Shortcut:
        return static_cast<const QShortcutEvent *>(event)->key() == QKeySequence(Qt::Key_Escape);
    default:
        return false;
    }
}

// Keys and clicks that edit a text box's text, or move its cursor; not Enter, which acts.
bool isTyping(const QObject *receiver, const QEvent *event)
{
    if (!qobject_cast<const QLineEdit *>(receiver))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        return key != Qt::Key_Return && key != Qt::Key_Enter;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool passes(const QObject *receiver, const QEvent *event)
{
    if (!isUserInput(event) || isEscape(event) || isTyping(receiver, event))
        return true;
    // A window hands its input on to one of its widgets, where it is judged.
    if (receiver->isWindowType())
        return true;
    const auto *widget = qobject_cast<const QWidget *>(receiver);
    if (!widget)
        return false;
    if (qobject_cast<const QDialog *>(widget->window()))
        return true;
    for (; widget; widget = widget->parentWidget()) {
        if (widget->property(TakenWhileWaiting).toBool())
            return true;
    }
    return false;
}

} // namespace

void takeWhileWaiting(QWidget *control)
{
    control->setProperty(TakenWhileWaiting, true);
}

InputGate::InputGate()
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputGate::~InputGate()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGate::eventFilter(QObject *receiver, QEvent *event)
{
    if (passes(receiver, event))
        return false;
    // A button pressed before the wait, whose release is dropped, does not stay drawn pressed.
    auto *button = qobject_cast<QAbstractButton *>(receiver);
    if (button && button->isDown() &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease))
        button->setDown(false);
    event->accept();
    return true;
}

} // namespace runtime
