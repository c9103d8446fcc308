#include "routing.h"

#include "browsewindow.h"
#include "mainwindow.h"
#include "retrywindow.h"
#include "supportwindow.h"
#include "troubleshootingwindow.h"

namespace app {

using namespace forms;
using runtime::Form;
using runtime::LinkLabel;
using runtime::Timer;
using Button = QAbstractButton;

void route(MainWindow &main)
{
    main.setLoadHandler([&main] { main.onLoad(); });
    QObject::connect(main.clearButton, &Button::clicked, &main, &MainWindow::onClearClicked);
    QObject::connect(main.loadButton, &Button::clicked, &main, &MainWindow::onLoadClicked);
    QObject::connect(main.abortButton, &Button::clicked, &main, &MainWindow::onAbortClicked);
    QObject::connect(main.showHiddenButton, &Button::clicked, &main, &MainWindow::onShowHiddenClicked);
    QObject::connect(main.hideHiddenButton, &Button::clicked, &main, &MainWindow::onHideHiddenClicked);
    QObject::connect(main.browseButton, &Button::clicked, &main, &MainWindow::onBrowseClicked);
    QObject::connect(main.deleteFolderButton, &Button::clicked, &main, &MainWindow::onDeleteFolderClicked);
    QObject::connect(main.filesNotDeletedLink, &LinkLabel::clicked, &main, &MainWindow::onFilesNotDeletedClicked);
    QObject::connect(main.notWorkingLink, &LinkLabel::clicked, &main, &MainWindow::onNotWorkingClicked);
    QObject::connect(main.clearingTimer, &Timer::timer, &main, &MainWindow::onTimer);
    QObject::connect(&main, &Form::closeBox, &main, &MainWindow::onCloseBox);
}

void route(TroubleshootingWindow &troubleshooting)
{
    QObject::connect(troubleshooting.removeOtherFilesButton, &Button::clicked, &troubleshooting,
                     &TroubleshootingWindow::onRemoveOtherFilesClicked);
    QObject::connect(troubleshooting.okButton, &Button::clicked, &troubleshooting, &TroubleshootingWindow::onOkClicked);
    QObject::connect(&troubleshooting, &Form::closeBox, &troubleshooting, &TroubleshootingWindow::onOkClicked);
}

void route(RetryWindow &retry)
{
    retry.setLoadHandler([&retry] { retry.onLoad(); });
    QObject::connect(retry.closeButton, &Button::clicked, &retry, &RetryWindow::onCloseClicked);
    QObject::connect(retry.retryTimer, &Timer::timer, &retry, &RetryWindow::onTimer);
    QObject::connect(&retry, &Form::closeBox, &retry, &RetryWindow::onCloseClicked);
}

void route(BrowseWindow &browse)
{
    browse.setLoadHandler([&browse] { browse.onLoad(); });
    QObject::connect(browse.okButton, &Button::clicked, &browse, &BrowseWindow::onOkClicked);
    QObject::connect(browse.driveList, &runtime::DriveList::changed, &browse, &BrowseWindow::onDriveChosen);
    QObject::connect(&browse, &Form::closeBox, &browse, &BrowseWindow::onCloseBox);
}

void route(SupportWindow &support)
{
    support.setLoadHandler([&support] { support.onLoad(); });
    QObject::connect(support.okButton, &Button::clicked, &support, &SupportWindow::onOkClicked);
    QObject::connect(&support, &Form::closeBox, &support, &SupportWindow::onOkClicked);
}

} // namespace app
