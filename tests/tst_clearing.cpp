#include "fixture.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include <dirent.h>
#include <unistd.h>

using namespace forms;
using runtime::ProgressBar;
using testing::click;
using testing::Folder;

// The timed clearing run, its stop conditions and abort, and "Delete Folder".
class ClearingTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    void runToItsEnd() { windows.runToItsEnd(); }

private Q_SLOTS:
    void init()
    {
        windows.start();
        (void)windows->main.show();
    }
    void cleanup() { windows.finish(); }

    void runClearsAFolderOfPlainFiles()
    {
        Folder folder;
        folder.files(25);
        windows.load(folder);
        runToItsEnd();
        // The names must match those files() makes, here file00000 to file00024.
        for (int i = 0; i < 25; ++i)
            QVERIFY(!folder.exists(QString::asprintf("file%05d", i).toLatin1()));
        QCOMPARE(mainWindow().currentFileBox->text(), QString());
        QCOMPARE(mainWindow().countLine->caption(), QStringLiteral("0 Files Found Within The Folder"));
        // One step for each deleted file: the maximum was set to 25 by loading, and the value ends
        // there.
        QCOMPARE(windows.progress(ProgressBar::Value), 25.0f);
        QCOMPARE(windows.progress(ProgressBar::Maximum), 25.0f);
        QCOMPARE(mainWindow().pathLine->caption(), folder.text());
        QCOMPARE(mainWindow().focusWidget(), mainWindow().fileList);
    }

    void runStopsAtTheFirstEntryItMayNotDelete_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QByteArray>("stopsAt");
        QTest::addColumn<QList<QByteArray>>("deleted");
        // Listed order: a, b-link, c.ro, ...
        QTest::newRow("read-only") << false << QByteArray("c.ro") << QList<QByteArray>{"a", "b-link"};
        // With hidden files shown, ".hidden" sorts before "a", so the run stops at its very first
        // entry and deletes nothing.
        QTest::newRow("hidden listed") << true << QByteArray(".hidden") << QList<QByteArray>{};
    }

    void runStopsAtTheFirstEntryItMayNotDelete()
    {
        QFETCH(bool, hidden);
        QFETCH(QByteArray, stopsAt);
        QFETCH(QList<QByteArray>, deleted);
        Folder folder, outside;
        outside.file("target");
        folder.file("a");
        // The link itself is deleted, while the file it leads to, outside the folder, must
        // survive.
        folder.link("b-link", outside.at("target"));
        // Removing a file needs write permission on its folder, not on the file, so the system
        // would allow this one to go; stopping here is the program's own rule.
        folder.file("c.ro", 0444);
        folder.file("d");
        folder.file(".hidden");
        folder.fifo("fifo");
        folder.folder("sub");
        windows.load(folder);
        if (hidden)
            click(mainWindow().showHiddenButton);
        runToItsEnd();

        // Entries are taken from the top, so the refused one is left at row 0 with everything
        // after it untouched.
        QCOMPARE(mainWindow().fileList->entry(0), stopsAt);
        QCOMPARE(mainWindow().currentFileBox->text(), QString::fromLatin1(stopsAt));
        for (const QByteArray &name : QList<QByteArray>{"a", "b-link", "c.ro", "d", ".hidden", "fifo", "sub"})
            QCOMPARE(folder.exists(name), !deleted.contains(name));
        QVERIFY(outside.exists("target"));

        // Another "Clear Folder" stops at the same file without deleting anything.
        const int count = mainWindow().fileList->count();
        runToItsEnd();
        QCOMPARE(mainWindow().fileList->count(), count);
    }

    // The folder holds just a hidden file, which is not listed by default, so the run has nothing
    // to delete and the file stays.
    void runOnAnEmptyListDeletesNothing()
    {
        Folder folder;
        folder.file(".hidden");
        windows.load(folder);
        (void)mainWindow().currentFileBox->setText(QStringLiteral("before"));
        runToItsEnd();
        // The box held "before", so finding it empty shows that even a run with no entries clears
        // it.
        QCOMPARE(mainWindow().currentFileBox->text(), QString());
        QCOMPARE(mainWindow().countLine->caption(), QStringLiteral("0 Files Found Within The Folder"));
        QCOMPARE(windows.progress(ProgressBar::Value), 0.0f);
        QVERIFY(folder.exists(".hidden"));
    }

    void aFullBarDoesNotEndTheRun()
    {
        Folder folder;
        folder.files(3);
        windows.load(folder);
        folder.files(8, "more%02d"); // arrived after loading: more files than the maximum
        runToItsEnd();
        QCOMPARE(mainWindow().fileList->count(), 0);
        // Eleven files are deleted, but the maximum stays at the 3 set by loading, so the bar
        // stops there while the run goes on until the list is empty.
        QCOMPARE(windows.progress(ProgressBar::Value), 3.0f);
    }

    void pathLineShowsTheListedFolderNotTheTypedText()
    {
        Folder folder;
        folder.files(2);
        windows.load(folder);
        (void)mainWindow().folderBox->setText(QStringLiteral("/somewhere/else"));
        runToItsEnd();
        // The run works on the folder that was loaded; text typed into the box afterwards changes
        // neither the path line nor what is deleted.
        QCOMPARE(mainWindow().pathLine->caption(), folder.text());
        QCOMPARE(mainWindow().fileList->count(), 0);
    }

    void abortStopsTheRunBetweenTicks_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("Alt+A in the folder box") << true;
    }

    void abortStopsTheRunBetweenTicks()
    {
        QFETCH(bool, byKey);
        Folder folder;
        folder.files(1000);
        windows.load(folder);
        // The shortcut needs an active window, so this wait comes before the run starts.
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
        click(mainWindow().clearButton);
        QTRY_VERIFY(mainWindow().fileList->count() < 1000);
        if (byKey) {
            mainWindow().folderBox->setFocus();
            // Sent to the window and not to the box, so Qt routes it as it would a typed key,
            // shortcuts included, while the box has the focus.
            QTest::keyClick(mainWindow().windowHandle(), Qt::Key_A, Qt::AltModifier);
        } else {
            click(mainWindow().abortButton);
        }
        QVERIFY(!mainWindow().clearingTimer->enabled());
        const int left = mainWindow().fileList->count();
        // Files must remain, or the run could have ended by itself before the abort.
        QVERIFY(left > 0);
        // Gives a tick that was still due the time to fire; any such tick would lower the count.
        QTest::qWait(20);
        QCOMPARE(mainWindow().fileList->count(), left);
        // Each tick was whole: the list, the count line and the bar agree.
        QCOMPARE(mainWindow().countLine->caption(), MainWindow::countText(left));
        // With 990 files left, for example, the bar has to stand at 10.
        QCOMPARE(windows.progress(ProgressBar::Value), float(1000 - left));
    }

    void loadingAFolderStopsARun()
    {
        Folder first, second;
        first.files(1000);
        second.files(5);
        windows.load(first);
        click(mainWindow().clearButton);
        // This file is listed first and so is the first to go, which shows that the run has begun.
        QTRY_VERIFY(first.exists("file00000") == false);
        windows.load(second);
        QVERIFY(!mainWindow().clearingTimer->enabled());
        QTest::qWait(20);
        QCOMPARE(mainWindow().fileList->count(), 5);
        // The last listed file of the first folder is still there, so loading the second one cut
        // the run short.
        QVERIFY(first.exists("file00999"));
    }

    void runGoesOnWhileTheWindowIsHidden()
    {
        Folder folder;
        folder.files(10);
        windows.load(folder);
        click(mainWindow().clearButton);
        (void)windows->main.hide();
        // The timer goes off when the list is empty, so this waits for the run's own end with the
        // window out of sight.
        QTRY_VERIFY(!mainWindow().clearingTimer->enabled());
        QCOMPARE(mainWindow().fileList->count(), 0);
    }

    void runStopsWhenTheFolderGoesAway()
    {
        Folder parent;
        parent.folder("inner");
        parent.files(1000, "inner/f%05d");
        windows.load(parent.at("inner"));
        QCOMPARE(mainWindow().fileList->count(), 1000);
        click(mainWindow().clearButton);
        QTRY_VERIFY(mainWindow().fileList->count() < 1000);
        ::rename(parent.at("inner").constData(), parent.at("moved").constData());
        // The folder was renamed in mid-run, so its old path no longer exists and the run has to
        // stop by itself.
        QTRY_VERIFY(!mainWindow().clearingTimer->enabled());
        // The entries not yet deleted stay in the list; a vanished folder is not shown as an empty
        // one.
        QVERIFY(mainWindow().fileList->count() > 0);
    }

    // Every tick reads the whole folder again: files added and removed behind a run are in the
    // list after the next tick, each listed where a fresh sort puts it.
    void runListsWhatTheFolderHoldsAfterEveryTick()
    {
        Folder folder;
        folder.files(8);
        windows.load(folder);
        // What a plain readdir finds, in the order a full sort gives.
        const auto plainFiles = [&folder] {
            QList<QByteArray> names;
            DIR *dir = ::opendir(folder.path().constData());
            while (const dirent *entry = ::readdir(dir)) {
                // Keeps regular files without a leading dot, which also drops the "." and ".."
                // that readdir returns.
                if (entry->d_type == DT_REG && entry->d_name[0] != '.')
                    names.append(entry->d_name);
            }
            ::closedir(dir);
            // Uses the program's own ordering function, so a difference means a misplaced, missing
            // or extra row and not another idea of the order.
            std::sort(names.begin(), names.end(),
                      [](const QByteArray &a, const QByteArray &b) { return fs::listedBefore(a, b); });
            return names;
        };
        // One change is made after each of the first four ticks, touching the front, the end and
        // the middle of the list.
        const std::vector<std::function<void()>> behind{
            [&] { folder.file("a-new"); }, // listed first: the next tick deletes it
            [&] { ::unlink(folder.at(mainWindow().fileList->entry(mainWindow().fileList->count() - 1)).constData()); },
            [&] { folder.file("file00003b"); },
            [&] { ::rename(folder.at("file00006").constData(), folder.at("B-renamed").constData()); },
        };
        int tick = 0;
        std::optional<std::pair<QList<QByteArray>, QList<QByteArray>>> firstWrong; // listed, in the folder
        // Qt calls slots in the order they were connected, so this has to be connected after the
        // window's own handler to see the result of a tick. It compares first and changes the
        // folder afterwards, leaving the change for the next tick to find.
        connect(mainWindow().clearingTimer, &runtime::Timer::timer, this, [&] {
            QList<QByteArray> listed;
            for (int row = 0; row < mainWindow().fileList->count(); ++row)
                listed.append(mainWindow().fileList->entry(row));
            // Only the first difference is kept, and it is compared after the run, because a
            // QCOMPARE failing in here would leave the lambda and let the run go on.
            if (!firstWrong && listed != plainFiles())
                firstWrong.emplace(listed, plainFiles());
            if (tick < int(behind.size()))
                behind[std::size_t(tick++)]();
        });
        runToItsEnd();
        if (firstWrong)
            QCOMPARE(firstWrong->first, firstWrong->second);
        // Proves that the run lasted long enough for all four changes to be made.
        QCOMPARE(tick, int(behind.size()));
        QCOMPARE(plainFiles(), QList<QByteArray>{});
    }

    // A listed file that became something the list does not hold while nothing was done in the
    // folder: the run starts from what the folder holds now, so it leaves the list before the
    // run's first delete, and the run goes on past it to its end.
    void anEntryThatChangedWhileIdleLeavesTheListFirst_data()
    {
        QTest::addColumn<QByteArray>("becomes");
        QTest::newRow("a folder") << QByteArray("folder");
        QTest::newRow("a FIFO") << QByteArray("fifo");
        QTest::newRow("a link to a folder") << QByteArray("link to a folder");
        QTest::newRow("a link whose target became a folder") << QByteArray("target became a folder");
    }

    void anEntryThatChangedWhileIdleLeavesTheListFirst()
    {
        QFETCH(QByteArray, becomes);
        Folder folder;
        folder.folder("elsewhere");
        folder.file("elsewhere/target");
        if (becomes == "target became a folder")
            folder.link("a", folder.at("elsewhere/target"));
        else
            folder.file("a");
        folder.file("b");
        windows.load(folder);
        QCOMPARE(mainWindow().fileList->entry(0), QByteArray("a"));
        if (becomes == "target became a folder") {
            QCOMPARE(::unlink(folder.at("elsewhere/target").constData()), 0);
            folder.folder("elsewhere/target");
        } else {
            QCOMPARE(::unlink(folder.at("a").constData()), 0);
        }
        if (becomes == "folder") {
            folder.folder("a");
            folder.file("a/inside");
        } else if (becomes == "fifo") {
            folder.fifo("a");
        } else if (becomes == "link to a folder") {
            folder.link("a", folder.at("elsewhere"));
        }
        QStringList shown; // the file each tick shows as it deletes
        connect(mainWindow().clearingTimer, &runtime::Timer::timer, this,
                [&] { shown.append(mainWindow().currentFileBox->text()); });
        runToItsEnd();
        QCOMPARE(shown.value(0), QStringLiteral("b"));
        QCOMPARE(mainWindow().currentFileBox->toolTip(), QString()); // not stopped: done
        QVERIFY(!folder.exists("b"));
        QVERIFY(folder.exists("a"));
        QVERIFY(folder.exists("elsewhere/target"));
        if (becomes == "folder")
            QVERIFY(folder.exists("a/inside"));
        QCOMPARE(mainWindow().fileList->count(), 0);
    }

    void deleteFolderReportsItsOutcome_data()
    {
        QTest::addColumn<QByteArray>("content"); // what the listed folder holds
        QTest::addColumn<bool>("removed");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("a file") << QByteArray("file") << false;
        QTest::newRow("only hidden files") << QByteArray(".hidden") << false;
        QTest::newRow("only subfolders") << QByteArray("sub/") << false;
    }

    void deleteFolderReportsItsOutcome()
    {
        // A trailing slash in the content asks for a subfolder, so "sub/" makes target/sub, while
        // "file" makes a plain file and an empty value leaves the folder bare.
        QFETCH(QByteArray, content);
        QFETCH(bool, removed);
        Folder parent, typed;
        parent.folder("target");
        if (content.endsWith('/'))
            parent.folder("target/" + content.chopped(1));
        else if (!content.isEmpty())
            parent.file("target/" + content);
        windows.load(parent.at("target"));
        (void)mainWindow().folderBox->setText(typed.text()); // typed, not loaded: has no bearing
        const QString countLine = mainWindow().countLine->caption();

        // Set up before the click so that the box it raises is recorded.
        testing::MessageBoxes boxes;
        click(mainWindow().deleteFolderButton);
        QCOMPARE(boxes.seen.size(), 1);
        if (removed) {
            // A removal is reported with the Warning icon and a refusal with Information, so the
            // icon alone does not tell success from failure.
            QCOMPARE(boxes.seen[0].text, QStringLiteral("This Folder Has Been Removed"));
            QCOMPARE(boxes.seen[0].title, QStringLiteral("Complete"));
            QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
        } else {
            QCOMPARE(boxes.seen[0].text,
                     QStringLiteral("This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!"));
            QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
            QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
        }
        QCOMPARE(parent.exists("target"), !removed);
        // The folder typed into the box is empty and could have been removed, so its survival
        // shows that the button acts on the loaded one.
        QVERIFY(QFileInfo::exists(typed.text()));
        QCOMPARE(mainWindow().fileList->path(), parent.at("target")); // nothing in the window changes
        QCOMPARE(mainWindow().countLine->caption(), countLine);

        // A second click finds the folder gone, or still full: the failure message.
        click(mainWindow().deleteFolderButton);
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[1].title, QStringLiteral("Error"));
    }

    // Even with "/" listed, the button has to end in the ordinary error box.
    void deleteFolderAtTheRootRemovesNothing()
    {
        windows.tryLoad(QStringLiteral("/"));
        testing::MessageBoxes boxes;
        click(mainWindow().deleteFolderButton);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
        QVERIFY(QFileInfo::exists(QStringLiteral("/")));
    }
};

QTEST_MAIN(ClearingTest)
#include "tst_clearing.moc"
