/*
 * Tests the parts beneath the windows one at a time: the functions that run lists of statements
 * under different failure rules, the instance places, the command line, dropped paths, task bar
 * progress, the timer and the file list. Statements made by failing and passing write their names
 * to a log, which shows what ran and in which order. testing::Untrapped gathers the failures that
 * nothing handled, so a test can tell a swallowed failure from a reported one. The tests that need
 * files or folders make temporary ones of their own.
 */
#include "app/commandline.h"
#include "app/instanceplace.h"
#include "fixture.h"
#include "runtime/controls.h"
#include "runtime/desktop.h"
#include "runtime/failure.h"
#include "runtime/filelist.h"

#include <QDir>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace runtime;
using app::CommandLine;

namespace {

// The desktop's services as a list of what was sent to them.
class RecordedDesktop final : public Desktop
{
public:
    // Every call is kept in order as its fraction and its shown flag, so a test can compare the
    // whole sequence and notice a call too many.
    QList<std::pair<double, bool>> progress;
    QStringList notices;
    void showProgress(double fraction, bool shown) override { progress.append({fraction, shown}); }
    // Only the body is kept; the first argument is dropped.
    void notify(const QString &, const QString &body) override { notices.append(body); }
};

} // namespace

class RuntimeTest : public QObject
{
    Q_OBJECT

private:
    // The name serves as both the log entry and the operation of the failure, so a test can check
    // what ran and what was reported. The log is held by pointer and must outlive the statement.
    static Statement failing(QStringList *log, const QString &name)
    {
        return [log, name] {
            log->append(name);
            return Status::fail(name, QStringLiteral("failed"));
        };
    }
    // A default-made Status counts as success.
    static Statement passing(QStringList *log, const QString &name)
    {
        return [log, name] {
            log->append(name);
            return Status();
        };
    }

private Q_SLOTS:

    // Each program that runs holds the lowest place no other running one holds; a place let go is
    // taken again.
    void instancesTakeTheLowestFreePlace()
    {
        QTemporaryDir places;
        QVERIFY(places.isValid());
        // Held by pointer so that its place can be let go in the middle of the test, while the
        // second one still holds place 1.
        auto first = std::make_unique<app::InstancePlace>(places.path());
        const app::InstancePlace second(places.path());
        QCOMPARE(first->place(), 0);
        QCOMPARE(second.place(), 1);
        {
            const app::InstancePlace third(places.path());
            QCOMPARE(third.place(), 2);
        }
        // The temporary lives only to the end of this statement. It gets 2 because the third
        // instance gave that place up at the end of its block.
        QCOMPARE(app::InstancePlace(places.path()).place(), 2);
        first.reset();
        // Place 1 is still taken here, so getting 0 shows that the search starts from the bottom
        // and does not go on from the highest place in use.
        QCOMPARE(app::InstancePlace(places.path()).place(), 0);
    }

