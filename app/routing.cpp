/*
 * Connects the signals of the five windows and their controls to the windows' own handlers. The
 * type of the window passed in picks the route overload, which wires that one window and returns;
 * from then on Qt's signals carry control. A window is the receiver of its own connections, so
 * they end when it is destroyed, and a window made anew has to be routed again. Routing the same
 * window twice would run its handlers twice for one event.
 */
#include "app/routing.h"

#include "forms/browsewindow.h"
#include "forms/mainwindow.h"
#include "forms/retrywindow.h"
#include "forms/supportwindow.h"
#include "forms/troubleshootingwindow.h"

namespace app {

namespace {

using namespace forms;
using runtime::Form;
using runtime::LinkLabel;
using runtime::Timer;
using Button = QAbstractButton;

// Has no data members, so one constant instance can serve any number of windows and window sets.
class ProgramRouting final : public Routing
{
public:
    void route(MainWindow &main) const override;
    void route(TroubleshootingWindow &troubleshooting) const override;
    void route(RetryWindow &retry) const override;
    void route(BrowseWindow &browse) const override;
    void route(SupportWindow &support) const override;
};

void ProgramRouting::route(MainWindow &main) const
{
    // The lambda holds the window by reference, so it must not be called once that window is gone.
    main.setLoadHandler([&main] { main.onLoad(); });
    QObject::connect(main.clearButton, &Button::clicked, &main, &MainWindow::onClearClicked);
    // Start-up clicks this button when a folder was given on the command line, so that folder is
    // listed through this connection too.
    QObject::connect(main.loadButton, &Button::clicked, &main, &MainWindow::onLoadClicked);
    QObject::connect(main.folderBox, &QLineEdit::returnPressed, &main, &MainWindow::onLoadClicked);
    QObject::connect(main.abortButton, &Button::clicked, &main, &MainWindow::onAbortClicked);
    QObject::connect(main.showHiddenButton, &Button::clicked, &main, &MainWindow::onShowHiddenClicked);
    QObject::connect(main.hideHiddenButton, &Button::clicked, &main, &MainWindow::onHideHiddenClicked);
    QObject::connect(main.browseButton, &Button::clicked, &main, &MainWindow::onBrowseClicked);
    QObject::connect(main.deleteFolderButton, &Button::clicked, &main, &MainWindow::onDeleteFolderClicked);
    QObject::connect(main.filesNotDeletedLink, &LinkLabel::clicked, &main, &MainWindow::onFilesNotDeletedClicked);
    QObject::connect(main.notWorkingLink, &LinkLabel::clicked, &main, &MainWindow::onNotWorkingClicked);
    // Qt calls slots in the order they were connected; the benchmark connects its own slot to this
    // signal later and relies on running after onTimer.
    QObject::connect(main.clearingTimer, &Timer::timer, &main, &MainWindow::onTimer);
    QObject::connect(&main, &Form::closeBox, &main, &MainWindow::onCloseBox);
    QObject::connect(&main, &Form::escapePressed, &main, &MainWindow::onEscapePressed);
    QObject::connect(&main, &Form::pathDropped, &main, &MainWindow::onPathDropped);
    QObject::connect(&main, &Form::helpPressed, &main, &MainWindow::onFilesNotDeletedClicked);
    // Quitting from the main window takes the same path as its close box; the other four windows
    // have an onQuitPressed of their own.
    QObject::connect(&main, &Form::quitPressed, &main, &MainWindow::onCloseBox);
}

// No Load handler is set for this window, unlike the other four. Its close box and Escape act as
// the OK button does.
void ProgramRouting::route(TroubleshootingWindow &troubleshooting) const
{
    QObject::connect(troubleshooting.removeOtherFilesButton, &Button::clicked, &troubleshooting,
                     &TroubleshootingWindow::onRemoveOtherFilesClicked);
    QObject::connect(troubleshooting.okButton, &Button::clicked, &troubleshooting, &TroubleshootingWindow::onOkClicked);
    QObject::connect(&troubleshooting, &Form::closeBox, &troubleshooting, &TroubleshootingWindow::onOkClicked);
    QObject::connect(&troubleshooting, &Form::escapePressed, &troubleshooting, &TroubleshootingWindow::onOkClicked);
    QObject::connect(&troubleshooting, &Form::quitPressed, &troubleshooting, &TroubleshootingWindow::onQuitPressed);
}

// The close button, the close box and Escape share one handler, so a change to onCloseClicked
// affects all three.
void ProgramRouting::route(RetryWindow &retry) const
{
    retry.setLoadHandler([&retry] { retry.onLoad(); });
    QObject::connect(retry.closeButton, &Button::clicked, &retry, &RetryWindow::onCloseClicked);
    QObject::connect(retry.retryTimer, &Timer::timer, &retry, &RetryWindow::onTimer);
    QObject::connect(&retry, &Form::closeBox, &retry, &RetryWindow::onCloseClicked);
    QObject::connect(&retry, &Form::escapePressed, &retry, &RetryWindow::onCloseClicked);
    QObject::connect(&retry, &Form::quitPressed, &retry, &RetryWindow::onQuitPressed);
}

void ProgramRouting::route(BrowseWindow &browse) const
{
    browse.setLoadHandler([&browse] { browse.onLoad(); });
    QObject::connect(browse.okButton, &Button::clicked, &browse, &BrowseWindow::onOkClicked);
    QObject::connect(browse.driveList, &runtime::DriveList::changed, &browse, &BrowseWindow::onDriveChosen);
    QObject::connect(browse.folderList, &runtime::FolderList::opened, &browse, &BrowseWindow::onFolderOpened);
    QObject::connect(browse.folderList, &runtime::FolderList::refused, &browse, &BrowseWindow::onFolderRefused);
    // Closing and Escape are kept apart from onOkClicked here, so dismissing this window does not
    // run the handler that confirms the choice.
    QObject::connect(&browse, &Form::closeBox, &browse, &BrowseWindow::onCloseBox);
    QObject::connect(&browse, &Form::escapePressed, &browse, &BrowseWindow::onCloseBox);
    QObject::connect(&browse, &Form::quitPressed, &browse, &BrowseWindow::onQuitPressed);
}

void ProgramRouting::route(SupportWindow &support) const
{
    support.setLoadHandler([&support] { support.onLoad(); });
    QObject::connect(support.okButton, &Button::clicked, &support, &SupportWindow::onOkClicked);
    QObject::connect(&support, &Form::closeBox, &support, &SupportWindow::onOkClicked);
    QObject::connect(&support, &Form::escapePressed, &support, &SupportWindow::onOkClicked);
    QObject::connect(&support, &Form::quitPressed, &support, &SupportWindow::onQuitPressed);
}

} // namespace

// The instance is made on the first call and lives until the program exits, so the reference
// outlives the window set that main builds from it.
const forms::Routing &routing()
{
    static const ProgramRouting program;
    return program;
}

} // namespace app
