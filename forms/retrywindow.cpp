#include "retrywindow.h"

#include "filesystem.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "windows.h"

namespace forms {

using namespace runtime;

RetryWindow::RetryWindow(Windows &windows) : Window(windows, windowLook) {}

// Load (no trapping): starts the retry run, then takes the main window's icon.
void RetryWindow::onLoad()
{
    noTrapping({
        [this] { return retryTimer->setEnabled(true); },
        [this] { return setIcon(windows().main->icon()); },
    });
}

// "Close" (no trapping); the close box does the same. A run still going ends here, silently.
void RetryWindow::onCloseClicked()
{
    windows().backToMain(windows().retry);
}

// Timer (go to recovery, the recovery being the end handling). A retry tick takes the first entry
// not yet refused in this run and shows the entry count as the current file.
void RetryWindow::onTimer()
{
    MainWindow &main = windows().main.touch();
    const FileList &list = *main.fileList;
    int next = 0;
    while (next < list.count() && m_refused.contains(list.entry(next)))
        ++next;
    const QByteArray name = list.entry(next);

    const MainWindow::Tick tick = main.clearingTick(QString::number(list.count()), name);
    if (!tick.stopped())
        return;
    const bool deleteRefused = tick.step == MainWindow::TickStep::Delete;
    if (deleteRefused && !name.isEmpty()) {
        // A file that refuses is passed over for the rest of the run; a folder that cannot be
        // reached any more ends it.
        if (fs::isReadableFolder(list.path())) {
            m_refused.insert(name);
            return;
        }
        endRun(false, Failure{QStringLiteral("read the folder"), ENOENT, {}});
        return;
    }
    endRun(deleteRefused, tick.failure);
}

// The end of the retry run (no trapping): the message tells whether every file left refused, and
// the main window comes back created afresh.
void RetryWindow::endRun(bool allTried, const Failure &failure)
{
    noTrapping({
        [this] { return retryTimer->setEnabled(false); },
        [&] {
            if (allTried)
                return messageBox(QStringLiteral("All Removable Files Have Been Removed"), QStringLiteral("Success"),
                                  MessageIcon::Exclamation);
            return messageBox(
                QStringLiteral("Not All Removable Files Could Be Removed!\n\nThe program could not %1: %2")
                    .arg(failure.operation, failure.reason()),
                QStringLiteral("Error"), MessageIcon::Information);
        },
        [this] { return windows().main.discard(); },
        [this] { return windows().main.show(); },
    });
}

} // namespace forms
