#pragma once

// What every window of forms/ is built on: the window base and the names its layout table is
// written in.
#include "runtime/controls.h"
#include "runtime/filelist.h"
#include "runtime/folderlist.h"
#include "runtime/form.h"
#include "runtime/layout.h"
#include "runtime/pictures.h"

namespace forms {

using runtime::Blue;
using runtime::Border;
using runtime::bulletPath;
using runtime::Button;
using runtime::DefaultColour;
using runtime::DriveList;
using runtime::FileList;
using runtime::FolderList;
using runtime::Image;
using runtime::Label;
using runtime::Line;
using runtime::LinkLabel;
using runtime::ProgressBar;
using runtime::Red;
using runtime::TextBox;
using runtime::Timer;
using runtime::White;
using runtime::WindowLook;
using runtime::WindowRole;

class Windows;

// A window of the program, created with the window set through which it reaches the others.
//
// Its layout table is the list of its controls' members: each row initialises the member that
// holds its control, placed as the member's type (Form::place), so a row and its member are one
// declaration. A control's row reads {name, left, top, width, height, tab index, caption, look}, in
// twips; a line's {name, x1, y1, x2, y2}.
class Window : public runtime::Form
{
public:
    Window(Windows &windows, const WindowLook &look) : Form(look), m_windows(windows) {}

    // Ctrl+Q, in any window: the program ends, as with the main window's close box.
    void onQuitPressed();

    // What a help window's "OK" says of itself and of the keys that do the same.
    static QString backToMainNote();

protected:
    Windows &windows() const { return m_windows; }

private:
    Windows &m_windows;
};

} // namespace forms