    // A place whose program ended without letting it go (killed) is free again.
    void aPlaceLeftByAnEndedProgramIsFree()
    {
        QTemporaryDir places;
        QVERIFY(places.isValid());
        // A real process is started and killed to get a process id that was valid and now belongs
        // to no running program. waitForFinished matters: until the child is collected, its id
        // still exists as a zombie.
        QProcess ended;
        ended.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
        QVERIFY(ended.waitForStarted());
        const qint64 pid = ended.processId();
        ended.kill();
        QVERIFY(ended.waitForFinished());
        QFile left(places.filePath(QStringLiteral("example.moravin.Quendal.place-0.lock")));
        QVERIFY(left.open(QIODevice::WriteOnly));
        // Written by hand as the ended program would have left it: process id, program name and
        // host name, one to a line. The host is this machine's, since a process id says something
        // only on the machine that gave it out.
        left.write(QByteArray::number(pid) + "\nquendal\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        left.close();
        QCOMPARE(app::InstancePlace(places.path()).place(), 0);
    }
    void ignoreAndContinueRunsEveryStatement()
    {
        testing::Untrapped untrapped;
        QStringList log;
        // The third statement runs although the second failed, and that failure must not turn up
        // among the untrapped ones either.
        ignoreAndContinue({passing(&log, "1"), failing(&log, "2"), passing(&log, "3")});
        QCOMPARE(log, (QStringList{"1", "2", "3"}));
        QVERIFY(untrapped.failures.isEmpty());
    }

    void goToRecoveryAbandonsTheRest()
    {
        testing::Untrapped untrapped;
        QStringList log;
        // The result is false because a statement failed, even though the recovery itself went
        // well. Statement 3 is skipped and the recovery runs straight after 2.
        QVERIFY(!goToRecovery({passing(&log, "1"), failing(&log, "2"), passing(&log, "3")}, passing(&log, "recovery")));
        QCOMPARE(log, (QStringList{"1", "2", "recovery"}));
        QVERIFY(untrapped.failures.isEmpty());

        log.clear();
        // With no failure the result is true and the recovery does not run, so it must leave no
        // entry in the log.
        QVERIFY(goToRecovery({passing(&log, "1")}, passing(&log, "recovery")));
        QCOMPARE(log, QStringList{"1"});

        // A failure inside the recovery is untrapped.
        QVERIFY(!goToRecovery({failing(&log, "a")}, failing(&log, "recovery")));
        // The failure of "a" was caught by going to the recovery, so only the recovery's own
        // failure is counted.
        QCOMPARE(untrapped.failures.size(), 1);
        QCOMPARE(untrapped.failures.front().operation, QStringLiteral("recovery"));
    }

    void noTrappingEndsAtTheFailureAndReportsIt()
    {
        testing::Untrapped untrapped;
        QStringList log;
        // The list stops at the failure as goToRecovery does, but with no recovery to go to the
        // failure is reported as untrapped.
        QVERIFY(!noTrapping({passing(&log, "1"), failing(&log, "2"), passing(&log, "3")}));
        QCOMPARE(log, (QStringList{"1", "2"}));
        QCOMPARE(untrapped.failures.size(), 1);
        QCOMPARE(untrapped.failures.front().describe(), QStringLiteral("2: failed"));
    }

    void aStopNamesTheStepThatFailedWhereverItIsListed()
    {
        enum class Id
        {
            First,
            Second,
            Third
        };
        QStringList log;
        // The steps are listed out of the enum's order on purpose. First fails at position 1, and
        // position 1 in the enum is Second, so a stop that gave the position in place of the
        // listed id would be caught.
        const Stop<Id> stop = untilFirstFailure<Id>({
            {Id::Third, passing(&log, "3")},
            {Id::First, failing(&log, "1")},
            {Id::Second, passing(&log, "2")},
        });
        QVERIFY(stop.stopped());
        QVERIFY(stop.step == Id::First);
        QCOMPARE(stop.failure.operation, QStringLiteral("1"));
        QCOMPARE(log, (QStringList{"3", "1"}));
        QVERIFY(!untilFirstFailure<Id>({{Id::Second, passing(&log, "4")}}).stopped());
    }

    void untrappedFailureShowsAMessageBoxNamingOperationAndReason()
    {
        // No testing::Untrapped stands here, so the failure goes all the way to a message box,
        // which this object records.
        testing::MessageBoxes boxes;
        noTrapping({[] { return Status::fromErrno(QStringLiteral("read folder"), EACCES); }});
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen.front().text.contains(QStringLiteral("read folder")));
        QVERIFY(boxes.seen.front().text.contains(QStringLiteral("permission denied")));
    }

    void progressBarRules()
    {
        ProgressBar bar(nullptr);
        QCOMPARE(bar.readProperty(ProgressBar::Maximum).value(), 100.0f);
        QCOMPARE(bar.readProperty(ProgressBar::Value).value(), 0.0f);
        QVERIFY(bar.writeProperty(ProgressBar::Value, 100.0f).ok());
        QVERIFY(!bar.writeProperty(ProgressBar::Value, 100.5f).ok());
        QVERIFY(!bar.writeProperty(ProgressBar::Value, -1.0f).ok());
        // Every ordered comparison with NaN is false, so a check that only asks whether the value
        // is below the minimum or above the maximum would let it through.
        QVERIFY(!bar.writeProperty(ProgressBar::Value, std::numeric_limits<float>::quiet_NaN()).ok());
        // The three refused writes must have left the earlier value as it was.
        QCOMPARE(bar.readProperty(ProgressBar::Value).value(), 100.0f);
        // A maximum below the value takes the value down with it; 0 is an empty bar, not a busy one.
        QVERIFY(bar.writeProperty(ProgressBar::Maximum, 0.0f).ok());
        QCOMPARE(bar.readProperty(ProgressBar::Value).value(), 0.0f);
        // QProgressBar shows a busy indicator when its minimum and maximum are both 0, so the
        // widget's own range has to stay open even while the Maximum property is 0.
        QVERIFY(bar.maximum() > bar.minimum());
        QVERIFY(!bar.writeProperty(ProgressBar::Maximum, -1.0f).ok());
        // An index that names no property is refused.
        QVERIFY(!bar.writeProperty(7, 1.0f).ok());
        QVERIFY(bar.writeProperty(ProgressBar::Maximum, 40000.0f).ok()); // more than 32,767
        QCOMPARE(bar.readProperty(ProgressBar::Maximum).value(), 40000.0f);
    }

