#include "forms/windows.h"

#include "forms/browsewindow.h"
#include "forms/mainwindow.h"
#include "forms/retrywindow.h"
#include "forms/supportwindow.h"
#include "forms/troubleshootingwindow.h"
#include "runtime/failure.h"

#include <QCoreApplication>

namespace forms {

Windows::Windows(const Routing &routing)
    : main(*this), troubleshooting(*this), retry(*this), browse(*this), support(*this), m_routing(routing)
{
}

Windows::~Windows()
{
    // The windows go before the set does, so that nothing they run finds the set half gone.
    setProgramEnd([] {});
    discardAll();
}

void Window::onQuitPressed()
{
    windows().discardAll();
}

QString Window::backToMainNote()
{
    return QCoreApplication::translate(
        "forms::Window", "Goes back to the main window (Escape or Ctrl+W). Ctrl+Q ends the program in any window.");
}

void Windows::backToMain(runtime::WindowSlotBase &leaving)
{
    runtime::noTrapping({
        [this] { return main.show(); },
        [&leaving] { return leaving.discard(); },
    });
}

} // namespace forms
