#include "mainwindow.h"

#include "messagebox.h"
#include "pictures.h"
#include "platform.h"
#include "windows.h"

#include <algorithm>
#include <cmath>

namespace forms {

using namespace runtime;

namespace {

using K = ControlKind;
constexpr quint32 Red = 0x000000FF, Blue = 0x00FF0000;

constexpr WindowLook windowLook{"Moravin - Quendal", 6135, 6015, Border::FixedSingle};

// The layout table, one row a control.
// clang-format off
constexpr ControlRow controls[] = {
    {"folderBox", K::TextBox, 120, 120, 5655, 285, 0, nullptr},
    {"browseButton", K::Button, 5760, 120, 255, 255, 15, "..."},
    {"currentFileBox", K::TextBox, 120, 480, 5895, 285, 4, nullptr, {.readOnly = true}},
    {"clearButton", K::Button, 120, 840, 5895, 255, 1, "Clear Folder"},
    {"loadButton", K::Button, 120, 1080, 5895, 255, 3, "Load Folder"},
    {"countLine", K::Label, 120, 1440, 480, 195, 2, "Label1", {.autoSize = true}},
    {"fileList", K::FileList, 120, 1680, 5895, 1650, 11, nullptr},
    {"pathLine", K::Label, 120, 3480, 5895, 255, 5, "Label2"},
    {"abortButton", K::Button, 5040, 3480, 975, 255, 9, "&Abort"},
    {"progressBar", K::ProgressBar, 120, 3750, 5895, 255, 18, nullptr},
    {"abortHint", K::Label, 120, 4080, 5895, 255, 10, "***TO ABORT HOLD ALT AND PRESS A THEN RELEASE", {.textColour = Red}},
    {"helpTitle", K::Label, 360, 4335, 450, 225, 6, " Help ", {.autoSize = true, .framed = true, .windowColours = true}},
    {"filesNotDeletedLink", K::LinkLabel, 240, 4680, 2295, 195, 7, ">> My Files Aren't Being Deleted",
     {.autoSize = true, .underline = true, .textColour = Blue}},
    {"notWorkingLink", K::LinkLabel, 240, 4920, 2730, 195, 8, ">> The Program Isn't Working Properly",
     {.autoSize = true, .underline = true, .textColour = Blue}},
    {"hiddenFilesNote", K::Label, 120, 5400, 5895, 255, 12, "Hidden Files Will Not Be Deleted Or Shown"},
    {"showHiddenButton", K::Button, 120, 5640, 1575, 255, 13, "Show Hidden Files"},
    {"hideHiddenButton", K::Button, 120, 5640, 1575, 255, 14, "Hide Hidden Files", {.hidden = true}},
    {"deleteFolderButton", K::Button, 4440, 5640, 1575, 255, 16, "Delete Folder"},
    {"clearingTimer", K::Timer, 0, 0, 0, 0, -1, nullptr, {.interval = 1}},
};

// The help box: four lines with " Help " over the top one.
constexpr LineRow lines[] = {
    {"helpBoxTop", 120, 4440, 6000, 4440},
    {"helpBoxBottom", 120, 5280, 6000, 5280},
    {"helpBoxLeft", 120, 4440, 120, 5280},
    {"helpBoxRight", 6000, 4440, 6000, 5280},
};
// clang-format on

} // namespace

MainWindow::MainWindow(Windows &windows)
    : Form(windowLook, controls, lines), folderBox(control<TextBox>("folderBox")),
      currentFileBox(control<TextBox>("currentFileBox")), clearButton(control<Button>("clearButton")),
      loadButton(control<Button>("loadButton")), abortButton(control<Button>("abortButton")),
      showHiddenButton(control<Button>("showHiddenButton")), hideHiddenButton(control<Button>("hideHiddenButton")),
      browseButton(control<Button>("browseButton")), deleteFolderButton(control<Button>("deleteFolderButton")),
      countLine(control<Label>("countLine")), pathLine(control<Label>("pathLine")),
      helpTitle(control<Label>("helpTitle")), filesNotDeletedLink(control<LinkLabel>("filesNotDeletedLink")),
      notWorkingLink(control<LinkLabel>("notWorkingLink")), abortHint(control<Label>("abortHint")),
      hiddenFilesNote(control<Label>("hiddenFilesNote")), fileList(control<FileList>("fileList")),
      progressBar(control<ProgressBar>("progressBar")), clearingTimer(control<Timer>("clearingTimer")),
      m_windows(windows)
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
