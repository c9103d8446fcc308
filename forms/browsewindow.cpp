#include "browsewindow.h"

#include "failure.h"
#include "filesystem.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "platform.h"
#include "windows.h"

namespace forms {

using namespace runtime;
using app::windows;

namespace {

using K = ControlKind;

constexpr WindowLook windowLook{"Browse", 2055, 2895, Border::FixedToolWindow};

// The layout table, one row a control.
// clang-format off
constexpr ControlRow controls[] = {
    {"Label1", K::Label, 0, 0, 2055, 375, 0, "Moravin",
     {.centred = true, .bold = true, .background = 0x00FFFFFF, .fontFamily = "Courier New", .fontPoints = 15.75}},
    {"Drive1", K::DriveList, 0, 360, 2055, 315, 1, nullptr},
    {"Dir1", K::FolderList, 0, 720, 2055, 1890, 2, nullptr},
    {"Command1", K::Button, 0, 2640, 2055, 255, 3, "OK"},
};
// clang-format on

} // namespace

Form4::Form4()
    : Form(windowLook, controls), Label1(control<Label>("Label1")), Drive1(control<DriveList>("Drive1")),
      Dir1(control<FolderList>("Dir1")), Command1(control<Button>("Command1"))
{
    // The lists start where the program was started: the current folder and its drive.
    Drive1->setDrives(drives::mountedDrives());
    const QByteArray start = fs::currentFolder();
    Drive1->showDriveOf(start);
    if (!Dir1->open(start, Drive1->drive()).ok())
        (void)Dir1->open(Drive1->drive(), Drive1->drive());
}

// Load (no trapping).
void Form4::Form_Load()
{
    noTrapping({[this] { return setIcon(windows().Form1->icon()); }});
}

// The close box returns to the main window without taking a folder.
void Form4::Form_CloseBox()
{
    noTrapping({
        [] { return windows().Form1.show(); },
        [] { return windows().Form4.hide(); },
    });
}

// "OK" (ignore and continue). Taking a folder stops a run that is going; a folder the list cannot
// take is reported, and the main window is then only shown.
void Form4::Command1_Click()
{
    auto &form1 = windows().Form1;
    Status loaded;
    ignoreAndContinue({
        [&] { return form1->Timer1->setEnabled(false); },
        [&] { return loaded = form1->File1->setPath(Dir1->path()); },
        [&] { return form1.show(); },
        [&] { return loaded ? form1->writeCountLine() : loaded; },
        [&] { return loaded ? form1->writePathLine() : loaded; },
        [&] {
            return loaded ? form1->Text1->setText(fs::displayName(Dir1->path()) + platform::separatorText()) : loaded;
        },
        [&] { return loaded ? form1->progressForNewFolder() : loaded; },
        [] { return windows().Form4.hide(); },
        [&] { return form1->reportNotLoaded(loaded); },
    });
}

// A drive chosen in the drive list: the folder list moves to its root, or, where the drive cannot
// be read, the drive list returns to the folder list's drive.
void Form4::Drive1_Change()
{
    const QByteArray root = Drive1->drive();
    if (fs::isReadableFolder(root) && Dir1->open(root, root).ok())
        return;
    (void)messageBox(QStringLiteral("This Drive Cannot Be Read, Make Sure It Is Ready!"), QStringLiteral("Error"),
                     MessageIcon::Information);
    Drive1->showDriveOf(Dir1->path());
}

} // namespace forms
