#pragma once

#include "controls.h"
#include "folderlist.h"
#include "form.h"

namespace forms {

class Windows;

// "Browse": a drive list and a folder tree from which the main window takes a folder. It is only
// ever hidden by its own handlers, so it keeps its drive and folder from one browse to the next.
class BrowseWindow : public runtime::Form
{
    Q_OBJECT
public:
    explicit BrowseWindow(Windows &windows);

    runtime::Label *banner;
    runtime::DriveList *driveList;
    runtime::FolderList *folderList;
    runtime::Button *okButton;

    void onLoad();
    void onCloseBox();
    void onOkClicked();
    void onDriveChosen();

private:
    Windows &m_windows;
};

} // namespace forms
