#pragma once

#include <QString>

class QAccessibleEvent;

class QWidget;

// What a screen reader reads of the program's own controls. Qt describes its standard widgets
// itself; for ours a factory describes each the first time a client asks for it: a window as a
// window or a dialog with its title, a link label as a link that can be pressed, a button as Qt
// would, a text box with its text (textboxaccessible.h), the file list as a table of its entries
// (filelistaccessible.h). The help box's lines and the bullet pictures only decorate, so they are
// left out of the tree. A press through these interfaces, a screen reader's or an automation
// tool's, is taken as a click would be: dropped during a wait for the file system (but on the
// controls taken while waiting) and on a window that an open message box blocks; otherwise it acts
// from the event loop just after, so that the client has its answer at once.
namespace runtime {

// Installs the factory, once; every window does so when it is created.
void installAccessibility();

// Tells a screen reader what no control of `window` says as it happens, such as the end of a run:
// the window's notification shows `text`, and stays in its tree saying it. What the paced controls
// hold back is sent first, so that this comes after the last of their changes.
void announce(QWidget *window, const QString &text);

// The changes of `control` (its name, description, text, caret, value and rows) reach a screen
// reader at a readable pace: a change after a quiet period at once, the ones that follow within the
// period held and sent together at its end as the control's state then. A control that a run
// changes on every tick so sends a few reports a second, not one per file, and the last state is
// always sent. Focus, state and window events pass at once. Changes are sent on to the update
// handler installed before the first window was created, if any, else to the platform.
void paceChanges(QWidget *control);
inline constexpr int PacePeriodMs = 250;
// Sends an event of the program's own accessible interfaces, paced as the controls' are. Qt's own
// route drops it where no platform listens; this one hands it to a handler installed before.
void tell(QAccessibleEvent *event);
// The period, PacePeriodMs unless set.
void setPacePeriod(int ms);
// Sends at once what the paced controls hold back.
void sendHeldChanges();

} // namespace runtime
