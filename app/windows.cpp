#include "windows.h"

#include "mainwindow.h"
#include "troubleshootingwindow.h"
#include "retrywindow.h"
#include "browsewindow.h"
#include "supportwindow.h"
#include "routing.h"

#include <QtGlobal>

namespace app {

namespace {
Windows *current = nullptr;
}

Windows::Windows()
    : Form1(*this, &route), Form2(*this, &route), Form3(*this, &route), Form4(*this, &route), Form5(*this, &route)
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
