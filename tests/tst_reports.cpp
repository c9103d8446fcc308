#include "fixture.h"
#include "mounts.h"
#include "nobody.h"

#include "fs/filesystem.h"
#include "fs/folderwatch.h"
#include "reading.h"

#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace forms;
using testing::click;
using testing::Folder;

// A run keeps its list from what the kernel reports of the folder: after every tick the list is
// what a fresh reading would give, whatever else changes the folder meanwhile.
class ReportsTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    QList<QByteArray> listed()
    {
        QList<QByteArray> names;
        for (int i = 0; i < mainWindow().fileList->count(); ++i)
            names.append(mainWindow().fileList->entry(i));
        return names;
    }
    static QList<QByteArray> freshReading(const QByteArray &path)
    {
        QList<QByteArray> names;
        const auto entries = testing::listFiles(path, false);
        if (entries)
            for (const fs::Entry &entry : entries.value())
                names.append(entry.name);
        return names;
    }
    // One tick of the run, as its timer gives it.
    bool tick()
    {
        mainWindow().onTimer();
        return mainWindow().clearingTimer->enabled();
    }
    void startRun()
    {
        click(mainWindow().clearButton);
        // The ticks are given by the test, one at a time.
        QVERIFY(mainWindow().clearingTimer->enabled());
    }

    // What a second process does to the folder between two ticks: names made, renamed (over
    // others too, and to names that sort first), given other permissions, removed; hidden files,
    // folders and links beside them.
    static void changeFromAnotherProcess(const Folder &folder, int step)
    {
        const pid_t child = ::fork();
        if (child != 0) {
            ::waitpid(child, nullptr, 0);
            return;
        }
        QRandomGenerator random(quint32(step) * 7919u);
        const QList<QByteArray> there = freshReading(folder.path());
        const auto any = [&] { return there.isEmpty() ? QByteArray("none") : there[random.bounded(there.size())]; };
        const QByteArray n = QByteArray::number(step);
        for (int i = 0; i < 3; ++i) {
            switch (random.bounded(9)) {
            case 0:
                folder.file("new-" + n + "-" + QByteArray::number(i));
                break;
            case 1:
                (void)std::rename(folder.at(any()).constData(), folder.at("!first-" + n).constData());
                break;
            case 2:
                (void)std::rename(folder.at(any()).constData(), folder.at(any()).constData()); // over another
                break;
            case 3:
                (void)std::rename(folder.at(any()).constData(), folder.at("zz-" + n).constData());
                break;
            case 4:
                (void)::chmod(folder.at(any()).constData(), 0600);
                break;
            case 5:
                (void)::unlink(folder.at(any()).constData());
                break;
            case 6:
                folder.file(".hidden-" + n);
                folder.folder("folder-" + n);
                break;
            case 7:
                folder.link("link-" + n, "new-" + n + "-0");
                break;
            case 8:
                folder.file("\xc3\x89t\xc3\xa9-" + n); // not ASCII
                break;
            }
        }
        ::_exit(0);
    }

