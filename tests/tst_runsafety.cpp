#include "fixture.h"
#include "forms/browsewindow.h"
#include "forms/mainwindow.h"

#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace forms;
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
        QVERIFY(mainWindow().fileList->folder().isRoot());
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

QTEST_MAIN(RunSafetyTest)
#include "tst_runsafety.moc"
