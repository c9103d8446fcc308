#include "fixture.h"
#include "runtime/controls.h"
#include "runtime/failure.h"
#include "runtime/filelist.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace runtime;

class RuntimeTest : public QObject
{
    Q_OBJECT

private:
    static Statement failing(QStringList *log, const QString &name)
    {
        return [log, name] {
            log->append(name);
            return Status::fail(name, QStringLiteral("failed"));
        };
    }
    static Statement passing(QStringList *log, const QString &name)
    {
        return [log, name] {
            log->append(name);
            return Status();
        };
    }

private Q_SLOTS:
    void ignoreAndContinueRunsEveryStatement()
    {
        testing::Untrapped untrapped;
        QStringList log;
        ignoreAndContinue({passing(&log, "1"), failing(&log, "2"), passing(&log, "3")});
        QCOMPARE(log, (QStringList{"1", "2", "3"}));
        QVERIFY(untrapped.failures.isEmpty());
    }

    void goToRecoveryAbandonsTheRest()
    {
        testing::Untrapped untrapped;
        QStringList log;
        QVERIFY(!goToRecovery({passing(&log, "1"), failing(&log, "2"), passing(&log, "3")}, passing(&log, "recovery")));
        QCOMPARE(log, (QStringList{"1", "2", "recovery"}));
        QVERIFY(untrapped.failures.isEmpty());

        log.clear();
        QVERIFY(goToRecovery({passing(&log, "1")}, passing(&log, "recovery")));
        QCOMPARE(log, QStringList{"1"});

        // A failure inside the recovery is untrapped.
        QVERIFY(!goToRecovery({failing(&log, "a")}, failing(&log, "recovery")));
        QCOMPARE(untrapped.failures.size(), 1);
        QCOMPARE(untrapped.failures.front().operation, QStringLiteral("recovery"));
    }

    void noTrappingEndsAtTheFailureAndReportsIt()
    {
        testing::Untrapped untrapped;
        QStringList log;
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
        QVERIFY(!bar.writeProperty(ProgressBar::Value, std::numeric_limits<float>::quiet_NaN()).ok());
        QCOMPARE(bar.readProperty(ProgressBar::Value).value(), 100.0f);
        // A maximum below the value takes the value down with it; 0 is an empty bar, not a busy one.
        QVERIFY(bar.writeProperty(ProgressBar::Maximum, 0.0f).ok());
        QCOMPARE(bar.readProperty(ProgressBar::Value).value(), 0.0f);
        QVERIFY(bar.maximum() > bar.minimum());
        QVERIFY(!bar.writeProperty(ProgressBar::Maximum, -1.0f).ok());
        QVERIFY(!bar.writeProperty(7, 1.0f).ok());
        QVERIFY(bar.writeProperty(ProgressBar::Maximum, 40000.0f).ok()); // more than 32,767
        QCOMPARE(bar.readProperty(ProgressBar::Maximum).value(), 40000.0f);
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
            if (++ticks == 1)
                QTest::qWait(20);
            --depth;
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

        QSignalSpy removed(&list, &FileList::rowsRemoved);
        QSignalSpy inserted(&list, &FileList::rowsInserted);
        ::unlink(folder.at("file00000").constData());
        folder.file("file00002b");
        QVERIFY(list.refresh().ok());
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.front(), (QVariantList{0, 0}));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.front(), (QVariantList{2, 2}));
        QCOMPARE(list.entry(0), QByteArray("file00001"));
        QCOMPARE(list.entry(2), QByteArray("file00002b"));
        QCOMPARE(list.entry(5), QByteArray());
        QCOMPARE(list.entryText(-1), QString());
    }

    void fileListKeepsItsPathWhenAFolderCannotBeRead()
    {
        testing::Folder folder;
        folder.file("one");
        folder.file(".two");
        FileList list(nullptr);
        QVERIFY(list.setPath(folder.path() + "//").ok());
        QCOMPARE(list.path(), folder.path());
        QVERIFY(!list.setPath(folder.at("missing")).ok());
        QVERIFY(!list.setPathFromText(QByteArray()).ok());
        QCOMPARE(list.path(), folder.path());
        QCOMPARE(list.count(), 1);
        QVERIFY(list.setShowHidden(true).ok());
        QCOMPARE(list.count(), 2);
        QVERIFY(list.setPath("/").ok());
        QCOMPARE(list.path(), QByteArray("/"));
    }

    void fileListClosesTheFoldersItLetsGo()
    {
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
            for (int i = 0; i < 100; ++i) {
                QVERIFY(list.setPath(i % 2 ? folder.path() : folder.at("sub")).ok());
                QVERIFY(!list.setPath(folder.at("missing")).ok());
            }
            // Loaded, the folder is not held open, only watched (which keeps no drive from being
            // unmounted); a run holds it from its first step to its end.
            QCOMPARE(openDescriptors(), before + 1);
            list.setRunning(true);
            QVERIFY(list.refresh().ok());
            QCOMPARE(openDescriptors(), before + 2);
            list.setRunning(false);
            QCOMPARE(openDescriptors(), before + 1);
            list.setRunning(true);
        }
        QCOMPARE(openDescriptors(), before);
    }
};

QTEST_MAIN(RuntimeTest)
#include "tst_runtime.moc"
