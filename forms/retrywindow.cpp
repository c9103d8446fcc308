#include "forms/retrywindow.h"

#include "forms/mainwindow.h"
#include "forms/windows.h"
#include "fs/filesystem.h"
#include "runtime/accessibility.h"
#include "runtime/messagebox.h"
#include "runtime/sentences.h"
#include "runtime/worker.h"

#include <QMap>
#include <QTimer>

#include <algorithm>

namespace forms {

using namespace runtime;

RetryWindow::RetryWindow(Windows &windows) : Window(windows, windowLook)
{
    takeWhileWaiting(closeButton);
    (void)closeButton->setNote(
        tr("Closes this window and stops its run (Escape or Ctrl+W). Ctrl+Q ends the program in any window."));
    // The run works in the main window's list of the folder, which holds the folder while it goes on.
    connect(retryTimer, &Timer::enabledChanged, windows.main.touch().fileList, &FileList::setRunning);
}

// Load (no trapping): starts the retry run, which goes from what the folder holds now (a folder that
// cannot be looked at is the first tick's to say), then takes the main window's icon.
void RetryWindow::onLoad()
{
    noTrapping({
        [this] { return retryTimer->setEnabled(true); },
        [this] { return setIcon(windows().main->icon()); },
    });
    ignoreAndContinue({[this] { return windows().main.touch().fileList->bringUpToDate(); }});
    if (retryTimer->enabled())
        windows().desktopRun.started();
    // Once it is shown: the run starts at once and changes the main window's controls on every
    // tick, so a screen reader is told that this window opened.
    QTimer::singleShot(0, this, [this] {
        if (!discarded())
            announce(this, windowTitle());
    });
}

// "Close" (no trapping); the close box does the same. A run still going ends here, silently.
void RetryWindow::onCloseClicked()
{
    windows().desktopRun.ended({});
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
    if (!retryTimer->enabled())
        return; // closed while the tick waited for the file system: the run ended there, silently
    if (!tick.stopped()) {
        ++m_removed;
        main.showProgressOnDesktop();
        return;
    }
    const bool deleteRefused = tick.step == MainWindow::TickStep::Delete;
    if (deleteRefused && !name.isEmpty()) {
        // A file that refuses is passed over for the rest of the run; a folder that cannot be
        // reached any more ends it.
        if (tick.failure.refusal == Refusal::NoLongerAtPath) {
            endRun(false, tick.failure);
            return;
        }
        const Status readable = worker::run([&] { return list.folder().checkReadable(); });
        if (!retryTimer->enabled())
            return; // closed during that wait too
        if (!readable) {
            endRun(false, readable.failure());
            return;
        }
        m_refused.insert(name, tick.failure);
        return;
    }
    endRun(deleteRefused, tick.failure);
}

QString RetryWindow::details() const
{
    QString text = tr("%n file(s) removed.", nullptr, m_removed);
    if (m_refused.isEmpty())
        return text;
    QMap<QString, QStringList> byReason;
    // Only what the list still holds is left: a file refused and since removed is not.
    const FileList &list = *windows().main.touch().fileList;
    for (auto left = m_refused.begin(); left != m_refused.end(); ++left) {
        if (list.listing().find(left.key()) >= 0)
            byReason[left.value().reason()].append(fs::displayName(left.key()));
    }
    if (byReason.isEmpty())
        return text;
    text += tr("\n\nLeft in the folder:");
    for (auto group = byReason.begin(); group != byReason.end(); ++group) {
        QStringList names = group.value();
        names.sort(Qt::CaseInsensitive);
        text += QStringLiteral("\n\n%1 (%2):\n    ").arg(group.key()).arg(names.size()) +
                names.join(QStringLiteral("\n    "));
    }
    return text;
}

// The end of the retry run (no trapping): the message tells whether every file left refused, and
// the main window comes back created afresh. Where every file was refused for a reason of the
// folder itself, nothing removable was removed: that is said as an error, with its reason.
void RetryWindow::endRun(bool allTried, const Failure &failure)
{
    const auto folderRefused = [this] {
        return !m_refused.isEmpty() && std::all_of(m_refused.begin(), m_refused.end(),
                                                   [](const Failure &refusal) { return refusal.concernsFolder(); });
    };
    const Failure &cause = allTried && folderRefused() ? *m_refused.begin() : failure;
    const bool success = allTried && !folderRefused();
    windows().desktopRun.ended(success ? tr("All Removable Files Have Been Removed")
                                       : tr("Not All Removable Files Could Be Removed!"));
    const bool told = noTrapping({
        [this] { return retryTimer->setEnabled(false); },
        [&] {
            if (success)
                return messageBox(tr("All Removable Files Have Been Removed"), tr("Success"), MessageIcon::Exclamation,
                                  details());
            return messageBox(tr("Not All Removable Files Could Be Removed!") + QStringLiteral("\n\n") +
                                  couldNot(cause),
                              tr("Error"), MessageIcon::Information, details());
        },
    });
    // Closed while its box was open ("Close" is there for a screen reader): that "Close" has shown
    // the main window as the run left it, and this window is gone.
    if (!told || discarded())
        return;
    noTrapping({
        [this] { return windows().main.discard(); },
        [this] { return windows().main.show(); },
    });
}

} // namespace forms
