#include "troubleshootingwindow.h"

#include "failure.h"
#include "mainwindow.h"
#include "pictures.h"
#include "retrywindow.h"
#include "windows.h"

namespace forms {

using namespace runtime;

TroubleshootingWindow::TroubleshootingWindow(Windows &windows) : Window(windows, windowLook) {}

// "Remove Other Files From Folder" (no trapping): a RetryWindow created by this show starts the retry run.
void TroubleshootingWindow::onRemoveOtherFilesClicked()
{
    noTrapping({
        [this] { return windows().retry.show(); },
        [this] { return windows().troubleshooting.discard(); },
    });
}

// "OK" (no trapping); the close box does the same.
void TroubleshootingWindow::onOkClicked()
{
    windows().backToMain(windows().troubleshooting);
}

} // namespace forms
