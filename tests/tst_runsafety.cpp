#include "fixture.h"
#include "forms/browsewindow.h"
#include "forms/mainwindow.h"
#include "nobody.h"
#include "stall.h"
#include "tmpfs.h"

#include <QDir>
#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace forms;
using testing::click;
using testing::Folder;

// What a run may touch: the folder the user chose and nothing else, by its exact name, never the
// root's own entries; and what a run does about a file that something else removed.
class RunSafetyTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    void load(const QByteArray &path) { windows.load(path); }
    // Runs `between` once, right after the run's first tick.
    void afterFirstTick(std::function<void()> between)
    {
        auto once = std::make_shared<bool>(false);
        connect(mainWindow().clearingTimer, &runtime::Timer::timer, this, [once, between] {
            if (!std::exchange(*once, true))
                between();
        });
    }
    void runToItsEnd() { windows.runToItsEnd(); }

private Q_SLOTS:
    void init()
    {
        windows.start();
        (void)windows->main.show();
    }
    void cleanup() { windows.finish(); }

    void startUpListsNothingOfTheRoot()
    {
        QCOMPARE(mainWindow().fileList->path(), QByteArray("/"));
        QCOMPARE(mainWindow().fileList->count(), 0);
        QCOMPARE(mainWindow().countLine->caption(), QStringLiteral("0 Files Found Within The Folder"));
    }

    // The root's entries stay unlisted however the list is read again: "Load Folder" on it once
    // more, as a tick reads, and with hidden files shown.
    void theRootListsNothingWhenReadAgain_data()
    {
        QTest::addColumn<bool>("showHidden");
        QTest::newRow("Load Folder again") << false;
        QTest::newRow("Show Hidden Files") << true;
    }
    void theRootListsNothingWhenReadAgain()
    {
        QFETCH(bool, showHidden);
        QDir root(QStringLiteral("/"));
        root.setFilter(QDir::Files | (showHidden ? QDir::Hidden : QDir::Filters()));
        if (root.isEmpty())
            QSKIP("the root folder holds no file here that a reading could list");
        QCOMPARE(mainWindow().fileList->path(), QByteArray("/"));
        if (showHidden)
            click(mainWindow().showHiddenButton);
        else
            load("/");
        QCOMPARE(mainWindow().fileList->path(), QByteArray("/"));
        QCOMPARE(mainWindow().fileList->count(), 0);
        QCOMPARE(mainWindow().countLine->caption(), QStringLiteral("0 Files Found Within The Folder"));
    }

    // The loaded folder is swapped for another with the same names while a run goes on.
    void runStopsWhenItsFolderIsSwapped_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a link to another folder") << true;
        QTest::newRow("another folder moved in") << false;
    }

    void runStopsWhenItsFolderIsSwapped()
    {
        QFETCH(bool, link);
        Folder parent;
        parent.folder("chosen");
        parent.folder("other");
        for (int i = 0; i < 5; ++i) {
            parent.file("chosen/" + QByteArray::number(i));
            parent.file("other/" + QByteArray::number(i));
        }
        load(parent.at("chosen"));
        afterFirstTick([&] {
            QCOMPARE(::rename(parent.at("chosen").constData(), parent.at("away").constData()), 0);
            if (link)
                parent.link("chosen", parent.at("other"));
            else
                QCOMPARE(::rename(parent.at("other").constData(), parent.at("chosen").constData()), 0);
        });
        runToItsEnd();

        const QByteArray otherNow = link ? "other/" : "chosen/";
        for (int i = 0; i < 5; ++i)
            QVERIFY(parent.exists(otherNow + QByteArray::number(i)));
        QVERIFY(!parent.exists("away/0")); // the first tick's file, in the chosen folder
        QVERIFY(parent.exists("away/1"));
        QCOMPARE(mainWindow().currentFileBox->text(), QStringLiteral("1"));
        QCOMPARE(mainWindow().currentFileBox->toolTip(),
                 QStringLiteral("Not deleted: the folder is no longer at its path"));
        QCOMPARE(mainWindow().pathLine->caption(), QString::fromUtf8(parent.at("chosen")));
    }

    void deleteFolderRemovesOnlyTheLoadedFolder()
    {
        Folder parent;
        parent.folder("chosen");
        load(parent.at("chosen"));
        QCOMPARE(::rename(parent.at("chosen").constData(), parent.at("away").constData()), 0);
        parent.folder("chosen"); // empty too, and standing at the path

        testing::MessageBoxes boxes;
        QTest::mouseClick(mainWindow().deleteFolderButton, Qt::LeftButton);
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().title, QStringLiteral("Error"));
        QVERIFY(parent.exists("chosen"));
        QVERIFY(parent.exists("away"));
    }

    // A folder named with bytes that are not UTF-8, beside the folder its shown name would encode
    // to: taken from the browse window, loaded again from the folder box and cleared.
    void browsedFolderKeepsItsBytes()
    {
        Folder parent;
        const QByteArray chosen("d\xff"), lookAlike("d\xef\xbf\xbd");
        for (const QByteArray &name : {chosen, lookAlike}) {
            parent.folder(name);
            parent.file(name + "/a");
            parent.file(name + "/b");
        }
        mainWindow().browseButton->click();
        BrowseWindow &browse = windows->browse.touch();
        QVERIFY(browse.folderList->open(parent.at(chosen)).ok());
        QTest::mouseClick(browse.okButton, Qt::LeftButton);
        QVERIFY(mainWindow().isVisible());
        QCOMPARE(mainWindow().folderBox->text(), QString::fromUtf8(parent.at(lookAlike) + "/"));

        mainWindow().loadButton->click(); // the box's text as the browse window wrote it
        QCOMPARE(mainWindow().fileList->path(), parent.at(chosen));
        runToItsEnd();
        QVERIFY(!parent.exists(chosen + "/a"));
        QVERIFY(!parent.exists(chosen + "/b"));
        QVERIFY(parent.exists(lookAlike + "/a"));
        QVERIFY(parent.exists(lookAlike + "/b"));

        // Typed over, the text is the user's own again.
        QTest::keyClick(mainWindow().folderBox, Qt::Key_End);
        QTest::keyClick(mainWindow().folderBox, Qt::Key_Backspace);
        QCOMPARE(mainWindow().folderBox->pathBytes(), parent.at(lookAlike));
    }

    void pathLineShowsTheRealFolder_data();
    void pathLineShowsTheRealFolder();
    void aLinkPlantedByAnotherUserIsNotFollowed();
    void anIdleFolderLeavesItsDriveFree_data();
    void anIdleFolderLeavesItsDriveFree();
    void aFolderSwappedWhileIdleIsCaughtByClearFolder_data();
    void aFolderSwappedWhileIdleIsCaughtByClearFolder();
    void aStopOnThePathSaysTheSystemsReason();

    void fileRemovedByOthersBetweenTicksIsNoStop()
    {
        Folder folder;
        folder.files(6);
        load(folder.path());
        afterFirstTick([&] { ::unlink(folder.at("file00001").constData()); });
        // The next tick finds its entry gone; another one goes just before a later tick deletes it.
        connect(mainWindow().clearingTimer, &runtime::Timer::timer, this, [&] {
            if (mainWindow().fileList->entry(0) == "file00003")
                ::unlink(folder.at("file00003").constData());
        });
        runToItsEnd();
        for (int i = 0; i < 6; ++i)
            QVERIFY(!folder.exists(QString::asprintf("file%05d", i).toLatin1()));
        QCOMPARE(mainWindow().countLine->caption(), QStringLiteral("0 Files Found Within The Folder"));
        QCOMPARE(mainWindow().currentFileBox->text(), QString());
        QCOMPARE(mainWindow().currentFileBox->toolTip(), QString());
    }
};

