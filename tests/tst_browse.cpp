/*
 * Drives the browse window with real clicks and key presses and compares its lists with folders
 * made on disk. Each test starts from fresh windows with the main window shown; browse() then
 * swaps it for the browse window, where a test opens a folder through the folder list or picks a
 * drive. The folder list shows the chain of parent folders followed by the subfolders of the
 * opened one, so most checks compare texts() with chainTo() plus the expected names. The way out,
 * by OK, Escape or closing, decides whether the main window takes the folder or keeps its own.
 */
#include "fixture.h"
#include "forms/browsewindow.h"
#include "fs/drives.h"
#include "nobody.h"
#include "stall.h"

#include <QTest>

using namespace forms;
using runtime::ProgressBar;
using testing::click;
using testing::Folder;

// The browse window: its folder list, its drive list and "OK" handing the folder to MainWindow.
class BrowseTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    BrowseWindow &browseWindow() { return windows->browse.touch(); }
    // Flattens the tree from top to bottom, parents before their children, so nested parent
    // folders and the subfolders of the last one come out as one plain list.
    QStringList texts() const
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(windows->browse->folderList); *it; ++it)
            out.append((*it)->text(0));
        return out;
    }
    // Returns the topmost row with this text, so a parent folder of the same name would win over a
    // subfolder. The result is null when no row matches, which callers check before using it.
    QTreeWidgetItem *item(const QString &text) const
    {
        for (QTreeWidgetItemIterator it(windows->browse->folderList); *it; ++it)
            if ((*it)->text(0) == text)
                return *it;
        return nullptr;
    }
    // Builds the rows expected above the subfolders: "/tmp/x" loses its first slash, splits into
    // "tmp" and "x", and gives "/", "tmp", "x". The root itself would give "/" and an empty name,
    // so the path must lie below it.
    QStringList chainTo(const QByteArray &path) const
    {
        QStringList chain{QStringLiteral("/")};
        for (const QByteArray &part : path.mid(1).split('/'))
            chain.append(QString::fromLocal8Bit(part));
        return chain;
    }
    // A QVERIFY that fails in here leaves this helper alone; the calling test is marked as failed
    // but still runs on.
    void browse()
    {
        click(mainWindow().browseButton);
        QVERIFY(browseWindow().isVisible());
        QVERIFY(!mainWindow().isVisible());
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before each of its data rows, so no
    // row sees windows left by another.
    void init()
    {
        windows.start();
        (void)windows->main.show();
    }
    void cleanup() { windows.finish(); }

    void opensTheCurrentFolderWithItsChainAndSubfolders()
    {
        Folder folder;
        folder.folder("b");
        folder.folder("A");
        folder.folder(".hidden");
        folder.file("file");
        folder.link("link", "b");
        const QString before = QDir::currentPath();
        // The window starts at the process's current folder, so this has to be set before
        // browse(). It is put back right after, because the setting is shared by the whole
        // process.
        QDir::setCurrent(folder.text());
        browse();
        QDir::setCurrent(before);

        BrowseWindow &f = browseWindow();
        QCOMPARE(f.folderList->path(), folder.path());
        // Hidden folders and a link to a folder are listed; the plain "file" is not.
        QCOMPARE(texts(), chainTo(folder.path()) + QStringList({".hidden", "A", "b", "link"}));
        QTreeWidgetItem *opened = f.folderList->currentItem();
        QCOMPARE(opened->text(0), QFileInfo(folder.text()).fileName());
        QCOMPARE(opened->childCount(), 4);
        // Computed from the drives really present, since the temporary folder may lie on a
        // different mount from one machine to the next.
        QCOMPARE(f.driveList->drive(), fs::drives::driveOf(folder.path(), f.driveList->drives()));
        QCOMPARE(f.focusWidget(), f.driveList);
        QCOMPARE(f.banner->caption(), QStringLiteral("Moravin"));
        QVERIFY(f.banner->font().bold());
        QCOMPARE(f.banner->palette().color(QPalette::Window), QColor(Qt::white));
    }

    // "..." on a drive that hangs: the browse window is on the screen while it reads its lists, and
    // its close box is taken meanwhile, back to the main window with no folder taken.
    void theWindowIsOnTheScreenWhileItsListsAreRead()
    {
        Folder folder;
        folder.files(2);
        windows.load(folder);
        // Looks through the application's top-level widgets instead of calling browseWindow(), so
        // the lookup does not go through touch() while the window is still being set up.
        const auto shownBrowseWindow = [] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (qobject_cast<BrowseWindow *>(window) && window->isVisible())
                    return window;
            }
            return static_cast<QWidget *>(nullptr);
        };
        bool shown = false;
        // The lambda runs in the middle of the click further down, while that click is still held
        // up by the reading. A QVERIFY failing inside it returns from the lambda, not from the
        // test.
        testing::Stall stall([&] {
            QWidget *browsing = shownBrowseWindow();
            shown = browsing != nullptr;
            // Leaves "shown" false, which fails the test after the click.
            if (!browsing)
                return;
            browsing->close();
            QVERIFY(mainWindow().isVisible());
            QVERIFY(!browsing->isVisible());
        });
        click(mainWindow().browseButton);
        // Without this check, a click that never stalled would be reported as a window that was
        // not shown.
        QVERIFY(stall.happened());
        QVERIFY(shown);
        QVERIFY(mainWindow().isVisible());
        QVERIFY(!shownBrowseWindow());
        // Closing took no folder: the main window still lists the one loaded at the start, and its
        // box has the text as loaded, without the slash that OK adds.
        QCOMPARE(mainWindow().fileList->path(), folder.path());
        QCOMPARE(mainWindow().folderBox->text(), folder.text());
        // The reading went on to its end: the next "..." shows the lists read.
        browse();
        QVERIFY(!browseWindow().folderList->path().isEmpty());
        QVERIFY(browseWindow().driveList->count() > 0);
    }

    void doubleClickOpensAndSingleClickOnlyHighlights()
    {
        Folder folder;
        folder.folder("sub");
        folder.folder("sub/deeper");
        browse();
        BrowseWindow &f = browseWindow();
        QVERIFY(f.folderList->open(folder.path()).ok());
        QTreeWidgetItem *sub = item(QStringLiteral("sub"));
        QVERIFY(sub);
        // Item rectangles are in viewport coordinates, so the clicks go to the viewport. The point
        // is still good for the double click because the single click moves no rows.
        const QPoint at = f.folderList->visualItemRect(sub).center();
        QTest::mouseClick(f.folderList->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.folderList->path(), folder.path());
        QTest::mouseDClick(f.folderList->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.folderList->path(), folder.at("sub"));
        QCOMPARE(texts(), chainTo(folder.at("sub")) + QStringList({"deeper"}));

        // Opening the root ends in "/".
        QVERIFY(f.folderList->open("/").ok());
        QCOMPARE(f.folderList->path(), QByteArray("/"));
        QCOMPARE(f.folderList->currentItem()->text(0), QStringLiteral("/"));
    }

    // The user's own link opens the folder where it really is; one that another user planted is
    // not followed, and a double click on it says why.
    void aLinkOpensWhereItLeadsUnlessAnotherUserMadeIt()
    {
        Folder folder;
        folder.folder("b");
        folder.folder("b/inside");
        folder.link("link", "b");
        browse();
        BrowseWindow &f = browseWindow();
        QVERIFY(f.folderList->open(folder.at("link")).ok());
        // The path is that of the folder the link leads to, not the name it was opened by.
        QCOMPARE(f.folderList->path(), folder.at("b"));
        QCOMPARE(texts(), chainTo(folder.at("b")) + QStringList({"inside"}));

        // From a drive of its own, a link that leads off it takes the lists to the drive it leads to.
        Folder drive;
        drive.link("away", folder.at("b"));
        // Replaces the machine's drives with two known ones, the temporary folder posing as a USB
        // drive, so that "off the drive" means the same on every machine.
        f.driveList->setDrives({{"/", {}, {}}, {drive.path(), QStringLiteral("USB"), {}}});
        QVERIFY(f.folderList->open(drive.path(), drive.path()).ok());
        QCOMPARE(f.driveList->drive(), drive.path());
        // With a drive given as the second argument, the rows begin at that drive's root in a
        // single row instead of a chain from "/".
        QCOMPARE(texts(), (QStringList{drive.text(), "away"}));
        // The link's target is outside the drive passed in, so the rows go back to a full chain
        // from "/" and the drive list moves to "/", the one listed drive that holds the target.
        QVERIFY(f.folderList->open(drive.at("away"), drive.path()).ok());
        QCOMPARE(f.folderList->path(), folder.at("b"));
        QCOMPARE(texts(), chainTo(folder.at("b")) + QStringList({"inside"}));
        QCOMPARE(f.driveList->drive(), QByteArray("/"));

        // Giving a folder away and acting as another user both need root. The checks above have
        // already run by the time the rest is skipped.
        if (!testing::runningAsRoot())
            QSKIP("needs root to become another user");
        Folder shared, roots;
        ::chmod(shared.path().constData(), 0755);
        // Mode 0755 lets the owner alone write, so the other user has to own the folder to plant a
        // link in it.
        QCOMPARE(::chown(shared.path().constData(), testing::nobodyId, testing::nobodyId), 0);
        QVERIFY(testing::plantLinkAsNobody(roots.path(), shared.at("planted")));
        const QString reason = QStringLiteral("the path passes through a link owned by another user");
        QCOMPARE(f.folderList->open(shared.at("planted")).failure().reason(), reason);
        QVERIFY(f.folderList->open(shared.path()).ok());
        QTreeWidgetItem *planted = item(QStringLiteral("planted"));
        QVERIFY(planted);
        testing::MessageBoxes boxes;
        const QPoint at = f.folderList->visualItemRect(planted).center();
        QTest::mouseClick(f.folderList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f.folderList->viewport(), Qt::LeftButton, {}, at);
        // Waits for the box, so it may come up after the double click has returned. A count of one
        // also shows that the single click before it raised none.
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
        // Only the end of the text is compared, as the reason follows other words.
        QVERIFY2(boxes.seen[0].text.endsWith(reason), qPrintable(boxes.seen[0].text));
        QCOMPARE(f.folderList->path(), shared.path());
    }

    void okHandsTheOpenedFolderToTheMainWindow_data()
    {
        QTest::addColumn<bool>("root");
        QTest::newRow("subfolder") << false;
        QTest::newRow("root") << true;
    }

    void okHandsTheOpenedFolderToTheMainWindow()
    {
        QFETCH(bool, root);
        Folder folder;
        folder.files(4);
        (void)mainWindow().progressBar->writeProperty(ProgressBar::Value, 7.0f);
        browse();
        QVERIFY(browseWindow().folderList->open(root ? QByteArray("/") : folder.path()).ok());
        click(browseWindow().okButton);

        const QString path = root ? QStringLiteral("/") : folder.text();
        QVERIFY(mainWindow().isVisible());
        QVERIFY(!browseWindow().isVisible());
        // The window is hidden but stays loaded, which is what lets a later browse find its folder
        // again.
        QVERIFY(windows->browse.loaded());
        QCOMPARE(mainWindow().pathLine->caption(), path);
        // OK adds a slash to the folder box but not to the path line, so for the root the box
        // reads "//".
        QCOMPARE(mainWindow().folderBox->text(), path + QStringLiteral("/"));
        // Compared with the list's own count because the number of files in "/" differs between
        // machines; the temporary folder's four are checked below.
        QCOMPARE(mainWindow().countLine->caption(), MainWindow::countText(mainWindow().fileList->count()));
        QCOMPARE(mainWindow().progressBar->readProperty(ProgressBar::Maximum).value(),
                 float(mainWindow().fileList->count()));
        // The bar was set to 7 beforehand, so 0 proves that OK reset it.
        QCOMPARE(mainWindow().progressBar->readProperty(ProgressBar::Value).value(), 0.0f);
        if (!root)
            QCOMPARE(mainWindow().fileList->count(), 4);
    }

    // Escape, wherever the focus is, returns to the main window as the close box does: no folder
    // taken, the browse window only hidden.
    void escapeLeavesAsTheCloseBoxDoes_data()
    {
        // These strings are object names looked up with findChild, so they must match the names of
        // the window's widgets.
        QTest::addColumn<QString>("focus");
        QTest::newRow("drive list") << "driveList";
        QTest::newRow("folder list") << "folderList";
        QTest::newRow("OK") << "okButton";
    }

    void escapeLeavesAsTheCloseBoxDoes()
    {
        QFETCH(QString, focus);
        Folder listed;
        windows.load(listed);
        browse();
        BrowseWindow &f = browseWindow();
        f.activateWindow();
        // A widget gets keyboard focus only in an active window, so this wait comes before
        // setFocus().
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QWidget *focused = f.findChild<QWidget *>(focus);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY(windows->browse.loaded() && !f.isVisible());
        QVERIFY(mainWindow().isVisible());
        QCOMPARE(mainWindow().fileList->path(), listed.path());
        QCOMPARE(mainWindow().folderBox->pathBytes(), listed.text().toUtf8());
    }

    void aSecondBrowseKeepsTheFolder()
    {
        Folder folder;
        folder.folder("kept");
        browse();
        BrowseWindow *first = &browseWindow();
        QVERIFY(first->folderList->open(folder.at("kept")).ok());
        click(first->okButton);
        browse();
        // The same window object comes back, not a new one that happens to show the same folder.
        QCOMPARE(&browseWindow(), first);
        QCOMPARE(browseWindow().folderList->path(), folder.at("kept"));
    }

    void okOnAFolderThatIsGoneReportsItAndChangesNothing()
    {
        Folder before, parent;
        before.files(2);
        parent.folder("gone");
        windows.load(before);
        browse();
        // Opened while it still exists and removed afterwards, so the failure arises at OK and not
        // here.
        QVERIFY(browseWindow().folderList->open(parent.at("gone")).ok());
        ::rmdir(parent.at("gone").constData());

        testing::MessageBoxes boxes;
        click(browseWindow().okButton);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
        QVERIFY(mainWindow().isVisible());
        // A failed OK still closes the browse window; the main window returns with its earlier
        // folder, box and path line.
        QVERIFY(!browseWindow().isVisible());
        QCOMPARE(mainWindow().folderBox->text(), before.text());
        QCOMPARE(mainWindow().fileList->path(), before.path());
        QCOMPARE(mainWindow().pathLine->caption(), before.text());
    }

    void okStopsARunThatIsGoing()
    {
        Folder running, other;
        running.files(1000);
        windows.load(running);
        click(mainWindow().clearButton);
        // Waits until at least one file is gone, so that OK meets a run already under way.
        QTRY_VERIFY(mainWindow().fileList->count() < 1000);
        browse();
        QVERIFY(browseWindow().folderList->open(other.path()).ok());
        click(browseWindow().okButton);
        QVERIFY(!mainWindow().clearingTimer->enabled());
        // The last file in listed order is still there, so the run was cut short and did not
        // simply finish.
        QVERIFY(running.exists("file00999"));
    }

    void choosingADriveMovesTheFolderListToItsRoot()
    {
        Folder drive;
        drive.folder("inside");
        browse();
        BrowseWindow &f = browseWindow();
        // The third drive's mount point was never created, so choosing it has to fail.
        f.driveList->setDrives(
            {{"/", {}, {}}, {drive.path(), QStringLiteral("USB"), {}}, {drive.at("unplugged"), {}, {}}});
        // Starts at index 0, so the first Down chooses index 1 and the second tries index 2.
        f.driveList->showDriveOf("/");
        // The user steps down the list with the arrow key, choosing each drive in turn.
        QTest::keyClick(f.driveList, Qt::Key_Down);
        QCOMPARE(f.driveList->currentIndex(), 1);
        QCOMPARE(f.folderList->path(), drive.path());
        QCOMPARE(texts(), (QStringList{QString::fromLocal8Bit(drive.path()), "inside"}));
        QVERIFY(f.driveList->currentText().contains(QStringLiteral("USB")));

        testing::MessageBoxes boxes;
        QTest::keyClick(f.driveList, Qt::Key_Down);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
        // The failed choice goes back from index 2 to 1, keeping the drive list in step with the
        // folder list.
        QCOMPARE(f.driveList->currentIndex(), 1);
        QCOMPARE(f.folderList->path(), drive.path());
    }

    void drivesAreTheFileSystemsAUserWouldBrowse()
    {
        // In this format \040 is octal for a space, and "shared:1" is an optional field before the
        // lone dash, so the file system type has to be found from the dash and not by counting
        // fields.
        const QByteArray mountInfo = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                     "23 22 0:5 / /proc rw - proc proc rw\n"
                                     "24 22 0:6 / /sys rw - sysfs sysfs rw\n"
                                     "25 22 0:7 / /run rw - tmpfs tmpfs rw\n"
                                     "26 24 0:8 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
                                     "27 22 8:2 / /home rw - ext4 /dev/sda2 rw\n"
                                     "28 22 8:17 / /media/usb\\040stick rw shared:1 - vfat /dev/sdb1 rw\n"
                                     "29 22 0:40 / /mnt/share rw - nfs4 server:/export rw\n"
                                     "30 22 8:1 /etc/hosts /etc/hosts rw - ext4 /dev/sda1 rw\n"
                                     "31 22 0:9 / /dev rw - devtmpfs udev rw\n";
        // The function passed in stands for a check of the disk. It refuses /etc/hosts, a single
        // file mounted on its own, which has the same ext4 type as "/" and could not be told apart
        // by type.
        const auto drives = fs::drives::parseMountInfo(
            mountInfo, [](const QByteArray &path) { return path != QByteArray("/etc/hosts"); });
        QList<QByteArray> points;
        for (const auto &drive : drives)
            points.append(drive.mountPoint);
        QCOMPARE(points, (QList<QByteArray>{"/", "/home", "/media/usb stick", "/mnt/share"}));
        // Both "/" and "/home" hold this path, and the longer mount point wins.
        QCOMPARE(fs::drives::driveOf("/home/user/x", drives), QByteArray("/home"));
        // "/homework" begins with the letters of "/home" but is not inside it; a match must end at
        // a whole path part.
        QCOMPARE(fs::drives::driveOf("/homework", drives), QByteArray("/"));
    }
};

QTEST_MAIN(BrowseTest)
#include "tst_browse.moc"
