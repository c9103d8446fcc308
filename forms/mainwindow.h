#pragma once

#include "controls.h"
#include "failure.h"
#include "filelist.h"
#include "form.h"

namespace forms {

class Windows;

// The main window: the folder box, the file list with its count line and path line, the clearing
// run with its abort, the hidden-file switch, folder removal and the links to the help windows.
class MainWindow : public runtime::Form
{
    Q_OBJECT
public:
    explicit MainWindow(Windows &windows);

    runtime::TextBox *folderBox;
    runtime::TextBox *currentFileBox; // the program writes it and never reads it
    runtime::Button *clearButton;
    runtime::Button *loadButton;
    runtime::Button *abortButton;
    runtime::Button *showHiddenButton;
    runtime::Button *hideHiddenButton;
    runtime::Button *browseButton;
    runtime::Button *deleteFolderButton;
    runtime::Label *countLine;
    runtime::Label *pathLine;
    runtime::Label *helpTitle;
    runtime::LinkLabel *filesNotDeletedLink;
    runtime::LinkLabel *notWorkingLink;
    runtime::Label *abortHint;
    runtime::Label *hiddenFilesNote;
    runtime::FileList *fileList;
    runtime::ProgressBar *progressBar;
    runtime::Timer *clearingTimer;

    void onLoad();
    void onCloseBox();
    void onClearClicked();
    void onLoadClicked();
    void onAbortClicked();
    void onShowHiddenClicked();
    void onHideHiddenClicked();
    void onBrowseClicked();
    void onDeleteFolderClicked();
    void onFilesNotDeletedClicked();
    void onNotWorkingClicked();
    void onTimer();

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

    static QString countText(int count);

private:
    runtime::Status advanceProgress();

private:
    Windows &m_windows;
};

} // namespace forms
