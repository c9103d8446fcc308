#include "forms/troubleshootingwindow.h"

#include "forms/mainwindow.h"
#include "forms/retrywindow.h"
#include "forms/windows.h"
#include "runtime/failure.h"
#include "runtime/pictures.h"

namespace forms {

using namespace runtime;

TroubleshootingWindow::TroubleshootingWindow(Windows &windows) : Window(windows, windowLook)
{
    (void)okButton->setNote(backToMainNote());
}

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
