#include "forms/browsewindow.h"

#include "forms/mainwindow.h"
#include "forms/windows.h"
#include "fs/filesystem.h"
#include "fs/platform.h"
#include "runtime/failure.h"
#include "runtime/messagebox.h"
#include "runtime/sentences.h"
#include "runtime/worker.h"

namespace forms {

using namespace runtime;

BrowseWindow::BrowseWindow(Windows &windows) : Window(windows, windowLook) {}

// The lists start where the program was started: the current folder and its drive.
Status BrowseWindow::readLists()
{
    if (!folderList->path().isEmpty())
        return {}; // read at an earlier browse, and kept
    driveList->setDrives(worker::run([] { return fs::drives::mountedDrives(); }));
    const QByteArray start = fs::currentFolder();
    driveList->showDriveOf(start);
    if (!folderList->open(start, driveList->drive()).ok())
        (void)folderList->open(driveList->drive(), driveList->drive());
    return {};
}

// Load (no trapping).
void BrowseWindow::onLoad()
{
    noTrapping({[this] { return setIcon(windows().main->icon()); }});
}

// The close box returns to the main window without taking a folder.
void BrowseWindow::onCloseBox()
{
    noTrapping({
        [this] { return windows().main.show(); },
        [this] { return windows().browse.hide(); },
    });
}

// "OK" (ignore and continue): back to the main window, which loads the opened folder and names it in
// its folder box; a folder that is gone is reported there and changes nothing.
void BrowseWindow::onOkClicked()
{
    MainWindow &main = windows().main.touch();
    const QByteArray folder = folderList->path();
    ignoreAndContinue({
        [this] { return windows().main.show(); },
        [this] { return windows().browse.hide(); },
        [&] {
            return main.loadFolder({
                [&] { return main.fileList->setPath(folder); },
                [&] { return main.folderBox->setPath(folder + fs::platform::separator); },
            });
        },
    });
}

// A drive chosen in the drive list: the folder list moves to its root, or, where the drive cannot
// be read, the drive list returns to the folder list's drive.
void BrowseWindow::onDriveChosen()
{
    const QByteArray root = driveList->drive();
    if (worker::run([&] { return fs::isReadableFolder(root); }) && folderList->open(root, root).ok())
        return;
    (void)messageBox(tr("This Drive Cannot Be Read, Make Sure It Is Ready!"), tr("Error"), MessageIcon::Information);
    driveList->showDriveOf(folderList->path());
}

// The folder list opened a folder: a link may have led it onto another drive, where the drive
// list follows it.
void BrowseWindow::onFolderOpened()
{
    driveList->showDriveOf(folderList->path());
}

// A folder chosen in the folder list could not be opened (no trapping): the user is told why.
void BrowseWindow::onFolderRefused(const Failure &failure)
{
    noTrapping({[&] {
        return messageBox(tr("This Folder Cannot Be Opened!") + QStringLiteral("\n\n") + couldNot(failure), tr("Error"),
                          MessageIcon::Information);
    }});
}

} // namespace forms