private Q_SLOTS:
    void init()
    {
        windows.start();
        (void)windows->main.show();
    }
    void cleanup() { windows.finish(); }

    void theListIsWhatAReadingGivesAfterEveryTick()
    {
        Folder folder;
        folder.files(40);
        windows.load(folder);
        changeFromAnotherProcess(folder, 0); // while idle, between the load and the run
        startRun();
        int ticks = 0;
        for (; ticks < 400; ++ticks) {
            if (ticks < 60)
                changeFromAnotherProcess(folder, ticks + 1);
            if (!tick())
                break;
            QCOMPARE(listed(), freshReading(folder.path()));
        }
        QVERIFY(ticks < 400);
        // Every file the other process added was deleted by the run; what it may not list stays.
        QCOMPARE(freshReading(folder.path()), QList<QByteArray>{});
        QCOMPARE(mainWindow().currentFileBox->toolTip(), QString());
    }

    // What a link leads to can change without a report about the folder that holds the link.
    void aLinkWhoseTargetBecomesAFolderLeavesTheList()
    {
        Folder outside;
        outside.file("target");
        Folder folder;
        folder.files(3);
        folder.link("link", outside.at("target"));
        windows.load(folder);
        QVERIFY(listed().contains("link"));
        startRun();
        QVERIFY(::unlink(outside.at("target").constData()) == 0);
        outside.folder("target");
        QVERIFY(tick());
        QCOMPARE(listed(), freshReading(folder.path()));
        QVERIFY(!listed().contains("link"));
        QVERIFY(folder.exists("link"));
    }

    // The same later in the run, among more links than a tick looks at: the link is looked at
    // again before its turn comes, and the run goes past it to its end.
    void aLinkWhoseTargetBecomesAFolderMidRunIsNeverItsStop()
    {
        Folder outside;
        outside.file("target");
        outside.file("other");
        Folder folder;
        for (const char *name : {"a1", "a2", "a3", "a4"})
            folder.file(name);
        // By bytes, as links are kept, the changing link comes last; listed, it comes fifth.
        folder.link("b-link", outside.at("target"));
        for (int i = 0; i < 200; ++i)
            folder.link("F-link-" + QByteArray::number(i).rightJustified(3, '0'), outside.at("other"));
        windows.load(folder);
        QCOMPARE(mainWindow().fileList->entry(4), QByteArray("b-link"));
        startRun();
        QVERIFY(tick());
        QVERIFY(tick());
        QVERIFY(::unlink(outside.at("target").constData()) == 0);
        outside.folder("target");
        int ticks = 0;
        for (; ticks < 400 && tick(); ++ticks)
            QVERIFY(mainWindow().currentFileBox->text() != QStringLiteral("b-link"));
        QVERIFY(ticks < 400);
        QCOMPARE(mainWindow().currentFileBox->toolTip(), QString()); // ended by itself, not stopped
        QCOMPARE(listed(), QList<QByteArray>{});
        QVERIFY(folder.exists("b-link"));
    }

    // A link far down the list whose target comes to be a file is listed again within a round of
    // looks at the links, long before the run comes near it.
    void aLinkThatComesToLeadToAFileIsListedWithinARound()
    {
        Folder outside;
        outside.folder("target");
        outside.file("other");
        Folder folder;
        folder.files(100);
        folder.link("zz-link", outside.at("target"));
        for (int i = 0; i < 40; ++i)
            folder.link("link-" + QByteArray::number(i).rightJustified(2, '0'), outside.at("other"));
        windows.load(folder);
        QVERIFY(!listed().contains("zz-link"));
        startRun();
        QVERIFY(tick());
        QVERIFY(::rmdir(outside.at("target").constData()) == 0);
        outside.file("target");
        // 41 links, looked at sixteen a tick.
        for (int ticks = 0; ticks < 3; ++ticks)
            QVERIFY(tick());
        QVERIFY(listed().contains("zz-link"));
        QCOMPARE(listed(), freshReading(folder.path()));
    }

    // The same where the run would end before the round comes to the link: an empty list is not
    // believed while the folder holds links not looked at since.
    void aRunDoesNotEndWhileALinkThatCameToLeadToAFileIsLeft()
    {
        Folder outside;
        outside.folder("target");
        outside.folder("other");
        Folder folder;
        folder.file("a");
        for (int i = 0; i < 40; ++i)
            folder.link("link-" + QByteArray::number(i).rightJustified(2, '0'), outside.at("other"));
        folder.link("zz-link", outside.at("target"));
        windows.load(folder);
        QCOMPARE(listed(), QList<QByteArray>{"a"});
        startRun();
        QVERIFY(::rmdir(outside.at("target").constData()) == 0);
        outside.file("target");
        int ticks = 0;
        for (; ticks < 100 && tick(); ++ticks) {
        }
        QVERIFY(ticks < 100);
        QCOMPARE(mainWindow().currentFileBox->toolTip(), QString());
        QVERIFY2(!folder.exists("zz-link"), "the run ended with a file left");
        QVERIFY(outside.exists("target"));
        QCOMPARE(listed(), QList<QByteArray>{});
    }

    // A link made during a run is looked at again as the links of the run's start are: its target
    // turned into a folder takes it off the list, and the run goes past it to its end.
    void aLinkMadeDuringARunWhoseTargetBecomesAFolderIsNeverItsStop()
    {
        Folder outside;
        outside.file("target");
        Folder folder;
        folder.files(8);
        windows.load(folder);
        startRun();
        QVERIFY(tick());
        folder.link("file00003-link", outside.at("target"));
        QVERIFY(tick());
        QVERIFY(listed().contains("file00003-link"));
        QVERIFY(::unlink(outside.at("target").constData()) == 0);
        outside.folder("target");
        int ticks = 0;
        for (; ticks < 100 && tick(); ++ticks) {
        }
        QVERIFY(ticks < 100);
        QCOMPARE(mainWindow().currentFileBox->toolTip(), QString()); // ended by itself, not stopped
        QCOMPARE(listed(), QList<QByteArray>{});
        QVERIFY(folder.exists("file00003-link"));
    }

    // A run that stops at a file it may not delete leaves the list what a fresh reading gives,
    // links whose targets changed unreported among it.
    void aStoppedRunLeavesTheListFresh()
    {
        Folder outside;
        outside.file("target");
        Folder folder;
        folder.file("a");
        folder.file("b.ro", 0444);
        for (int i = 0; i < 60; ++i)
            folder.link("link-" + QByteArray::number(i).rightJustified(2, '0'), outside.at("target"));
        windows.load(folder);
        startRun();
        QVERIFY(tick()); // "a"
        QVERIFY(::unlink(outside.at("target").constData()) == 0);
        outside.folder("target");
        QVERIFY(!tick()); // "b.ro", refused
        QCOMPARE(mainWindow().currentFileBox->toolTip(), QStringLiteral("Not deleted: the file is read-only"));
        QCOMPARE(listed(), freshReading(folder.path()));
        QCOMPARE(listed(), QList<QByteArray>{"b.ro"});
    }

    // Reports that overflow their queue leave doubt: only a whole reading says what the folder holds.
    void anOverflowEndsInAWholeReading()
    {
        QFile limit(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
        const int queued = limit.open(QIODevice::ReadOnly) ? limit.readAll().trimmed().toInt() : 0;
        if (queued <= 0 || queued > 200000)
            QSKIP("the queue of reports is too long here to overflow in a test");
        Folder folder;
        folder.files(10);
        folder.file("a");
        folder.file("b");
        windows.load(folder);
        // Two files by turns: reports of one file in a row would be merged into one.
        for (int i = 0; i <= queued; ++i)
            QVERIFY(::chmod(folder.at(i % 2 ? "a" : "b").constData(), i % 4 < 2 ? 0600 : 0644) == 0);
        // Past the overflow: no report of these is kept.
        folder.file("after-overflow");
        QVERIFY(::unlink(folder.at("file00005").constData()) == 0);
        startRun();
        QVERIFY(tick());
        QCOMPARE(listed(), freshReading(folder.path()));
        QVERIFY(listed().contains("after-overflow"));
    }

    // Where the user's limit of watches is reached, a run reads the folder on every tick instead.
    void withoutAWatchTheFolderIsReadWhole()
    {
        if (!testing::runningAsRoot())
            QSKIP("the limit is reached as another user, which needs root");
        Folder folder;
        QVERIFY(::chmod(folder.path().constData(), 0777) == 0);
        const QString said = testing::runAsNobody([&] {
            // Every instance this user may have, taken.
            rlimit files{};
            ::getrlimit(RLIMIT_NOFILE, &files);
            files.rlim_cur = files.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &files);
            for (int i = 0; i < 100000 && ::inotify_init1(IN_CLOEXEC) >= 0;)
                ++i;
            if (errno != EMFILE)
                return QStringLiteral("the limit was not reached: %1").arg(errno);
            folder.files(5);
            auto open = fs::OpenFolder::open(folder.path());
            if (!open)
                return QStringLiteral("not opened");
            fs::KnownAttributes known;
            auto listing = open.value().readListing(false, known);
            if (!listing)
                return QStringLiteral("not read");
            folder.file("made-after-the-load");
            (void)::unlink(folder.at("file00001").constData());
            fs::FolderUpdate update;
            if (!open.value().update(fs::OpenFolder::Look::Changes, false, update, known).ok())
                return QStringLiteral("not looked at");
            fs::Listing kept = std::move(listing).value();
            (void)fs::apply(kept, update);
            QByteArrayList rows;
            for (qsizetype i = 0; i < kept.size(); ++i)
                rows.append(kept.name(i).toByteArray());
            return QString::fromUtf8(rows.join(' ') + (open.value().changesKnown() ? " (known)" : ""));
        });
        QCOMPARE(said, QStringLiteral("file00000 file00002 file00003 file00004 made-after-the-load"));
    }

    // Behind a bindfs view the source folder can change without a report: the run reads the
    // folder whole before it may end on an empty list.
    void aFileMadeBehindAMountIsDeletedBeforeTheRunEnds()
    {
        Folder host;
        host.folder("source");
        host.folder("view");
        const auto source = [&](const QByteArray &name) { return host.at("source/" + name); };
        // Many hidden files make a reading long, so that the run reads the folder seldom; the
        // few files listed make the run short.
        for (int i = 0; i < 20000; ++i)
            QVERIFY(::close(::open(source(".hidden" + QByteArray::number(i)).constData(), O_CREAT | O_WRONLY, 0644)) ==
                    0);
        for (int i = 0; i < 20; ++i)
            QVERIFY(::close(::open(source("file" + QByteArray::number(i)).constData(), O_CREAT | O_WRONLY, 0644)) == 0);
        testing::Mount view = testing::Mount::byTool(
            QStringLiteral("bindfs"), {QFile::decodeName(host.at("source")), QFile::decodeName(host.at("view"))});
        if (!view)
            QSKIP(view.unavailable());
        windows.load(host.at("view"));
        startRun();
        bool made = false;
        for (int ticks = 0; ticks < 100 && tick(); ++ticks) {
            if (!made && mainWindow().fileList->count() == 1) {
                QVERIFY(::close(::open(source("late").constData(), O_CREAT | O_WRONLY, 0644)) == 0);
                made = true;
            }
        }
        QVERIFY(made);
        QVERIFY(!mainWindow().clearingTimer->enabled());
        QVERIFY2(::access(source("late").constData(), F_OK) != 0, "the run ended with a file left");
        QCOMPARE(mainWindow().countLine->caption(), QStringLiteral("0 Files Found Within The Folder"));
    }

    // Behind a bindfs view the run also reads the folder whole now and then on its way: a file made
    // behind the mount early in the run is listed, and one removed there leaves the list, while
    // many files are still to go.
    void whatChangesBehindAMountShowsDuringTheRun()
    {
        Folder host;
        host.folder("source");
        host.folder("view");
        const auto source = [&](const QByteArray &name) { return host.at("source/" + name); };
        constexpr int files = 400;
        for (int i = 0; i < files; ++i) {
            const QByteArray name = source(QString::asprintf("file%03d", i).toLatin1());
            QVERIFY(::close(::open(name.constData(), O_CREAT | O_WRONLY, 0644)) == 0);
        }
        testing::Mount view = testing::Mount::byTool(
            QStringLiteral("bindfs"), {QFile::decodeName(host.at("source")), QFile::decodeName(host.at("view"))});
        if (!view)
            QSKIP(view.unavailable());
        windows.load(host.at("view"));
        startRun();
        QVERIFY(tick());
        QVERIFY(::close(::open(source("late").constData(), O_CREAT | O_WRONLY, 0644)) == 0);
        QVERIFY(::unlink(source("file399").constData()) == 0);
        const auto shown = [&] {
            const QList<QByteArray> names = listed();
            return names.contains("late") && !names.contains("file399");
        };
        while (!shown() && tick()) {
        }
        QVERIFY2(shown(), "the run ended before it showed what changed behind the mount");
        QVERIFY2(mainWindow().fileList->count() > files / 2,
                 qPrintable(QStringLiteral("shown only with %1 files left").arg(mainWindow().fileList->count())));
    }

    void whichFileSystemsReportEveryChange_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("reported");
        QTest::newRow("ext4") << QByteArray("ext4") << true;
        QTest::newRow("tmpfs") << QByteArray("tmpfs") << true;
        QTest::newRow("the kernel's NTFS") << QByteArray("ntfs3") << true;
        QTest::newRow("a FUSE driver of a block device") << QByteArray("fuseblk") << true;
        QTest::newRow("ntfs-3g of a block device") << QByteArray("fuseblk.ntfs-3g") << true;
        QTest::newRow("bindfs") << QByteArray("fuse.bindfs") << false;
        QTest::newRow("sshfs") << QByteArray("fuse.sshfs") << false;
        QTest::newRow("plain FUSE") << QByteArray("fuse") << false;
        QTest::newRow("NFS") << QByteArray("nfs4") << false;
        QTest::newRow("SMB") << QByteArray("cifs") << false;
        QTest::newRow("overlay") << QByteArray("overlay") << false;
        QTest::newRow("unknown") << QByteArray("somefs") << false;
    }
    void whichFileSystemsReportEveryChange()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, reported);
        QCOMPARE(fs::isLocalFileSystemType(type), reported);
    }
};

QTEST_MAIN(ReportsTest)
#include "tst_reports.moc"
