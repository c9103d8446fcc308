#include "fixture.h"
#include "forms/mainwindow.h"
#include "forms/retrywindow.h"
#include "forms/troubleshootingwindow.h"
#include "mounts.h"

#include <QTest>

using namespace forms;
using testing::Folder;

// What the user is told about the files a run leaves: the reason beside a stopped run, and the
// list a retry run leaves behind.
class ReasonsTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    void load(const QByteArray &path) { windows.load(path); }
    // The retry run from the troubleshooting window, to its end box.
    testing::MessageBoxes::Seen retryToItsEnd()
    {
        testing::MessageBoxes boxes;
        mainWindow().filesNotDeletedLink->clicked();
        windows->troubleshooting->removeOtherFilesButton->click();
        // QTRY_VERIFY_WITH_TIMEOUT leaves its function with a plain return when it fails, which
        // would not compile in a function that returns a value, hence the void lambda. After a
        // timeout control still reaches the next line, so that line must cope with an empty list.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!boxes.seen.isEmpty(), 20000); }();
        return boxes.seen.isEmpty() ? testing::MessageBoxes::Seen{} : boxes.seen.front();
    }

    // An overlay of a lower layer that holds `lower` (names ending in "/" are folders, ".ro" files
    // read-only) at "merged" in `host`, over an empty upper layer.
    static testing::Mount overlay(const Folder &host, const QList<QByteArray> &lower)
    {
        for (const char *layer : {"lower", "upper", "work", "merged"})
            host.folder(layer);
        for (const QByteArray &name : lower) {
            if (name.endsWith('/'))
                host.folder("lower/" + name.chopped(1));
            else
                host.file("lower/" + name, name.endsWith(".ro") ? 0444 : 0644);
        }
        return testing::Mount::byTool(
            QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("overlay"), QStringLiteral("overlay"), QStringLiteral("-o"),
             QStringLiteral("lowerdir=%1,upperdir=%2,workdir=%3")
                 .arg(QFile::decodeName(host.at("lower")), QFile::decodeName(host.at("upper")),
                      QFile::decodeName(host.at("work"))),
             QFile::decodeName(host.at("merged"))});
    }

