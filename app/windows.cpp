#include "windows.h"

#include "browsewindow.h"
#include "mainwindow.h"
#include "retrywindow.h"
#include "routing.h"
#include "supportwindow.h"
#include "troubleshootingwindow.h"

#include <QtGlobal>

namespace app {

namespace {
Windows *current = nullptr;
}

Windows::Windows()
    : main(*this, &route), troubleshooting(*this, &route), retry(*this, &route), browse(*this, &route),
      support(*this, &route)
{
    current = this;
}

Windows::~Windows()
{
    // The windows go before the set does, so that nothing they run finds the set half gone.
    setProgramEnd([] {});
    discardAll();
    if (current == this)
        current = nullptr;
}

Windows &windows()
{
    Q_ASSERT_X(current, "app::windows", "no window set");
    return *current;
}

} // namespace app
