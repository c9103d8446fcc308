#include "forms/mainwindow.h"

#include "forms/browsewindow.h"
#include "forms/windows.h"
#include "fs/filesystem.h"
#include "fs/platform.h"
#include "runtime/accessibility.h"
#include "runtime/messagebox.h"
#include "runtime/pictures.h"
#include "runtime/sentences.h"
#include "runtime/worker.h"

#include <algorithm>
#include <cmath>

namespace forms {

using namespace runtime;

MainWindow::MainWindow(Windows &windows) : Window(windows, windowLook)
{
    (void)setIcon(applicationIcon()); // the program's own icon, which the help and browse windows take
    setAcceptDrops(true);             // a folder dropped from a file manager
    takeWhileWaiting(abortButton);
    (void)filesNotDeletedLink->setNote(
        tr("Why a file may not be deleted, and how to remove the other files around it (F1)."));
    connect(clearingTimer, &Timer::enabledChanged, fileList, &FileList::setRunning);
    // A run changes these on every tick: a screen reader hears them a few times a second.
    for (QWidget *control : std::initializer_list<QWidget *>{currentFileBox, countLine, progressBar, fileList})
        paceChanges(control);
}

QString MainWindow::countText(int count)
{
    return tr("%n Files Found Within The Folder", nullptr, count);
}

Status MainWindow::writeCountLine()
{
    return countLine->setCaption(countText(fileList->count()));
}

// The folder where it really is, and where its drive's driver hides the DOS attributes, a note
// that its hidden, system and read-only files cannot be told apart.
Status MainWindow::writePathLine()
{
    if (Status written = pathLine->setCaption(fileList->pathText()); !written)
        return written;
    return pathLine->setNote(fileList->folder().dosAttributesUnshown()
                                 ? tr("this drive's driver does not show hidden, system or read-only attributes")
                                 : QString());
}

// Nothing else on the window says that a delete is for good, nor, where the path line is cut,
// which folder "Clear Folder" empties.
Status MainWindow::writeClearNote()
{
    const QString folder = fileList->pathText();
    return clearButton->setNote(
        folder.isEmpty()
            ? tr("Deletes the listed files permanently: they are not moved to a trash and cannot be restored.")
            : tr("Deletes the files listed in %1 permanently: they are not moved to a trash and cannot be restored.")
                  .arg(folder));
}

Status MainWindow::progressForNewFolder()
{
    if (Status reset = progressBar->writeProperty(ProgressBar::Value, 0.0f); !reset)
        return reset;
    return progressBar->writeProperty(ProgressBar::Maximum, static_cast<float>(fileList->count()));
}

void MainWindow::showProgressOnDesktop()
{
    const Result<float> value = progressBar->readProperty(ProgressBar::Value);
    const Result<float> maximum = progressBar->readProperty(ProgressBar::Maximum);
    if (value && maximum)
        windows().desktopRun.progress(value.value(), maximum.value());
}

Status MainWindow::advanceProgress()
{
    // The value rises by one up to the maximum and then stays there: a full bar never ends a run.
    const Result<float> value = progressBar->readProperty(ProgressBar::Value);
    const Result<float> maximum = progressBar->readProperty(ProgressBar::Maximum);
    if (!value || !maximum)
        return !value ? value.status() : maximum.status();
    const float next = value.value() + 1.0f;
    if (!std::isfinite(next))
        return Status::fromErrno(QStringLiteral("advance the progress bar"), ERANGE); // said whole: sentences.h
    return progressBar->writeProperty(ProgressBar::Value, std::min(next, maximum.value()));
}

MainWindow::Tick MainWindow::clearingTick(const QString &currentFile, const QByteArray &name)
{
    return untilFirstFailure<TickStep>({
        {TickStep::ShowCurrentFile, [&] { return showCurrentFile(currentFile); }},
        {TickStep::WritePath, [&] { return writePathLine(); }}, // the folder whose files go, not the typed text
        {TickStep::Delete, [&] { return fileList->deleteFile(name); }},
        {TickStep::ReRead, [&] { return fileList->refresh(); }},
        {TickStep::Focus, [&] { return fileList->focus(); }},
        {TickStep::WriteCount, [&] { return writeCountLine(); }},
        {TickStep::AdvanceProgress, [&] { return advanceProgress(); }},
    });
}

Status MainWindow::showCurrentFile(const QString &currentFile)
{
    if (Status shown = currentFileBox->setText(currentFile); !shown)
        return shown;
    return currentFileBox->setNote({}); // the last stop's reason belongs to the last stop
}

// Says in the current-file box why a run stopped, unless it stopped because it was done.
Status MainWindow::explainStop(const Tick &tick, const QByteArray &name)
{
    if (tick.step == TickStep::Delete && name.isEmpty())
        return done();
    return currentFileBox->setNote(tick.step == TickStep::Delete ? tr("Not deleted: %1").arg(tick.failure.reason())
                                                                 : tr("Stopped: %1").arg(tick.failure.reason()));
}

Status MainWindow::reportRunEnd(const Tick &tick, const QByteArray &name)
{
    QString end;
    if (tick.step == TickStep::Delete && name.isEmpty())
        end = tr("Clearing finished: every listed file has been deleted.");
    else if (tick.step == TickStep::Delete)
        end = tr("Clearing stopped at %1. Not deleted: %2.").arg(fs::displayName(name), tick.failure.reason());
    else
        end = clearingStopped(tick.failure);
    announce(this, end);
    windows().desktopRun.ended(end);
    return {};
}

// A folder that is not there is not found; one that is there but cannot be read says why.
Status MainWindow::reportNotLoaded(const Failure &failure)
{
    const bool missing =
        failure.error == ENOENT || failure.error == ENOTDIR || failure.refusal == Refusal::NoFolderNamed;
    const QString headline = missing ? tr("This Folder Cannot Be Found, Make Sure The Path Is Correct!")
                                     : tr("This Folder Cannot Be Opened!");
    return messageBox(headline + QStringLiteral("\n\n") + couldNot(failure), tr("Error"), MessageIcon::Information);
}

Status MainWindow::loadFolder(std::initializer_list<Statement> listing)
{
    ignoreAndContinue({[this] { return clearingTimer->setEnabled(false); }});
    windows().desktopRun.ended({});
    if (Status listed = untilFirstFailure(listing); !listed) {
        (void)reportNotLoaded(listed.failure());
        return listed;
    }
    ignoreAndContinue({
        [this] { return currentFileBox->setNote({}); },
        [this] { return writeCountLine(); },
        [this] { return writePathLine(); },
        [this] { return writeClearNote(); },
        [this] { return progressForNewFolder(); },
        [this] { return announceLoad(); },
    });
    return {};
}

Status MainWindow::announceLoad()
{
    const int count = fileList->count();
    announce(this, tr("Loaded %1: %n file(s)", nullptr, count).arg(fileList->pathText()));
    return {};
}

// Load (no trapping). Given a folder at start-up, the window shows it in the folder box for "Load
// Folder" to list, and lists nothing before.
void MainWindow::onLoad()
{
    if (const QByteArray given = windows().takeStartFolder(); !given.isEmpty()) {
        noTrapping({
            [&] { return folderBox->setPath(given); },
            [this] { return writeCountLine(); },
            [this] { return writePathLine(); },
            [this] { return writeClearNote(); },
        });
        return;
    }
    // Told as any load is: at start-up, and when the window comes back made afresh after a retry
    // run; a window not shown yet tells it once it is active.
    noTrapping({
        [this] { return fileList->setPath(fs::platform::startFolder()); },
        [this] { return writeCountLine(); },
        [this] { return writePathLine(); },
        [this] { return writeClearNote(); },
        [this] { return announceLoad(); },
    });
}

// The close box ends the program, whatever other windows are loaded.
void MainWindow::onCloseBox()
{
    windows().discardAll();
}

// "Clear Folder" (ignore and continue): the run starts from what the folder holds now, looked at
// as the run's first step (an abort meanwhile ends it there); a folder that cannot be looked at is
// the first tick's to say.
void MainWindow::onClearClicked()
{
    ignoreAndContinue({
        [this] { return clearingTimer->setEnabled(true); },
        [this] { return fileList->bringUpToDate(); },
        [this] { return writeCountLine(); },
    });
    if (clearingTimer->enabled())
        windows().desktopRun.started();
}

// "Load Folder" (ignore and continue): the folder the folder box names, as typed, or exactly the
// folder the program wrote there.
void MainWindow::onLoadClicked()
{
    (void)loadFolder({[this] { return fileList->setPathFromText(folderBox->pathBytes()); }});
}

// "&Abort" (no trapping). It is taken at once also while a tick waits for the file system; that
// tick then runs to its end: its delete was sent before the abort and the kernel cannot be called
// back, so whatever the delete did is shown by the tick's own re-read, and no tick follows. Nothing
// is sent to be deleted after the abort. The retry window's "Close" ends its run by the same rule.
void MainWindow::onAbortClicked()
{
    const bool running = clearingTimer->enabled();
    noTrapping({[this] { return clearingTimer->setEnabled(false); }});
    if (running && !clearingTimer->enabled()) {
        announce(this, tr("Clearing aborted."));
        windows().desktopRun.ended({}); // the user is there: no notice
    }
}

// Escape aborts a run, and does nothing while none goes on.
void MainWindow::onEscapePressed()
{
    if (clearingTimer->enabled())
        onAbortClicked();
}

// A folder dropped on the window (ignore and continue): into the folder box by its exact bytes,
// then loaded from there as "Load Folder" loads it, so that "Clear Folder" empties the folder
// dropped. A run that is going stops first.
void MainWindow::onPathDropped(const QByteArray &path)
{
    ignoreAndContinue({[&] { return folderBox->setPath(path); }});
    onLoadClicked();
}

// "Show Hidden Files".
void MainWindow::onShowHiddenClicked()
{
    switchHiddenFiles(true);
}

// "Hide Hidden Files".
void MainWindow::onHideHiddenClicked()
{
    switchHiddenFiles(false);
}

// The hidden-file switch (no trapping): the list re-read with hidden files shown or not, and the
// switch's other button in place of the one pressed. Where the pressed one had the focus, the other
// takes it: hidden, the pressed one would hand it on to the next control in the tab order.
void MainWindow::switchHiddenFiles(bool shown)
{
    Button *const pressed = shown ? showHiddenButton : hideHiddenButton;
    Button *const other = shown ? hideHiddenButton : showHiddenButton;
    const bool focused = focusWidget() == pressed;
    noTrapping({
        [=, this] { return fileList->setShowHidden(shown); },
        [this] { return writeCountLine(); },
        [this] { return writePathLine(); },
        [=, this] { return showHiddenButton->setShown(!shown); },
        [=, this] { return hideHiddenButton->setShown(shown); },
        [=] { return focused ? other->focus() : done(); },
    });
}

// "..." (no trapping): the browse window is on the screen before it reads a drive or a folder.
void MainWindow::onBrowseClicked()
{
    noTrapping({
        [this] { return windows().main.hide(); },
        [this] { return windows().browse.show(); },
        [this] { return windows().browse->readLists(); },
    });
}

// "Delete Folder" (go to recovery): the listed folder, never the folder box's text.
void MainWindow::onDeleteFolderClicked()
{
    goToRecovery(
        {
            [this] { return fileList->removeFolder(); },
            [] { return messageBox(tr("This Folder Has Been Removed"), tr("Complete"), MessageIcon::Exclamation); },
        },
        [](const Failure &failure) {
            return messageBox(tr("This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!"),
                              tr("Error"), MessageIcon::Information, failedStep(failure));
        });
}

// ">> My Files Aren't Being Deleted" (no trapping).
void MainWindow::onFilesNotDeletedClicked()
{
    noTrapping({
        [this] { return windows().troubleshooting.show(); },
        [this] { return windows().main.hide(); },
    });
}

// ">> The Program Isn't Working Properly" (no trapping).
void MainWindow::onNotWorkingClicked()
{
    noTrapping({
        [this] { return windows().support.show(); },
        [this] { return windows().main.hide(); },
    });
}

// Timer (go to recovery): the first failing step of a tick ends the run, with no message: the
// current-file box, which names the file it stopped at, says why.
void MainWindow::onTimer()
{
    const QByteArray name = fileList->entry(0);
    const Tick tick = clearingTick(fileList->entryText(0), name);
    if (discarded())
        return; // closed while the tick waited for the file system: the program is ending
    if (!tick.stopped()) {
        showProgressOnDesktop();
        return;
    }
    noTrapping({
        [&] { return explainStop(tick, name); },
        [this] { return clearingTimer->setEnabled(false); },
        [&] { return reportRunEnd(tick, name); },
        // The one stop that is no matter of the folder's: said in the "Error" box too.
        [&] { return tick.failure.refusal == Refusal::OutOfMemory ? Status(tick.failure) : done(); },
    });
}

} // namespace forms