// The folder shown is the folder that is there: reached through the user's own link, the path line
// shows where it really is before anything is cleared.
void RunSafetyTest::pathLineShowsTheRealFolder_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::newRow("a link to the folder") << QByteArray("link");
    QTest::newRow("a link midway") << QByteArray("to-parent/real");
    QTest::newRow("a link, then up and down") << QByteArray("link/../real");
}

void RunSafetyTest::pathLineShowsTheRealFolder()
{
    QFETCH(QByteArray, typed);
    Folder parent;
    parent.folder("real");
    parent.files(3, "real/file%d");
    parent.link("link", parent.at("real"));
    parent.link("to-parent", ".");
    windows.tryLoad(QString::fromUtf8(parent.at(typed)));
    QCOMPARE(mainWindow().fileList->path(), parent.at("real"));
    QCOMPARE(mainWindow().pathLine->caption(), QString::fromUtf8(parent.at("real")));
    QCOMPARE(mainWindow().countLine->caption(), MainWindow::countText(3));
    QCOMPARE(mainWindow().folderBox->text(), QString::fromUtf8(parent.at(typed))); // as typed
}

// Another local user, who may write the folder that holds the typed path, puts a link to a folder
// of root's in its place: root's program does not follow it, says why, and clears nothing.
void RunSafetyTest::aLinkPlantedByAnotherUserIsNotFollowed()
{
    if (!testing::runningAsRoot())
        QSKIP("needs root to become another user");
    Folder shared, roots, empty;
    ::chmod(shared.path().constData(), 0755);
    QCOMPARE(::chown(shared.path().constData(), testing::nobodyId, testing::nobodyId), 0);
    roots.files(5);
    load(empty.path());
    QVERIFY(testing::plantLinkAsNobody(roots.path(), shared.at("chosen")));

    testing::MessageBoxes boxes;
    windows.tryLoad(QString::fromUtf8(shared.at("chosen")));
    QTRY_COMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.front().title, QStringLiteral("Error"));
    QCOMPARE(boxes.seen.front().text, QStringLiteral("This Folder Cannot Be Opened!\n\nThe program could not read "
                                                     "folder: the path passes through a link owned by another user"));
    QCOMPARE(mainWindow().fileList->path(), empty.path());
    QCOMPARE(mainWindow().pathLine->caption(), empty.text());
    click(mainWindow().clearButton);
    QTRY_VERIFY(!mainWindow().clearingTimer->enabled());
    for (int i = 0; i < 5; ++i)
        QVERIFY(roots.exists(QString::asprintf("file%05d", i).toLatin1()));
}

