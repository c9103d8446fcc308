#include "fixture.h"
#include "forms/retrywindow.h"
#include "forms/supportwindow.h"
#include "forms/troubleshootingwindow.h"
#include "slow.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <cstdio>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace forms;
using runtime::ProgressBar;
using testing::click;
using testing::Folder;

namespace {

// The run as the user "nobody", in a child process of this program.
constexpr char RetryAsNobody[] = "--retry-as-nobody";
constexpr uid_t Nobody = 65534;

} // namespace

// The help windows: the troubleshooting window, the retry run and the support window.
class HelpTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;
    int programEnds = 0;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    // From the main window to the troubleshooting window to "Remove Other Files From Folder".
    void startRetryRun()
    {
        click(mainWindow().filesNotDeletedLink);
        QVERIFY(windows->troubleshooting->isVisible());
        QVERIFY(!mainWindow().isVisible());
        click(windows->troubleshooting->removeOtherFilesButton);
        QVERIFY(!windows->troubleshooting.loaded());
        QVERIFY(windows->retry->isVisible());
    }
    void waitForTheEnd() { QTRY_VERIFY_WITH_TIMEOUT(!windows->retry->retryTimer->enabled(), 20000); }
    // A whole retry run, which ends with one message box.
    void runRetryToItsEnd(const testing::MessageBoxes &boxes)
    {
        startRetryRun();
        waitForTheEnd();
        QTRY_COMPARE(boxes.seen.size(), 1);
    }
    void expectAFreshMainWindow()
    {
        QVERIFY(windows->retry.loaded());
        MainWindow &f = mainWindow();
        QVERIFY(f.isVisible());
        QCOMPARE(f.fileList->path(), QByteArray("/"));
        QVERIFY(!f.fileList->showHidden());
        QVERIFY(!f.clearingTimer->enabled());
        QCOMPARE(f.progressBar->readProperty(ProgressBar::Value).value(), 0.0f);
        QCOMPARE(f.currentFileBox->text(), QString());
    }

