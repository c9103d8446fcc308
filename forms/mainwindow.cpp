#include "mainwindow.h"

#include "messagebox.h"
#include "pictures.h"
#include "platform.h"
#include "windows.h"

#include <algorithm>
#include <cmath>

namespace forms {

using namespace runtime;

MainWindow::MainWindow(Windows &windows) : Form(windowLook), m_windows(windows)
{
    (void)setIcon(applicationIcon()); // the program's own icon, which the help and browse windows take
}

QString MainWindow::countText(int count)
{
    return QString::number(count) + QStringLiteral(" Files Found Within The Folder");
}

Status MainWindow::writeCountLine()
{
    return countLine->setCaption(countText(fileList->count()));
}

Status MainWindow::writePathLine()
{
    return pathLine->setCaption(fileList->pathText());
}

Status MainWindow::progressForNewFolder()
{
    if (Status reset = progressBar->writeProperty(ProgressBar::Value, 0.0f); !reset)
        return reset;
    return progressBar->writeProperty(ProgressBar::Maximum, static_cast<float>(fileList->count()));
}

Status MainWindow::reportNotLoaded(const Status &loaded)
{
    if (loaded)
        return loaded;
    (void)messageBox(QStringLiteral("This Folder Cannot Be Found, Make Sure The Path Is Correct!"),
                     QStringLiteral("Error"), MessageIcon::Information);
    return loaded;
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
        return Status::fromErrno(QStringLiteral("advance the progress bar"), ERANGE);
    return progressBar->writeProperty(ProgressBar::Value, std::min(next, maximum.value()));
}

Stop MainWindow::clearingTick(const QString &currentFile, const QByteArray &name)
{
    return untilFirstFailure({
        [&] { return currentFileBox->setText(currentFile); },
        [&] { return writePathLine(); }, // the folder whose files go, not the folder box's text
        [&] { return fs::deleteFile(fileList->path(), name); },
        [&] { return fileList->refresh(); },
        [&] { return fileList->focus(); },
        [&] { return writeCountLine(); },
        [&] { return advanceProgress(); },
    });
}

// Load (no trapping).
void MainWindow::onLoad()
{
    noTrapping({
        [this] { return fileList->setPath(platform::startFolder()); },
        [this] { return writeCountLine(); },
        [this] { return writePathLine(); },
    });
}

// The close box ends the program, whatever other windows are loaded.
void MainWindow::onCloseBox()
{
    m_windows.discardAll();
}

// "Clear Folder" (ignore and continue).
void MainWindow::onClearClicked()
{
    ignoreAndContinue({
        [this] { return writeCountLine(); },
        [this] { return clearingTimer->setEnabled(true); },
    });
}

// "Load Folder" (ignore and continue). Loading stops a run that is going; a folder that cannot be
// loaded is reported and changes nothing else.
void MainWindow::onLoadClicked()
{
    Status loaded;
    ignoreAndContinue({
        [&] { return clearingTimer->setEnabled(false); },
        [&] { return loaded = reportNotLoaded(fileList->setPathFromText(folderBox->text())); },
        [&] { return loaded ? writeCountLine() : loaded; },
        [&] { return loaded ? writePathLine() : loaded; },
        [&] { return loaded ? progressForNewFolder() : loaded; },
    });
}

// "&Abort" (no trapping).
void MainWindow::onAbortClicked()
{
    noTrapping({[this] { return clearingTimer->setEnabled(false); }});
}

// "Show Hidden Files" (no trapping).
void MainWindow::onShowHiddenClicked()
{
    noTrapping({
        [this] { return fileList->setShowHidden(true); },
        [this] { return writeCountLine(); },
        [this] { return writePathLine(); },
        [this] { return showHiddenButton->setShown(false); },
        [this] { return hideHiddenButton->setShown(true); },
    });
}

// "Hide Hidden Files" (no trapping).
void MainWindow::onHideHiddenClicked()
{
    noTrapping({
        [this] { return fileList->setShowHidden(false); },
        [this] { return writeCountLine(); },
        [this] { return writePathLine(); },
        [this] { return showHiddenButton->setShown(true); },
        [this] { return hideHiddenButton->setShown(false); },
    });
}

// "..." (no trapping).
void MainWindow::onBrowseClicked()
{
    noTrapping({
        [this] { return m_windows.main.hide(); },
        [this] { return m_windows.browse.show(); },
    });
}

// "Delete Folder" (go to recovery): the listed folder, never the folder box's text.
void MainWindow::onDeleteFolderClicked()
{
    QByteArray folder;
    goToRecovery(
        {
            [&] {
                folder = fileList->path();
                return done();
            },
            [&] { return fs::removeFolder(folder); },
            [] {
                return messageBox(QStringLiteral("This Folder Has Been Removed"), QStringLiteral("Complete"),
                                  MessageIcon::Exclamation);
            },
        },
        [] {
            return messageBox(
                QStringLiteral("This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!"),
                QStringLiteral("Error"), MessageIcon::Information);
        });
}

// ">> My Files Aren't Being Deleted" (no trapping).
void MainWindow::onFilesNotDeletedClicked()
{
    noTrapping({
        [this] { return m_windows.troubleshooting.show(); },
        [this] { return m_windows.main.hide(); },
    });
}

// ">> The Program Isn't Working Properly" (no trapping).
void MainWindow::onNotWorkingClicked()
{
    noTrapping({
        [this] { return m_windows.support.show(); },
        [this] { return m_windows.main.hide(); },
    });
}

// Timer (go to recovery): the first failing step of a tick ends the run, silently.
void MainWindow::onTimer()
{
    if (clearingTick(fileList->entryText(0), fileList->entry(0)).stopped())
        noTrapping({[this] { return clearingTimer->setEnabled(false); }});
}

} // namespace forms