// Nothing of the drive is held while the program is idle, so the drive can be unmounted: after a
// load, after a run and right after "Delete Folder".
void RunSafetyTest::anIdleFolderLeavesItsDriveFree_data()
{
    QTest::addColumn<QByteArray>("then");
    QTest::newRow("loaded") << QByteArray();
    QTest::newRow("after a run") << QByteArray("run");
    QTest::newRow("after an aborted run") << QByteArray("abort");
    QTest::newRow("after a run aborted while the file system hangs") << QByteArray("abort in a wait");
    QTest::newRow("right after Delete Folder") << QByteArray("delete");
}

void RunSafetyTest::anIdleFolderLeavesItsDriveFree()
{
    QFETCH(QByteArray, then);
    Folder host;
    testing::TmpfsMount drive(host);
    if (!drive.mounted())
        QSKIP("mounting is not permitted here");
    QCOMPARE(::mkdir(drive.at("folder").constData(), 0755), 0);
    if (then != "delete") {
        for (const char *name : {"a", "b", "c"})
            QVERIFY(QFile(QString::fromUtf8(drive.at("folder/") + name)).open(QIODevice::WriteOnly));
    }
    load(drive.at("folder"));
    testing::MessageBoxes boxes;
    if (then == "run") {
        runToItsEnd();
        QCOMPARE(mainWindow().fileList->count(), 0);
    } else if (then == "abort") {
        int busy = 0;
        afterFirstTick([&] {
            busy = drive.unmount(); // held while the run goes on
            QTest::keyClick(mainWindow().windowHandle(), Qt::Key_A, Qt::AltModifier);
        });
        click(mainWindow().clearButton);
        QTRY_VERIFY(!mainWindow().clearingTimer->enabled());
        QCOMPARE(busy, EBUSY);
        QCOMPARE(mainWindow().fileList->count(), 2);
    } else if (then == "abort in a wait") {
        // The first step, the run's look at the folder, which opens and holds it, waits; the abort
        // comes meanwhile, and nothing is deleted after it.
        testing::Stall stall([&] { QTest::keyClick(mainWindow().windowHandle(), Qt::Key_A, Qt::AltModifier); });
        click(mainWindow().clearButton);
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(!runtime::worker::waiting());
        QVERIFY(!mainWindow().clearingTimer->enabled());
        QCOMPARE(mainWindow().fileList->count(), 3);
    } else if (then == "delete") {
        click(mainWindow().deleteFolderButton);
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().title, QStringLiteral("Complete"));
    }
    QCOMPARE(drive.unmount(), 0);
}

