#pragma once

#include "forms/window.h"
#include "runtime/failure.h"

namespace forms {

// The main window: the folder box, the file list with its count line and path line, the clearing
// run with its abort, the hidden-file switch, folder removal and the links to the help windows.
class MainWindow : public Window
{
    Q_OBJECT
public:
    explicit MainWindow(Windows &windows);

    static constexpr WindowLook windowLook{"Moravin - Quendal", 6135, 6015, Border::FixedSingle};

    // The layout table, one row a control, created in this order (first drawn first); the help
    // box is four lines with " Help " over the top one.
    // clang-format off
    Line *const helpBoxTop               = place             ({"helpBoxTop",           120, 4440, 6000, 4440});
    Line *const helpBoxBottom            = place             ({"helpBoxBottom",        120, 5280, 6000, 5280});
    Line *const helpBoxLeft              = place             ({"helpBoxLeft",          120, 4440,  120, 5280});
    Line *const helpBoxRight             = place             ({"helpBoxRight",        6000, 4440, 6000, 5280});
    TextBox *const folderBox             = place<TextBox>    ({"folderBox",            120,  120, 5655,  285,  0, nullptr, {.accessibleName = QT_TR_NOOP("Folder")}});
    Button *const browseButton           = place<Button>     ({"browseButton",        5760,  120,  255,  255, 15, "...", {.accessibleName = QT_TR_NOOP("Browse for a folder")}});
    TextBox *const currentFileBox        = place<TextBox>    ({"currentFileBox",       120,  480, 5895,  285,  4, nullptr, {.readOnly = true, .accessibleName = QT_TR_NOOP("Current file")}}); // the program writes it and never reads it
    Button *const clearButton            = place<Button>     ({"clearButton",          120,  840, 5895,  255,  1, QT_TR_NOOP("Clear Folder")});
    Button *const loadButton             = place<Button>     ({"loadButton",           120, 1080, 5895,  255,  3, QT_TR_NOOP("Load Folder")});
    Label *const countLine               = place<Label>      ({"countLine",            120, 1440,  480,  195,  2, "Label1", {.autoSize = true}});
    FileList *const fileList             = place<FileList>   ({"fileList",             120, 1680, 5895, 1650, 11, nullptr, {.accessibleName = QT_TR_NOOP("Files")}});
    Label *const pathLine                = place<Label>      ({"pathLine",             120, 3480, 5895,  255,  5, "Label2"});
    Button *const abortButton            = place<Button>     ({"abortButton",         5040, 3480,  975,  255,  9, QT_TR_NOOP("&Abort")});
    ProgressBar *const progressBar       = place<ProgressBar>({"progressBar",          120, 3750, 5895,  255, 18, nullptr, {.accessibleName = QT_TR_NOOP("Progress")}});
    Label *const abortHint               = place<Label>      ({"abortHint",            120, 4080, 5895,  255, 10, QT_TR_NOOP("***TO ABORT HOLD ALT AND PRESS A THEN RELEASE"), {.textColour = Red}});
    Label *const helpTitle               = place<Label>      ({"helpTitle",            360, 4335,  450,  225,  6, QT_TR_NOOP(" Help "), {.autoSize = true, .framed = true, .windowColours = true}});
    LinkLabel *const filesNotDeletedLink = place<LinkLabel>  ({"filesNotDeletedLink",  240, 4680, 2295,  195,  7, QT_TR_NOOP(">> My Files Aren't Being Deleted"), {.autoSize = true, .underline = true, .textColour = Blue}});
    LinkLabel *const notWorkingLink      = place<LinkLabel>  ({"notWorkingLink",       240, 4920, 2730,  195,  8, QT_TR_NOOP(">> The Program Isn't Working Properly"), {.autoSize = true, .underline = true, .textColour = Blue}});
    Label *const hiddenFilesNote         = place<Label>      ({"hiddenFilesNote",      120, 5400, 5895,  255, 12, QT_TR_NOOP("Hidden Files Will Not Be Deleted Or Shown")});
    Button *const showHiddenButton       = place<Button>     ({"showHiddenButton",     120, 5640, 1575,  255, 13, QT_TR_NOOP("Show Hidden Files")});
    Button *const hideHiddenButton       = place<Button>     ({"hideHiddenButton",     120, 5640, 1575,  255, 14, QT_TR_NOOP("Hide Hidden Files"), {.hidden = true}});
    Button *const deleteFolderButton     = place<Button>     ({"deleteFolderButton",  4440, 5640, 1575,  255, 16, QT_TR_NOOP("Delete Folder")});
    Timer *const clearingTimer           = place<Timer>      ({"clearingTimer",          0,    0,    0,    0, -1, nullptr, {.interval = 1}});
    // clang-format on

    void onLoad();
    void onCloseBox();
    void onClearClicked();
    void onLoadClicked();
    void onAbortClicked();
    void onEscapePressed();
    void onPathDropped(const QByteArray &path);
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
    enum class TickStep
    {
        ShowCurrentFile,
        WritePath,
        Delete,
        ReRead,
        Focus,
        WriteCount,
        AdvanceProgress
    };
    using Tick = runtime::Stop<TickStep>;
    Tick clearingTick(const QString &currentFile, const QByteArray &name);
    // After a tick that went on: the task bar entry shows the progress bar's share.
    void showProgressOnDesktop();

    // Loads a folder, as "Load Folder" and the browse window's "OK" do (ignore and continue): a run
    // that is going stops, `listing` puts the folder in the file list, and only once it has done so
    // do the count line, the path line and the progress bar follow. A folder the list cannot take is
    // reported and changes nothing else.
    runtime::Status loadFolder(std::initializer_list<runtime::Statement> listing);

    static QString countText(int count);

private:
    runtime::Status showCurrentFile(const QString &currentFile);
    runtime::Status explainStop(const Tick &tick, const QByteArray &name);
    // A run's end changes little on the screen; a screen reader is told how it ended.
    runtime::Status reportRunEnd(const Tick &tick, const QByteArray &name);
    runtime::Status reportNotLoaded(const runtime::Failure &failure);
    // A load changes little that a screen reader reads by itself: it is told the folder and its count.
    runtime::Status announceLoad();
    runtime::Status writeCountLine();
    runtime::Status writePathLine();
    // A newly loaded folder: the progress value back to 0, the maximum the folder's count.
    runtime::Status progressForNewFolder();
    runtime::Status advanceProgress();
    void switchHiddenFiles(bool shown);
};

} // namespace forms
