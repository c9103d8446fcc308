#pragma once

#include "controls.h"
#include "failure.h"
#include "filelist.h"
#include "form.h"

namespace forms {

// The main window: the folder box, the file list with its count line and path line, the clearing
// run with its abort, the hidden-file switch, folder removal and the links to the help windows.
class Form1 : public runtime::Form
{
    Q_OBJECT
public:
    Form1();

    runtime::TextBox *Text1;   // folder box
    runtime::TextBox *Text2;   // current-file box: the program writes it and never reads it
    runtime::Button *Command1; // "Clear Folder"
    runtime::Button *Command2; // "Load Folder"
    runtime::Button *Command3; // "&Abort"
    runtime::Button *Command4; // "Show Hidden Files"
    runtime::Button *Command5; // "Hide Hidden Files"
    runtime::Button *Command6; // "..."
    runtime::Button *Command7; // "Delete Folder"
    runtime::Label *Label1;    // count line
    runtime::Label *Label2;    // path line
    runtime::Label *Label3;    // " Help "
    runtime::LinkLabel *Label4;
    runtime::LinkLabel *Label5;
    runtime::Label *Label6;
    runtime::Label *Label7;
    runtime::FileList *File1;
    runtime::ProgressBar *ProgressBar1;
    runtime::Timer *Timer1;

    void Form_Load();
    void Form_CloseBox();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Label4_Click();
    void Label5_Click();
    void Timer1_Timer();

    // One timer event of a clearing run, on this window's controls: shows `currentFile` in the
    // current-file box, deletes `name` from the listed folder, re-reads the list, gives it the
    // focus, and brings the count line and the progress bar up to date. Ends at the first step
    // that fails and says which; what follows a failure is the caller's.
    enum TickStep
    {
        ShowCurrentFile = 1,
        WritePath,
        DeleteFile,
        ReRead,
        Focus,
        WriteCount,
        AdvanceProgress
    };
    runtime::Stop clearingTick(const QString &currentFile, const QByteArray &name);

    // Statements that several handlers share.
    runtime::Status writeCountLine();
    runtime::Status writePathLine();
    // A newly loaded folder: the progress value back to 0, the maximum the folder's count.
    runtime::Status progressForNewFolder();
    runtime::Status reportNotLoaded(const runtime::Status &loaded);

    static QString countLine(int count);

private:
    runtime::Status advanceProgress();
};

} // namespace forms