// The loaded folder swapped for another while nothing is done in it: "Clear Folder" finds out at
// its first step, stops with the reason and deletes nothing of the other folder.
void RunSafetyTest::aFolderSwappedWhileIdleIsCaughtByClearFolder_data()
{
    QTest::addColumn<bool>("drive");
    QTest::newRow("another drive mounted in its place") << true;
    QTest::newRow("another folder moved in") << false;
}

void RunSafetyTest::aFolderSwappedWhileIdleIsCaughtByClearFolder()
{
    QFETCH(bool, drive);
    Folder parent;
    testing::TmpfsMount mounted(parent);
    if (drive && !mounted.mounted())
        QSKIP("mounting is not permitted here");
    const QByteArray chosen = drive ? mounted.path() : parent.at("chosen");
    const auto threeFiles = [&chosen] {
        for (const char *name : {"a", "b", "c"})
            QVERIFY(QFile(QString::fromUtf8(chosen + '/' + name)).open(QIODevice::WriteOnly));
    };
    if (!drive)
        parent.folder("chosen");
    threeFiles();
    load(chosen);
    if (drive) {
        // The root folders of two tmpfs drives have the same inode number: only the device differs.
        QVERIFY(mounted.mount());
    } else {
        QCOMPARE(::rename(chosen.constData(), parent.at("away").constData()), 0);
        parent.folder("chosen");
    }
    threeFiles();
    runToItsEnd();
    QCOMPARE(mainWindow().currentFileBox->text(), QStringLiteral("a"));
    QCOMPARE(mainWindow().currentFileBox->toolTip(),
             QStringLiteral("Not deleted: the folder is no longer at its path"));
    for (const char *name : {"a", "b", "c"})
        QVERIFY(::access((chosen + '/' + name).constData(), F_OK) == 0);
    if (drive)
        QCOMPARE(mounted.unmount(), 0);
    const QByteArray loaded = drive ? chosen : parent.at("away");
    for (const char *name : {"a", "b", "c"})
        QVERIFY(::access((loaded + '/' + name).constData(), F_OK) == 0);
}

// A path that fails for a reason of the system's, mid-run: the stop says that reason.
void RunSafetyTest::aStopOnThePathSaysTheSystemsReason()
{
    Folder parent;
    parent.folder("p");
    parent.folder("p/chosen");
    parent.files(3, "p/chosen/file%d");
    load(parent.at("p/chosen"));
    afterFirstTick([&] {
        QCOMPARE(::rename(parent.at("p").constData(), parent.at("away").constData()), 0);
        parent.link("p", "p"); // a link to itself where the folder's parent was
    });
    runToItsEnd();
    QCOMPARE(mainWindow().currentFileBox->text(), QStringLiteral("file1"));
    QCOMPARE(mainWindow().currentFileBox->toolTip(), QStringLiteral("Not deleted: the path has too many links"));
    QVERIFY(parent.exists("away/chosen/file1"));
}

QTEST_MAIN(RunSafetyTest)
#include "tst_runsafety.moc"
