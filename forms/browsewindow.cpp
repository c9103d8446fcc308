#include "browsewindow.h"

#include "failure.h"
#include "filesystem.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "platform.h"
#include "windows.h"

namespace forms {

using namespace runtime;

BrowseWindow::BrowseWindow(Windows &windows) : Form(windowLook), m_windows(windows)
{
    // The lists start where the program was started: the current folder and its drive.
    driveList->setDrives(drives::mountedDrives());
    const QByteArray start = fs::currentFolder();
    driveList->showDriveOf(start);
    if (!folderList->open(start, driveList->drive()).ok())
        (void)folderList->open(driveList->drive(), driveList->drive());
}

// Load (no trapping).
void BrowseWindow::onLoad()
{
    noTrapping({[this] { return setIcon(m_windows.main->icon()); }});
}

// The close box returns to the main window without taking a folder.
void BrowseWindow::onCloseBox()
{
    noTrapping({
        [this] { return m_windows.main.show(); },
        [this] { return m_windows.browse.hide(); },
    });
}

// "OK" (ignore and continue). Taking a folder stops a run that is going; a folder the list cannot
// take is reported, and the main window is then only shown.
void BrowseWindow::onOkClicked()
{
    auto &main = m_windows.main;
    Status loaded;
    ignoreAndContinue({
        [&] { return main->clearingTimer->setEnabled(false); },
        [&] { return loaded = main->fileList->setPath(folderList->path()); },
        [&] { return main.show(); },
        [&] { return loaded ? main->writeCountLine() : loaded; },
        [&] { return loaded ? main->writePathLine() : loaded; },
        [&] {
            return loaded ? main->folderBox->setText(fs::displayName(folderList->path()) + platform::separatorText())
                          : loaded;
        },
        [&] { return loaded ? main->progressForNewFolder() : loaded; },
        [this] { return m_windows.browse.hide(); },
        [&] { return main->reportNotLoaded(loaded); },
    });
}

// A drive chosen in the drive list: the folder list moves to its root, or, where the drive cannot
// be read, the drive list returns to the folder list's drive.
void BrowseWindow::onDriveChosen()
{
    const QByteArray root = driveList->drive();
    if (fs::isReadableFolder(root) && folderList->open(root, root).ok())
        return;
    (void)messageBox(QStringLiteral("This Drive Cannot Be Read, Make Sure It Is Ready!"), QStringLiteral("Error"),
                     MessageIcon::Information);
    driveList->showDriveOf(folderList->path());
}

} // namespace forms
