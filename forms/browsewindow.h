#pragma once

#include "controls.h"
#include "folderlist.h"
#include "form.h"

namespace forms {

// "Browse": a drive list and a folder tree from which the main window takes a folder. It is only
// ever hidden by its own handlers, so it keeps its drive and folder from one browse to the next.
class Form4 : public runtime::Form
{
    Q_OBJECT
public:
    Form4();

    runtime::Label *Label1; // the banner
    runtime::DriveList *Drive1;
    runtime::FolderList *Dir1;
    runtime::Button *Command1; // "OK"

    void Form_Load();
    void Form_CloseBox();
    void Command1_Click();
    void Drive1_Change();
};

} // namespace forms
