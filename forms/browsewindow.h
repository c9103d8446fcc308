#pragma once

#include "forms/window.h"

namespace forms {

// "Browse": a drive list and a folder tree from which the main window takes a folder. It is only
// ever hidden by its own handlers, so it keeps its drive and folder from one browse to the next.
class BrowseWindow : public Window
{
    Q_OBJECT
public:
    explicit BrowseWindow(Windows &windows);

    static constexpr WindowLook windowLook{QT_TR_NOOP("Browse"), 2055, 2895, Border::FixedToolWindow,
                                           WindowRole::Dialog};

    // The layout table, one row a control.
    // clang-format off
    Label *const banner          = place<Label>     ({"banner",     0,    0, 2055,  375, 0, "Moravin", {.centred = true, .bold = true, .background = White, .fontFamily = "Courier New", .fontPoints = 15.75}});
    DriveList *const driveList   = place<DriveList> ({"driveList",  0,  360, 2055,  315, 1, nullptr, {.accessibleName = QT_TR_NOOP("Drives")}});
    FolderList *const folderList = place<FolderList>({"folderList", 0,  720, 2055, 1890, 2, nullptr, {.accessibleName = QT_TR_NOOP("Folders")}});
    Button *const okButton       = place<Button>    ({"okButton",   0, 2640, 2055,  255, 3, QT_TR_NOOP("OK")});
    // clang-format on

    // Reads the drive list and opens the start folder in the folder list, unless an earlier browse
    // did. "..." calls it once the window is on the screen: a drive that hangs leaves the window
    // there, to be closed.
    runtime::Status readLists();

    void onLoad();
    void onCloseBox();
    void onOkClicked();
    void onDriveChosen();
    void onFolderOpened();
    void onFolderRefused(const runtime::Failure &failure);
};

} // namespace forms