private Q_SLOTS:
    void init()
    {
        windows.start();
        (void)windows->main.show();
    }
    void cleanup() { windows.finish(); }

    void stoppedRunSaysWhyBesideTheFile()
    {
        Folder folder;
        folder.file("a");
        // Unlinking depends on the folder's permissions, not on the file's mode, so the system
        // alone would let the owner delete this file. The refusal is the program's own.
        folder.file("b.ro", 0444);
        load(folder.path());
        windows.runToItsEnd();
        const runtime::TextBox *box = mainWindow().currentFileBox;
        QCOMPARE(box->text(), QStringLiteral("b.ro"));
        QCOMPARE(box->toolTip(), QStringLiteral("Not deleted: the file is read-only"));
        QCOMPARE(box->accessibleDescription(), box->toolTip());
        load(folder.path());
        QCOMPARE(box->toolTip(), QString());
        QCOMPARE(box->text(), QStringLiteral("b.ro")); // the name stays until the next tick
    }

    void retryRunListsWhatItLeft()
    {
        Folder folder;
        for (const char *name : {"a", "c", "e"})
            folder.file(name);
        for (const char *name : {"b.ro", "d.ro"})
            folder.file(name, 0444);
        folder.fifo("fifo");
        folder.file(".hidden");
        load(folder.path());
        mainWindow().showHiddenButton->click();

        const auto end = retryToItsEnd();
        // Files left because they are hidden or read-only do not make the retry a failure; the
        // next test shows what does.
        QCOMPARE(end.title, QStringLiteral("Success"));
        QCOMPARE(end.text, QStringLiteral("All Removable Files Have Been Removed"));
        QCOMPARE(end.details, QStringLiteral("3 files removed.\n\nLeft in the folder:\n\n"
                                             "the file is hidden (1):\n    .hidden\n\n"
                                             "the file is read-only (2):\n    b.ro\n    d.ro"));
        QVERIFY(!folder.exists("a") && !folder.exists("c") && !folder.exists("e"));
    }

    // A file refused during the retry run and removed by something else before it ends is not
    // left in the folder: the end box does not list it.
    void retryRunListsOnlyWhatIsStillThere()
    {
        Folder folder;
        folder.file("a");
        folder.file("b.ro", 0444);
        folder.file("c");
        load(folder.path());
        int ticks = 0;
        connect(windows->retry.touch().retryTimer, &runtime::Timer::timer, this, [&] {
            if (++ticks == 2) // "b.ro" refused
                QCOMPARE(::unlink(folder.at("b.ro").constData()), 0);
        });
        const auto end = retryToItsEnd();
        QVERIFY(ticks > 2);
        QCOMPARE(end.title, QStringLiteral("Success"));
        QCOMPARE(end.details, QStringLiteral("2 files removed."));
    }

    // A listed file replaced by a folder while nothing was done in the folder is no file the retry
    // run left: it starts from what the folder holds now.
    void retryRunStartsFromWhatTheFolderHoldsNow()
    {
        Folder folder;
        folder.file("a");
        folder.file("b");
        load(folder.path());
        QCOMPARE(::unlink(folder.at("a").constData()), 0);
        folder.folder("a");
        const auto end = retryToItsEnd();
        QCOMPARE(end.title, QStringLiteral("Success"));
        QCOMPARE(end.details, QStringLiteral("1 file removed."));
        QVERIFY(folder.exists("a") && !folder.exists("b"));
    }

    void retryRunOnAFolderThatRefusesEveryFileIsAnError()
    {
        Folder folder;
        folder.folder("ro");
        // The files are made before the mount, since nothing can be created through a read-only
        // one.
        folder.files(3, "ro/file%d");
        const testing::Mount readOnly = testing::Mount::readOnlyBind(folder.at("ro"));
        if (!readOnly)
            QSKIP(readOnly.unavailable());
        load(folder.at("ro"));
        const auto end = retryToItsEnd();
        QCOMPARE(end.title, QStringLiteral("Error"));
        QCOMPARE(end.text, QStringLiteral("Not All Removable Files Could Be Removed!\n\n"
                                          "The program could not delete file: the file system is read-only"));
        QVERIFY(end.details.startsWith(QStringLiteral("0 files removed.")));
        QVERIFY(folder.exists("ro/file0"));
    }

    // On overlayfs a file of the lower layer that is deleted keeps its count of links (it is the
    // lower file's), and a folder likewise: each run, and "Delete Folder", says what happened.
    void onAnOverlayEveryRunSaysWhatHappened_data()
    {
        QTest::addColumn<QByteArray>("how");
        QTest::newRow("Clear Folder") << QByteArray("clear");
        QTest::newRow("the retry run") << QByteArray("retry");
        QTest::newRow("Delete Folder") << QByteArray("delete folder");
    }

    void onAnOverlayEveryRunSaysWhatHappened()
    {
        QFETCH(QByteArray, how);
        Folder host;
        const QList<QByteArray> lower = how == "delete folder" ? QList<QByteArray>{"empty/"}
                                        : how == "retry"       ? QList<QByteArray>{"a", "b", "c", "d.ro"}
                                                               : QList<QByteArray>{"a", "b", "c", "d"};
        const testing::Mount merged = overlay(host, lower);
        if (!merged)
            QSKIP(merged.unavailable());
        if (how == "delete folder") {
            load(host.at("merged/empty"));
            testing::MessageBoxes boxes;
            mainWindow().deleteFolderButton->click();
            QTRY_COMPARE(boxes.seen.size(), 1);
            QCOMPARE(boxes.seen.front().text, QStringLiteral("This Folder Has Been Removed"));
            QVERIFY(!host.exists("merged/empty"));
            return;
        }
        load(host.at("merged"));
        if (how == "clear") {
            windows.runToItsEnd();
            QCOMPARE(mainWindow().currentFileBox->toolTip(), QString());
            QCOMPARE(mainWindow().fileList->count(), 0);
            QCOMPARE(mainWindow().countLine->caption(), QStringLiteral("0 Files Found Within The Folder"));
        } else {
            const auto end = retryToItsEnd();
            QCOMPARE(end.title, QStringLiteral("Success"));
            QCOMPARE(end.details, QStringLiteral("3 files removed.\n\nLeft in the folder:\n\n"
                                                 "the file is read-only (1):\n    d.ro"));
            QVERIFY(host.exists("merged/d.ro"));
        }
        for (const char *name : {"a", "b", "c", "d"})
            QVERIFY(!host.exists(QByteArray("merged/") + name));
    }

    void deleteFolderSaysWhyItCannot()
    {
        Folder folder;
        folder.folder("only-hidden");
        // The leading dot hides the file, yet the folder is not empty and the system refuses to
        // remove it.
        folder.file("only-hidden/.keep");
        load(folder.at("only-hidden"));
        testing::MessageBoxes boxes;
        mainWindow().deleteFolderButton->click();
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().text,
                 QStringLiteral("This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!"));
        QCOMPARE(boxes.seen.front().details, QStringLiteral("remove folder: the folder still holds hidden files"));
    }
};

QTEST_MAIN(ReasonsTest)
#include "tst_reasons.moc"