private Q_SLOTS:
    void init()
    {
        testing::passOverIfSlow();
        programEnds = 0;
        windows.start([this] { ++programEnds; });
        (void)windows->main.show();
    }
    void cleanup()
    {
        windows.finish();
        QCOMPARE(testing::visibleWindows(), 0);
    }

    void troubleshootingWindowGoesBackWithOk()
    {
        Folder folder;
        folder.files(2);
        windows.load(folder);
        click(mainWindow().filesNotDeletedLink);
        TroubleshootingWindow &f = windows->troubleshooting.touch();
        QCOMPARE(f.focusWidget(), f.removeOtherFilesButton);
        QCOMPARE(f.removeOtherFilesButton->geometry(), QRect(8, 176, 345, 17));
        QCOMPARE(f.okButton->geometry(), QRect(8, 192, 345, 17)); // the two overlap
        for (const char *image : {"inUseBullet", "alreadyDeletedBullet", "systemFileBullet"})
            QCOMPARE(f.findChild<QWidget *>(QLatin1String(image))->size(), QSize(8, 8));
        QCOMPARE(f.findChild<QWidget *>(QStringLiteral("inUseBullet"))->pos(), QPoint(8, 58));
        f.okButton->setFocus();
        QTest::keyClick(f.okButton, Qt::Key_Return);
        QVERIFY(!windows->troubleshooting.loaded());
        QVERIFY(mainWindow().isVisible());
        QCOMPARE(mainWindow().fileList->path(), folder.path()); // as it stood
    }

    void retryRunPassesOverRefusedFilesAndRemovesTheOthers()
    {
        Folder folder;
        folder.file("a-read-only", 0444);
        folder.file(".hidden");
        folder.files(20);
        windows.load(folder);
        click(mainWindow().showHiddenButton); // hidden files listed: the hidden one refuses too
        testing::MessageBoxes boxes;
        runRetryToItsEnd(boxes);
        QCOMPARE(boxes.seen.value(0).text, QStringLiteral("All Removable Files Have Been Removed"));
        QCOMPARE(boxes.seen.value(0).title, QStringLiteral("Success"));
        QCOMPARE(boxes.seen.value(0).icon, QMessageBox::Warning);
        QVERIFY(folder.exists("a-read-only"));
        QVERIFY(folder.exists(".hidden"));
        QVERIFY(!folder.exists("file00000"));
        QVERIFY(!folder.exists("file00019"));
        expectAFreshMainWindow();
    }

    void retryRunOnAnEmptyList()
    {
        Folder folder;
        windows.load(folder);
        testing::MessageBoxes boxes;
        runRetryToItsEnd(boxes);
        QCOMPARE(boxes.seen.value(0).title, QStringLiteral("Success"));
        expectAFreshMainWindow();
    }

    void retryRunThatLosesItsFolderSaysSo()
    {
        Folder parent;
        parent.folder("inner");
        parent.files(1000, "inner/f%05d");
        windows.load(parent.at("inner"));
        testing::MessageBoxes boxes;
        startRetryRun();
        QTRY_VERIFY(mainWindow().fileList->count() < 1000);
        ::rename(parent.at("inner").constData(), parent.at("moved").constData());
        waitForTheEnd();
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
        expectAFreshMainWindow();
    }

    // The folder made unreadable to the run mid-run (by its owner, the user running the program):
    // each delete is refused from then on, and the run ends there with the "Error" box, instead of
    // passing over every file and ending in "Success". As "nobody" in a child process, since root
    // reads every folder.
    void retryRunInAFolderMadeUnreadableEndsInError()
    {
        Folder folder;
        folder.files(300);
        const QStringList names = QDir(folder.text()).entryList(QDir::Files);
        QVERIFY(::chown(folder.path().constData(), Nobody, Nobody) == 0);
        for (const QString &name : names)
            QVERIFY(::chown(folder.at(name.toLatin1()).constData(), Nobody, Nobody) == 0);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(RetryAsNobody), folder.text()});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("Error\n"));
        const int left = int(QDir(folder.text()).entryList(QDir::Files).size());
        QVERIFY(left > 0);
        QVERIFY(left < names.size()); // made unreadable after the run had begun
    }

    void closeDuringARetryRunStopsItSilently()
    {
        Folder folder;
        folder.files(1000);
        windows.load(folder);
        testing::MessageBoxes boxes;
        startRetryRun();
        QTRY_VERIFY(mainWindow().fileList->count() < 1000);
        click(windows->retry->closeButton);
        QVERIFY(!windows->retry.loaded());
        QVERIFY(mainWindow().isVisible());
        const int left = mainWindow().fileList->count();
        QVERIFY(left > 0);
        QCOMPARE(mainWindow().currentFileBox->text(), QString::number(left + 1)); // the count before the last delete
        QTest::qWait(20);
        QCOMPARE(mainWindow().fileList->count(), left);
        QVERIFY(boxes.seen.isEmpty());
    }

    void anEndedRetryWindowIsOnlyBroughtToTheFront()
    {
        Folder folder;
        windows.load(folder);
        testing::MessageBoxes boxes;
        runRetryToItsEnd(boxes);
        RetryWindow *ended = &windows->retry.touch();
        Folder again;
        again.files(3);
        windows.load(again);
        click(mainWindow().filesNotDeletedLink);
        click(windows->troubleshooting->removeOtherFilesButton);
        QCOMPARE(&windows->retry.touch(), ended);
        QTest::qWait(20);
        QVERIFY(!ended->retryTimer->enabled());
        QCOMPARE(mainWindow().fileList->count(), 3); // no new run
        QVERIFY(!mainWindow().isVisible());
        click(ended->closeButton);
        QVERIFY(mainWindow().isVisible());
        QVERIFY(!windows->retry.loaded());
    }

    void aClearingRunDoesNotSurviveTheEndOfARetryRun()
    {
        Folder folder;
        folder.file("a-read-only", 0444);
        folder.files(200);
        windows.load(folder);
        testing::MessageBoxes boxes;
        // The read-only file stops a clearing run at its first tick; its timer is kept going by hand
        // so that both runs tick side by side.
        click(mainWindow().clearButton);
        QTRY_VERIFY(!mainWindow().clearingTimer->enabled());
        (void)mainWindow().clearingTimer->setEnabled(true);
        runRetryToItsEnd(boxes);
        QVERIFY(!mainWindow().clearingTimer->enabled());
        QCOMPARE(mainWindow().fileList->path(), QByteArray("/"));
    }

    void closingTheMainWindowDuringARetryRunEndsTheProgram()
    {
        Folder folder;
        folder.files(400);
        windows.load(folder);
        startRetryRun();
        (void)windows->main.show();
        mainWindow().close();
        QVERIFY(!windows->anyLoaded());
        QTRY_COMPARE(programEnds, 1);
    }

    void supportWindowShowsTheHostNameOverTheGap()
    {
        click(mainWindow().notWorkingLink);
        SupportWindow &f = windows->support.touch();
        QVERIFY(f.isVisible());
        QVERIFY(!mainWindow().isVisible());
        QCOMPARE(f.focusWidget(), f.okButton);
        QCOMPARE(f.hostNameLabel->caption(), QString::fromLatin1(SupportWindow::HostName));
        QVERIFY(f.supportText->caption().contains(QString::fromLatin1(SupportWindow::SupportAddress)));
        QVERIFY(f.newCopyText->caption().contains(QStringLiteral("From") + QString(25, QLatin1Char(' ')) +
                                                  QStringLiteral("And")));

        const QString text = f.newCopyText->caption();
        const int from = int(text.indexOf(QStringLiteral("From"))), gap = from + 4, andAt = gap + 25;
        const QRectF fromRect = f.newCopyText->rangeRect(from, 4), andRect = f.newCopyText->rangeRect(andAt, 3);
        QCOMPARE(fromRect.top(), andRect.top()); // "From" and "And" share the line
        const QRect host = f.hostNameLabel->geometry().translated(-f.newCopyText->pos());
        QVERIFY(host.left() >= fromRect.right());
        QVERIFY(host.right() <= andRect.left());
        QCOMPARE(host.top(), int(fromRect.top()));
        QVERIFY(fromRect.top() > 0); // on the second line
        QCOMPARE(f.hostNameLabel->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(f.hostNameLabel->font().underline());
        QCOMPARE(f.hostNameLabel->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(f.children().indexOf(f.hostNameLabel) > f.children().indexOf(f.newCopyText));

        QTest::mouseClick(f.hostNameLabel, Qt::LeftButton);
        QVERIFY(f.isVisible());
        QTest::keyClick(f.okButton, Qt::Key_Space);
        QVERIFY(!windows->support.loaded());
        QVERIFY(mainWindow().isVisible());
    }
};

namespace {

// The child of retryRunInAFolderMadeUnreadableEndsInError, as "nobody": loads `folder`, starts
// the retry run, takes the folder's read and search permissions away once a file has gone, and
// writes the title of the box the run ends with.
int retryAsNobody(int argc, char **argv)
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        return 3;
    QApplication application(argc, argv);
    const QByteArray folder = QFile::encodeName(QString::fromLocal8Bit(argv[2]));
    testing::FreshWindows windows;
    windows.start();
    (void)windows->main.show();
    windows.load(folder);
    const int listed = windows.mainWindow().fileList->count();
    testing::MessageBoxes boxes;
    click(windows.mainWindow().filesNotDeletedLink);
    click(windows->troubleshooting->removeOtherFilesButton);
    // Right after the tick that deleted the first file.
    QObject::connect(windows->retry->retryTimer, &runtime::Timer::timer, windows->retry->retryTimer, [&] {
        if (windows.mainWindow().fileList->count() < listed)
            (void)::chmod(folder.constData(), 0);
    });
    const bool ended = QTest::qWaitFor([&] { return !boxes.seen.isEmpty(); }, 20000);
    (void)::chmod(folder.constData(), 0755);
    if (ended)
        std::printf("%s\n", qPrintable(boxes.seen.front().title));
    windows.finish();
    // Ended here: having been root, the process may not be looked into by a leak check.
    std::fflush(nullptr);
    ::_exit(ended ? 0 : 5);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], RetryAsNobody) == 0)
        return retryAsNobody(argc, argv);
    QApplication application(argc, argv);
    HelpTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_help.moc"