    // The command line as the program reads it: an option is known only before "--", after which
    // every argument is a folder.
    void commandLineIsReadByItsRules_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        // The action travels through the table as an int and is compared as one, so a failure
        // prints a plain number.
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QByteArray>("refusal");
        const int start = int(CommandLine::Action::Start), help = int(CommandLine::Action::Help),
                  version = int(CommandLine::Action::Version), refuse = int(CommandLine::Action::Refuse);
        QTest::newRow("nothing") << QByteArrayList{} << start << QByteArray() << QByteArray();
        QTest::newRow("a folder") << QByteArrayList{"/tmp"} << start << QByteArray("/tmp") << QByteArray();
        QTest::newRow("--help") << QByteArrayList{"--help"} << help << QByteArray() << QByteArray();
        // Help wins over a folder given before it, and the folder is not passed on.
        QTest::newRow("--help after a folder")
            << QByteArrayList{"/tmp", "--help"} << help << QByteArray() << QByteArray();
        QTest::newRow("--version") << QByteArrayList{"--version"} << version << QByteArray() << QByteArray();
        QTest::newRow("a folder named --help")
            << QByteArrayList{"--", "--help"} << start << QByteArray("--help") << QByteArray();
        QTest::newRow("a folder named --version")
            << QByteArrayList{"--", "--version"} << start << QByteArray("--version") << QByteArray();
        QTest::newRow("a folder named -x") << QByteArrayList{"--", "-x"} << start << QByteArray("-x") << QByteArray();
        QTest::newRow("a folder named --") << QByteArrayList{"--", "--"} << start << QByteArray("--") << QByteArray();
        // A lone dash is a folder name even without "--" before it.
        QTest::newRow("a folder named -") << QByteArrayList{"-"} << start << QByteArray("-") << QByteArray();
        QTest::newRow("an unknown option")
            << QByteArrayList{"-x"} << refuse << QByteArray() << QByteArray("unknown option -x");
        // -style is an option that QApplication would take for itself; here it is refused like any
        // other unknown one.
        QTest::newRow("an option after a folder")
            << QByteArrayList{"/tmp", "-style"} << refuse << QByteArray() << QByteArray("unknown option -style");
        QTest::newRow("two folders past --")
            << QByteArrayList{"--", "a", "b"} << refuse << QByteArray() << QByteArray("only one folder can be given");
        // An empty argument is refused, which keeps it apart from no argument at all: that one
        // starts the program with an empty folder.
        QTest::newRow("an empty name past --")
            << QByteArrayList{"--", ""} << refuse << QByteArray() << QByteArray("an empty folder name");
    }

    void commandLineIsReadByItsRules()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(int, action);
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, refusal);
        // The first element of argv is the program's own name, so the row's arguments have to
        // begin at index 1.
        arguments.prepend("quendal");
        // The pointers borrow the bytes held in `arguments`, which must not change until the
        // command line has been read. The vector has no closing null pointer, so the count passed
        // along is the only bound.
        std::vector<const char *> argv;
        for (const QByteArray &argument : std::as_const(arguments))
            argv.push_back(argument.constData());
        // The refusals are compared word for word in English, so the locale is fixed and not taken
        // from the machine.
        const CommandLine line = app::readCommandLine(int(argv.size()), argv.data(), QLocale::c());
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.folder, folder);
        QCOMPARE(line.refusal, refusal);
    }

    // What a file manager's drop of a text/uri-list stands for: one local path, by its bytes.
    void droppedUrisGiveOneLocalPath_data()
    {
        QTest::addColumn<QByteArray>("uris");
        QTest::addColumn<QByteArray>("path"); // empty: refused
        QTest::newRow("file:///") << QByteArray("file:///srv/a\r\n") << QByteArray("/srv/a");
        QTest::newRow("file://localhost/") << QByteArray("file://localhost/srv/a\r\n") << QByteArray("/srv/a");
        // %E9 becomes the single byte 0xE9, which is not valid UTF-8 before a space. Going through
        // a QString would replace it and name another folder, so the path is compared as bytes.
        QTest::newRow("percent-encoded, not UTF-8")
            << QByteArray("file:///srv/caf%E9%20b\r\n") << QByteArray("/srv/caf\xe9 b");
        QTest::newRow("after a comment") << QByteArray("# from a file manager\r\nfile:///srv/a\r\n")
                                         << QByteArray("/srv/a");
        QTest::newRow("without a line end") << QByteArray("file:///srv/a") << QByteArray("/srv/a");
        QTest::newRow("another host") << QByteArray("file://elsewhere/srv/a\r\n") << QByteArray();
        QTest::newRow("a host that begins with localhost")
            << QByteArray("file://localhost.example/srv/a\r\n") << QByteArray();
        QTest::newRow("two paths") << QByteArray("file:///srv/a\r\nfile:///srv/b\r\n") << QByteArray();
        QTest::newRow("a web page") << QByteArray("https://www.moravin.example/\r\n") << QByteArray();
        // A bare ? or # begins a query or fragment in a URI; in a file name they would be written
        // %3F and %23. Both are refused, not cut off, since /srv/a would be another path.
        QTest::newRow("a query") << QByteArray("file:///srv/a?b\r\n") << QByteArray();
        QTest::newRow("a fragment") << QByteArray("file:///srv/a#b\r\n") << QByteArray();
        // Decoded, the null byte would end the path at /srv/a for any C call that it was handed
        // to.
        QTest::newRow("a null byte") << QByteArray("file:///srv/a%00b\r\n") << QByteArray();
        QTest::newRow("no path") << QByteArray("file://localhost\r\n") << QByteArray();
    }

    void droppedUrisGiveOneLocalPath()
    {
        QFETCH(QByteArray, uris);
        QFETCH(QByteArray, path);
        QMimeData data;
        // The raw bytes are set under the MIME type, without setUrls, so comments, line ends and
        // odd encodings arrive exactly as the row has them.
        data.setData(QStringLiteral("text/uri-list"), uris);
        QCOMPARE(droppedPath(&data), path);
    }

    // The task bar's progress is the share of the run done, from 0 at its start to its end.
    void taskBarProgressIsTheShareDone()
    {
        RecordedDesktop desktop;
        // With an hour as the time from which a run earns a notice, this one is surely too short.
        // The desktop is declared first because `run` works on it and must be destroyed before it.
        RunOnDesktop run(desktop, std::chrono::hours(1));
        run.progress(1, 4); // before a run: nothing
        QVERIFY(desktop.progress.isEmpty());
        run.started();
        run.progress(1, 4);
        run.ended(QStringLiteral("Clearing finished"));
        // started() shows 0, one of four gives 1/4 = 0.25, and ended() sends the full share with
        // the bar hidden. The progress call made before the start adds no entry.
        QCOMPARE(desktop.progress, (QList<std::pair<double, bool>>{{0.0, true}, {0.25, true}, {1.0, false}}));
        QVERIFY(desktop.notices.isEmpty()); // a run shorter than the time for a notice
    }

    void timerDeliversNoTickAfterDisable()
    {
        Timer timer(nullptr);
        int ticks = 0;
        connect(&timer, &Timer::timer, this, [&] {
            ++ticks;
            (void)timer.setEnabled(false);
        });
        QCOMPARE(timer.interval(), 1);
        QVERIFY(!timer.enabled());
        QVERIFY(timer.setEnabled(true).ok());
        QTRY_COMPARE(ticks, 1);
        // Gives a tick that was already on its way when the timer was disabled the time to arrive
        // and be counted.
        QTest::qWait(20);
        QCOMPARE(ticks, 1);
    }

    void timerNeverStartsATickInsideAnother()
    {
        // A tick that waits in a nested event loop (a message box) gets no tick of the same timer.
        Timer timer(nullptr);
        int depth = 0, deepest = 0, ticks = 0;
        connect(&timer, &Timer::timer, this, [&] {
            ++depth;
            deepest = std::max(deepest, depth);
            // Only the first tick waits. qWait runs the event loop, so a nested tick would come in
            // here and raise the depth to 2.
            if (++ticks == 1)
                QTest::qWait(20);
            --depth;
            // Going on to a third tick shows that the timer still runs after the one that waited,
            // and was not merely stopped by it.
            if (ticks == 3)
                (void)timer.setEnabled(false);
        });
        (void)timer.setEnabled(true);
        QTRY_COMPARE(ticks, 3);
        QCOMPARE(deepest, 1);
    }

    void fileListUpdatesItsViewByDifference()
    {
        testing::Folder folder;
        folder.files(5);
        FileList list(nullptr);
        QVERIFY(list.setPath(folder.path()).ok());
        QCOMPARE(list.count(), 5);

        // The spies are set up after the first load, so they see only what refresh() changes.
        QSignalSpy removed(&list, &FileList::rowsRemoved);
        QSignalSpy inserted(&list, &FileList::rowsInserted);
        ::unlink(folder.at("file00000").constData());
        folder.file("file00002b");
        QVERIFY(list.refresh().ok());
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.front(), (QVariantList{0, 0}));
        QCOMPARE(inserted.size(), 1);
        // Without file00000 the rows are 00001, 00002, 00003 and 00004, and file00002b sorts in
        // after 00002, at row 2. The row is counted after the removal, so views must take the two
        // signals in that order.
        QCOMPARE(inserted.front(), (QVariantList{2, 2}));
        QCOMPARE(list.entry(0), QByteArray("file00001"));
        QCOMPARE(list.entry(2), QByteArray("file00002b"));
        // The list has five entries, so 5 is the first row past its end. Rows out of range,
        // negative ones too, give an empty value.
        QCOMPARE(list.entry(5), QByteArray());
        QCOMPARE(list.entryText(-1), QString());
    }

    void fileListKeepsItsPathWhenAFolderCannotBeRead()
    {
        testing::Folder folder;
        folder.file("one");
        folder.file(".two");
        FileList list(nullptr);
        // The slashes at the end are dropped, so the path compares equal to the plain one. "/"
        // further down must survive that and not become empty.
        QVERIFY(list.setPath(folder.path() + "//").ok());
        QCOMPARE(list.path(), folder.path());
        QVERIFY(!list.setPath(folder.at("missing")).ok());
        QVERIFY(!list.setPathFromText(QByteArray()).ok());
        QCOMPARE(list.path(), folder.path());
        // Only "one" is counted, and the failed loads have not emptied the list. ".two" joins it
        // once hidden files are shown.
        QCOMPARE(list.count(), 1);
        QVERIFY(list.setShowHidden(true).ok());
        QCOMPARE(list.count(), 2);
        QVERIFY(list.setPath("/").ok());
        QCOMPARE(list.path(), QByteArray("/"));
    }

    void fileListClosesTheFoldersItLetsGo()
    {
        // Reading the folder opens a descriptor of its own, but does so in each count, so it
        // cancels out in the comparisons. QDir::System is needed because entries that point to
        // sockets or pipes look like broken links and would be left out.
        const auto openDescriptors = [] {
            return QDir(QStringLiteral("/proc/self/fd"))
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                .size();
        };
        testing::Folder folder;
        folder.folder("sub");
        const auto before = openDescriptors();
        {
            FileList list(nullptr);
            // Good and failed loads take turns a hundred times, so a descriptor lost on either
            // path would add up to far more than the one allowed below.
            for (int i = 0; i < 100; ++i) {
                QVERIFY(list.setPath(i % 2 ? folder.path() : folder.at("sub")).ok());
                QVERIFY(!list.setPath(folder.at("missing")).ok());
            }
            // Loaded, the folder is not held open, only watched (which keeps no drive from being
            // unmounted); a run holds it from its first step to its end.
            QCOMPARE(openDescriptors(), before + 1);
            list.setRunning(true);
            // This reading is the run's first step and opens the folder: one descriptor for the
            // watch and one for the folder make two.
            QVERIFY(list.refresh().ok());
            QCOMPARE(openDescriptors(), before + 2);
            list.setRunning(false);
            QCOMPARE(openDescriptors(), before + 1);
            // The list is destroyed while still marked as running, and the count after the block
            // must be back at its start even so.
            list.setRunning(true);
        }
        QCOMPARE(openDescriptors(), before);
    }
};

QTEST_MAIN(RuntimeTest)
#include "tst_runtime.moc"
