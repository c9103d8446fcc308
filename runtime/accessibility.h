#pragma once

#include <QString>

class QWidget;

// What a screen reader reads of the program's own controls. Qt describes its standard widgets
// itself; for ours a factory describes each the first time a client asks for it: a window as a
// window or a dialog with its title, a link label as a link that can be pressed, the file list as
// a list of its entries (filelistaccessible.h). The help box's lines and the bullet pictures only
// decorate, so they are left out of the tree.
namespace runtime {

// Installs the factory, once; every window does so when it is created.
void installAccessibility();

// Tells a screen reader what no control of `window` says as it happens, such as the end of a run:
// the window's notification shows `text`, and stays in its tree saying it.
void announce(QWidget *window, const QString &text);

} // namespace runtime
