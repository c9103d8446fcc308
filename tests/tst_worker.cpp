#include "fixture.h"
#include "forms/browsewindow.h"
#include "forms/mainwindow.h"
#include "forms/retrywindow.h"
#include "forms/troubleshootingwindow.h"
#include "runtime/worker.h"
#include "stall.h"
#include "watchdog.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace forms;
using runtime::ProgressBar;
using testing::Folder;
using testing::Stall;

namespace {

// The program, closed by the main window's close box while a tick's delete hangs.
constexpr char CloseDuringHungDelete[] = "--close-during-hung-delete";

// A pausable FUSE mount, where scripts/paused-mount provides one: a folder in it, and the process
// id of its daemon.
QString pausableMount()
{
    return qEnvironmentVariable("QUENDAL_PAUSABLE_MOUNT");
}
pid_t mountDaemon()
{
    return pid_t(qEnvironmentVariableIntValue("QUENDAL_PAUSABLE_DAEMON"));
}

void makeFiles(const QString &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(folder).filePath(QString::asprintf("file%02d", i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

int filesIn(const QString &folder)
{
    return int(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
}

// That the event loop runs: a plain 1 ms timer fires `times` times.
bool loopRuns(int times = 20)
{
    QTimer clock;
    clock.setInterval(1);
    int fired = 0;
    QObject::connect(&clock, &QTimer::timeout, &clock, [&fired] { ++fired; });
    clock.start();
    return QTest::qWaitFor([&fired, times] { return fired >= times; }, 10000);
}

// Counts the events of one type that an object receives.
class EventCounter : public QObject
{
public:
    EventCounter(QObject *watched, QEvent::Type type) : m_type(type) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == m_type ? 1 : 0;
        return false;
    }

private:
    QEvent::Type m_type;
};

// When an object first received an event of one type, on a clock started elsewhere.
class FirstEventClock : public QObject
{
public:
    FirstEventClock(QObject *watched, QEvent::Type type, const QElapsedTimer &clock) : m_type(type), m_clock(clock)
    {
        watched->installEventFilter(this);
    }
    qint64 at = -1; // ms; -1 until then

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (at < 0 && event->type() == m_type)
            at = m_clock.elapsed();
        return false;
    }

private:
    QEvent::Type m_type;
    const QElapsedTimer &m_clock;
};

// What a screen reader or an automation tool does: the control's own press action, through no
// input event.
void press(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

bool busyPointerShown()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
}

} // namespace

// The windows while the file system hangs. Every stall holds the worker at a request, so `during`
// (the user's actions meanwhile) runs while the request hangs; it sends no request itself, which
// would queue behind the held one.
class WorkerTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;
    int programEnds = 0;

    MainWindow &mainWindow() { return windows->main.touch(); }
    void load(const QString &folder)
    {
        (void)mainWindow().folderBox->setText(folder);
        mainWindow().loadButton->click();
        QCOMPARE(mainWindow().fileList->pathText(), folder);
    }

private Q_SLOTS:
    void init()
    {
        programEnds = 0;
        windows.start([this] { ++programEnds; });
        (void)windows->main.show();
    }
    void cleanup()
    {
        QVERIFY(!runtime::worker::waiting());
        QVERIFY(!QGuiApplication::overrideCursor());
        windows.finish();
    }

    void requestsRunOnTheWorkerOneAtATimeInTheOrderSent()
    {
        QString order;
        std::thread::id ranOn;
        int second = 0;
        QObject context;
        int first = 0;
        {
            Stall stall([&] {
                // Sent while the first request hangs: it runs after the first one, in its own wait.
                QMetaObject::invokeMethod(
                    &context,
                    [&] {
                        second = runtime::worker::run([&] {
                            order += QLatin1Char('2');
                            return 2;
                        });
                    },
                    Qt::QueuedConnection);
            });
            first = runtime::worker::run([&] {
                ranOn = std::this_thread::get_id();
                order += QLatin1Char('1');
                return 1;
            });
            QVERIFY(stall.happened());
        }
        QCOMPARE(first, 1);
        QCOMPARE(second, 2); // done within the first request's wait
        QCOMPARE(order, QStringLiteral("12"));
        QVERIFY(ranOn != std::this_thread::get_id());
    }

    // Two requests queued behind a hung one, the second sent within the first one's wait: once the
    // worker goes on, it serves them in the order sent.
    void queuedRequestsAreServedInTheOrderSent()
    {
        QString order;
        QObject context;
        std::atomic<int> sent = 0;
        const auto send = [&](QChar mark) {
            QMetaObject::invokeMethod(
                &context,
                [&order, &sent, mark] {
                    ++sent;
                    (void)runtime::worker::run([&order, mark] {
                        order += mark;
                        return 0;
                    });
                },
                Qt::QueuedConnection);
        };
        std::thread releaser;
        {
            Stall stall(
                [&] {
                    send(QLatin1Char('2'));
                    send(QLatin1Char('3'));
                    // The worker goes on once both are queued; each is queued as soon as it is counted.
                    releaser = std::thread([&sent, &stall] {
                        while (sent < 2)
                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        stall.release();
                    });
                },
                Stall::Ends::Never);
            (void)runtime::worker::run([&] {
                order += QLatin1Char('1');
                return 0;
            });
            QVERIFY(stall.happened());
            if (releaser.joinable())
                releaser.join();
        }
        QCOMPARE(order, QStringLiteral("123"));
    }

    void noTickStartsWhileARequestWaits()
    {
        runtime::Timer timer(nullptr);
        int ticks = 0;
        connect(&timer, &runtime::Timer::timer, this, [&ticks] { ++ticks; });
        QVERIFY(timer.setEnabled(true).ok());
        Stall stall([&] {
            ticks = 0;
            QVERIFY(loopRuns());
            QCOMPARE(ticks, 0);
        });
        (void)runtime::worker::run([] { return 0; });
        QVERIFY(stall.happened());
        QTRY_VERIFY(ticks > 0);
    }

    // Each of them sends its reading or its delete to the worker and waits there, the windows alive.
    void everyHandlerOfTheFileSystemWaitsForTheWorker_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("request");  // the handler's request that hangs, counting from 1
        QTest::addColumn<bool>("another"); // "Load Folder" on another folder than the one loaded
        QTest::newRow("Load Folder") << "loadButton" << 1 << false;
        // Its second request is the reading: a share that stalls after its open stalls there.
        QTest::newRow("Load Folder, the same folder's reading") << "loadButton" << 2 << false;
        QTest::newRow("Load Folder, another folder's reading") << "loadButton" << 2 << true;
        QTest::newRow("Show Hidden Files") << "showHiddenButton" << 1 << false;
        QTest::newRow("Delete Folder") << "deleteFolderButton" << 1 << false;
        QTest::newRow("... (the browse window's lists)") << "browseButton" << 1 << false;
    }

    void everyHandlerOfTheFileSystemWaitsForTheWorker()
    {
        QFETCH(QString, button);
        QFETCH(int, request);
        QFETCH(bool, another);
        testing::MessageBoxes boxes;
        Folder folder, other;
        load(folder.text());
        if (another)
            (void)mainWindow().folderBox->setText(other.text());
        bool waited = false;
        Stall stall(
            [&] {
                waited = runtime::worker::waiting();
                QVERIFY(loopRuns());
            },
            Stall::Ends::AfterDuring, request);
        mainWindow().findChild<QAbstractButton *>(button)->click();
        QVERIFY(stall.happened());
        QVERIFY(waited);
    }

    void theWindowsStayAliveDuringAStall()
    {
        Folder folder;
        folder.files(3);
        load(folder.text());
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow()));
        MainWindow &window = mainWindow();
        Stall stall([&] {
            EventCounter paints(&window, QEvent::Paint);
            window.update();
            QVERIFY(loopRuns());
            QTRY_VERIFY(paints.count > 0);
            QTRY_VERIFY(busyPointerShown());
        });
        window.clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(!runtime::worker::waiting());
        QVERIFY(!QGuiApplication::overrideCursor());
        QTRY_VERIFY(!window.clearingTimer->enabled()); // the run goes on to its end after the stall
        QCOMPARE(window.fileList->count(), 0);
    }

    // A stall shows as a busy program, never as a frozen one: the windows are drawn again soon
    // after the request is sent, and again and again while it hangs. The bound is generous; a
    // window left undrawn for longer looks hung.
    void theWindowsAreDrawnSoonAfterAStallBegins()
    {
        Folder folder;
        folder.files(3);
        load(folder.text());
        MainWindow &window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        constexpr qint64 Bound = 500; // ms
        QElapsedTimer clock;
        const FirstEventClock painted(&window, QEvent::Paint, clock);
        Stall stall([&] {
            QTRY_VERIFY_WITH_TIMEOUT(painted.at >= 0, 5000);
            for (int again = 0; again < 3; ++again) {
                EventCounter paints(&window, QEvent::Paint);
                QElapsedTimer asked;
                asked.start();
                window.update();
                QTRY_VERIFY_WITH_TIMEOUT(paints.count > 0, 5000);
                QVERIFY2(asked.elapsed() < Bound, qPrintable(QStringLiteral("drawn after %1 ms").arg(asked.elapsed())));
            }
        });
        window.update();
        clock.start();
        window.clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(!runtime::worker::waiting());
        QVERIFY2(painted.at >= 0 && painted.at < Bound,
                 qPrintable(QStringLiteral("first drawn %1 ms into the stall").arg(painted.at)));
    }

    // A folder chosen in the browse window's folder list while the file system hangs is not
    // opened, then nor later: the list the user chose from is not the one shown after the wait.
    void aFolderChosenDuringAStallIsNotOpened_data()
    {
        QTest::addColumn<bool>("byKey"); // Enter on the folder, or a double click
        QTest::newRow("double click") << false;
        QTest::newRow("Enter") << true;
    }

    void aFolderChosenDuringAStallIsNotOpened()
    {
        QFETCH(bool, byKey);
        Folder folder;
        folder.folder("sub");
        load(folder.text());
        mainWindow().browseButton->click();
        BrowseWindow &browse = windows->browse.touch();
        QVERIFY(QTest::qWaitForWindowActive(&browse));
        runtime::FolderList &list = *browse.folderList;
        QVERIFY(list.open(folder.path()).ok());
        const auto sub = [&list] {
            const QList<QTreeWidgetItem *> found =
                list.findItems(QStringLiteral("sub"), Qt::MatchExactly | Qt::MatchRecursive);
            return found.isEmpty() ? nullptr : found.first();
        };
        QVERIFY(sub());
        std::thread releaser;
        {
            // Released from another thread: a choice that was wrongly taken would open the folder in
            // a wait of its own, behind the held request.
            Stall stall(
                [&] {
                    releaser = std::thread([&stall] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(200));
                        stall.release();
                    });
                    QTreeWidgetItem *chosen = sub();
                    QVERIFY(chosen);
                    if (byKey) {
                        list.setFocus();
                        list.setCurrentItem(chosen);
                        QTest::keyClick(&list, Qt::Key_Return);
                    } else {
                        const QPoint at = list.visualItemRect(chosen).center();
                        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
                        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
                    }
                    QCOMPARE(list.path(), folder.path());
                },
                Stall::Ends::Never);
            QVERIFY(list.open(folder.path()).ok()); // the folder list read again
            QVERIFY(stall.happened());
            if (releaser.joinable())
                releaser.join();
        }
        QVERIFY(loopRuns(50));
        QVERIFY(!runtime::worker::waiting());
        QCOMPARE(list.path(), folder.path());
        QVERIFY(browse.isVisible());
    }

    // The tick in flight at an abort finishes: its delete, sent before the abort, is done and the
    // list shows it; no tick follows.
    void anAbortDuringAStallDeletesNothingAfterIt_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("&Abort clicked") << Qt::Key_unknown;
        QTest::newRow("Alt+A") << Qt::Key_A;
        QTest::newRow("Escape") << Qt::Key_Escape;
    }

    void anAbortDuringAStallDeletesNothingAfterIt()
    {
        QFETCH(Qt::Key, key);
        Folder folder;
        folder.files(5);
        load(folder.text());
        MainWindow &window = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Stall stall([&] {
            if (key != Qt::Key_unknown) {
                window.folderBox->setFocus();
                QTest::keyClick(window.windowHandle(), key, key == Qt::Key_A ? Qt::AltModifier : Qt::NoModifier);
            } else {
                QTest::mouseClick(window.abortButton, Qt::LeftButton);
            }
            QVERIFY(!window.clearingTimer->enabled()); // taken at once
            QCOMPARE(filesIn(folder.text()), 5);       // the delete hangs still
        });
        stall.letPass(1); // the run's first look, so that its first delete is held
        window.clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(!runtime::worker::waiting());
        QCOMPARE(filesIn(folder.text()), 4);
        QCOMPARE(window.fileList->count(), 4);
        QCOMPARE(window.countLine->caption(), MainWindow::countText(4));
        QCOMPARE(window.progressBar->readProperty(ProgressBar::Value).value(), 1.0f);
        QVERIFY(loopRuns());
        QVERIFY(!window.clearingTimer->enabled());
        QCOMPARE(filesIn(folder.text()), 4);
    }

    // Typing is no action: the folder box takes it at once. "Load Folder" and Enter, which act, are
    // dropped, and the run that waited goes on in the folder that is shown.
    void typingDuringAStallIsKeptAndClicksAreDropped()
    {
        testing::MessageBoxes boxes;
        Folder first, second;
        first.files(5);
        second.files(2);
        load(first.text());
        MainWindow &window = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        (void)window.folderBox->setText({});
        Stall stall([&] {
            window.folderBox->setFocus();
            QTest::keyClicks(window.folderBox, second.text());
            QCOMPARE(window.folderBox->text(), second.text());
            QTest::keyClick(window.folderBox, Qt::Key_Return);
            QTest::mouseClick(window.loadButton, Qt::LeftButton);
            QVERIFY(loopRuns());
            QCOMPARE(window.fileList->path(), first.path());
        });
        window.clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(!runtime::worker::waiting());
        QVERIFY(loopRuns());
        QCOMPARE(window.folderBox->text(), second.text());
        QCOMPARE(window.fileList->path(), first.path());
        QTRY_VERIFY(!window.clearingTimer->enabled()); // the run went on to its end
        QCOMPARE(filesIn(first.text()), 0);
        QCOMPARE(filesIn(second.text()), 2);
        QVERIFY(boxes.seen.isEmpty());
    }

    // A folder dropped and F1 pressed during a stall act on nothing, not even once the stall is
    // over: the run that waited goes on to its end in the folder shown. The same act after the
    // stall is taken.
    void aDropOrF1DuringAStallActsOnNothing_data()
    {
        QTest::addColumn<bool>("dropped"); // else F1 in the folder box
        QTest::newRow("a folder dropped") << true;
        QTest::newRow("F1") << false;
    }

    void aDropOrF1DuringAStallActsOnNothing()
    {
        QFETCH(bool, dropped);
        Folder first, second;
        first.files(5);
        second.files(2);
        load(first.text());
        MainWindow &window = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto act = [&] {
            if (dropped)
                return testing::drop(window, testing::uriList(second.path()));
            window.folderBox->setFocus();
            QTest::keyClick(window.folderBox, Qt::Key_F1);
            return windows->troubleshooting.loaded();
        };
        Stall stall([&] {
            QVERIFY(!act());
            QVERIFY(loopRuns());
            QCOMPARE(window.fileList->path(), first.path());
            QVERIFY(!windows->troubleshooting.loaded());
        });
        window.clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(!runtime::worker::waiting());
        QVERIFY(loopRuns());
        QCOMPARE(window.fileList->path(), first.path());
        QVERIFY(!windows->troubleshooting.loaded());
        QTRY_VERIFY(!window.clearingTimer->enabled()); // the run went on to its end
        QCOMPARE(filesIn(first.text()), 0);
        QCOMPARE(filesIn(second.text()), 2);
        QVERIFY(act());
    }

    // "Clear Folder" clicked during a stall, then Abort: the click is not kept for after the abort.
    void aClickBeforeAnAbortDuringAStallStartsNothing()
    {
        Folder folder;
        folder.files(200);
        load(folder.text());
        MainWindow &window = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Stall stall([&] {
            QTest::mouseClick(window.clearButton, Qt::LeftButton);
            QTest::mouseClick(window.abortButton, Qt::LeftButton);
            QVERIFY(!window.clearingTimer->enabled());
        });
        stall.letPass(1); // the run's first look, so that its first delete is held
        window.clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(!runtime::worker::waiting());
        QVERIFY(loopRuns(50));
        QVERIFY(!window.clearingTimer->enabled());
        QCOMPARE(filesIn(folder.text()), 199); // only the delete in flight at the abort
        QVERIFY(!window.clearButton->isDown());
    }

    // A screen reader's presses during a stall are dropped as clicks are: after an abort no run
    // starts again, a folder typed meanwhile is not loaded, no window opens, nothing is deleted.
    // "&Abort" pressed so is taken at once.
    void aScreenReadersPressesDuringAStallAreDropped()
    {
        testing::MessageBoxes boxes;
        Folder folder, other;
        folder.files(200);
        other.files(5);
        load(folder.text());
        MainWindow &window = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A press that acted in the wait would wait for the file system behind the held request.
        const testing::Watchdog watchdog("presses during a stall", std::chrono::seconds(30));
        Stall stall([&] {
            press(window.abortButton);
            QTRY_VERIFY(!window.clearingTimer->enabled()); // taken during the wait
            (void)window.folderBox->setText(other.text());
            for (QWidget *control : std::initializer_list<QWidget *>{
                     window.clearButton, window.loadButton, window.deleteFolderButton, window.browseButton,
                     window.showHiddenButton, window.filesNotDeletedLink, window.notWorkingLink})
                press(control);
            QVERIFY(loopRuns(200));
        });
        stall.letPass(1); // the run's first look, so that its first delete is held
        window.clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(!runtime::worker::waiting());
        QVERIFY(loopRuns(200));
        QVERIFY(!window.clearingTimer->enabled());
        QCOMPARE(filesIn(folder.text()), 199); // only the delete in flight at the abort
        QCOMPARE(filesIn(other.text()), 5);
        QCOMPARE(window.fileList->path(), folder.path());
        QVERIFY(!window.fileList->showHidden());
        QCOMPARE(testing::visibleWindows(), 1);
        QVERIFY(boxes.seen.isEmpty());
    }

    // Pressed before the wait and let go during it: the button comes up, and does not act.
    void aButtonLetGoDuringAStallComesUpUnclicked()
    {
        Folder folder;
        folder.files(3);
        load(folder.text());
        MainWindow &window = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Stall stall([&] {
            QTest::mouseRelease(window.showHiddenButton, Qt::LeftButton);
            QVERIFY(!window.showHiddenButton->isDown());
        });
        QTest::mousePress(window.showHiddenButton, Qt::LeftButton);
        QVERIFY(window.showHiddenButton->isDown());
        window.clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(!runtime::worker::waiting());
        QVERIFY(loopRuns());
        QVERIFY(!window.showHiddenButton->isDown());
        QVERIFY(!window.fileList->showHidden());
    }

    // Folder A is shown while "Load Folder" waits for folder B: a click meant for A never acts on B,
    // which has not been on the screen.
    void aClickWhileAnotherFolderLoadsActsOnNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("filesOfB");
        QTest::newRow("Clear Folder") << "clearButton" << 30;
        QTest::newRow("Delete Folder") << "deleteFolderButton" << 0;
    }

    void aClickWhileAnotherFolderLoadsActsOnNothing()
    {
        QFETCH(QString, button);
        QFETCH(int, filesOfB);
        testing::MessageBoxes boxes;
        Folder a, parent;
        a.files(5);
        parent.folder("b");
        const QString b = QString::fromLocal8Bit(parent.at("b"));
        makeFiles(b, filesOfB);
        load(a.text());
        MainWindow &window = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        (void)window.folderBox->setText(b);
        Stall stall([&] {
            QCOMPARE(window.fileList->path(), a.path());
            QTest::mouseClick(window.findChild<QAbstractButton *>(button), Qt::LeftButton);
        });
        window.loadButton->click();
        QVERIFY(stall.happened());
        QCOMPARE(window.fileList->pathText(), b);
        QVERIFY(loopRuns(50));
        QVERIFY(!window.clearingTimer->enabled());
        QVERIFY(QFileInfo(b).isDir());
        QCOMPARE(filesIn(b), filesOfB);
        QCOMPARE(filesIn(a.text()), 5);
        QVERIFY(boxes.seen.isEmpty());
    }

    // The first tick of five files, or the last tick, the one that would end the run with its box:
    // on an empty list that is the first.
    void aRetryRunClosedDuringAStallEndsSilently_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("files");
        QTest::newRow("Close") << "click" << 5;
        QTest::newRow("close box") << "close box" << 5;
        QTest::newRow("Close pressed by a screen reader") << "press" << 5;
        QTest::newRow("Close, last tick") << "click" << 0;
        QTest::newRow("close box, last tick") << "close box" << 0;
    }

    void aRetryRunClosedDuringAStallEndsSilently()
    {
        QFETCH(QString, how);
        QFETCH(int, files);
        Folder folder;
        folder.files(files);
        load(folder.text());
        testing::MessageBoxes boxes;
        QPointer<RetryWindow> retry;
        Stall stall([&] {
            retry = &windows->retry.touch();
            if (how == QLatin1String("close box"))
                retry->close();
            else if (how == QLatin1String("press"))
                press(retry->closeButton);
            else
                QTest::mouseClick(retry->closeButton, Qt::LeftButton);
            QTRY_VERIFY(!windows->retry.loaded());
            QVERIFY(windows->main->isVisible());
            QVERIFY(loopRuns());
            QVERIFY(retry); // its tick is still on the stack
        });
        stall.letPass(1); // the run's first look, so that its first delete is held
        mainWindow().onFilesNotDeletedClicked();
        windows->troubleshooting->removeOtherFilesButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(retry.isNull());
        QVERIFY(loopRuns());
        const int left = std::max(files - 1, 0);
        QCOMPARE(filesIn(folder.text()), left);
        QCOMPARE(mainWindow().fileList->count(), left);
        QVERIFY(boxes.seen.isEmpty());
    }

    // Ctrl+W and Ctrl+Q only close, as the close box does: taken at once, wherever the focus is.
    void theCloseBoxEndsTheProgramDuringAStall_data()
    {
        QTest::addColumn<Qt::Key>("key"); // with Ctrl; none for the close box
        QTest::newRow("close box") << Qt::Key_unknown;
        QTest::newRow("Ctrl+W in the file list") << Qt::Key_W;
        QTest::newRow("Ctrl+Q in the file list") << Qt::Key_Q;
    }

    void theCloseBoxEndsTheProgramDuringAStall()
    {
        QFETCH(Qt::Key, key);
        Folder folder;
        folder.files(5);
        load(folder.text());
        QPointer<MainWindow> window = &mainWindow();
        Stall stall([&] {
            if (key == Qt::Key_unknown)
                window->close();
            else
                QTest::keyClick(window->fileList, key, Qt::ControlModifier);
            QVERIFY(!windows->anyLoaded());
            QTRY_COMPARE(programEnds, 1);
            QVERIFY(window); // its tick is still on the stack
        });
        stall.letPass(1); // the run's first look, so that its first delete is held
        window->clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY(window.isNull());
        QCOMPARE(filesIn(folder.text()), 4);
    }

    void aProgramClosedDuringAHungDeleteEndsAtOnce_data()
    {
        QTest::addColumn<bool>("pausedMount");
        QTest::newRow("held request") << false;
        QTest::newRow("paused mount") << true;
    }

    void aProgramClosedDuringAHungDeleteEndsAtOnce()
    {
        QFETCH(bool, pausedMount);
        if (pausedMount && pausableMount().isEmpty())
            QSKIP("needs a FUSE mount whose daemon can be paused: scripts/paused-mount");
        QTemporaryDir folder(pausedMount ? pausableMount() + QStringLiteral("/close-XXXXXX") : QString());
        QVERIFY(folder.isValid());
        makeFiles(folder.path(), 3);
        QStringList arguments{QLatin1String(CloseDuringHungDelete), folder.path()};
        if (pausedMount)
            arguments << QString::number(mountDaemon());
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), arguments);
        // Without the end at once, the program would wait for the delete for good.
        const bool ended = program.waitForFinished(60000);
        if (pausedMount)
            ::kill(mountDaemon(), SIGCONT);
        QVERIFY2(ended, "the program did not end");
        QCOMPARE(program.readAllStandardOutput(), QByteArray("hung\n"));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        if (!pausedMount) // a paused daemon may still do the delete it was sent once it goes on
            QCOMPARE(filesIn(folder.path()), 3);
    }

    // The same as the stalls above, on a real FUSE mount whose daemon is paused.
    void aPausedMountNeitherFreezesTheWindowsNorOutlastsAnAbort()
    {
        if (pausableMount().isEmpty())
            QSKIP("needs a FUSE mount whose daemon can be paused: scripts/paused-mount");
        QTemporaryDir folder(pausableMount() + QStringLiteral("/abort-XXXXXX"));
        QVERIFY(folder.isValid());
        makeFiles(folder.path(), 5);
        load(folder.path());
        MainWindow &window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QElapsedTimer paused;
        qint64 abortTakenAfter = -1;
        Stall stall(
            [&] {
                EventCounter paints(&window, QEvent::Paint);
                window.update();
                QVERIFY(loopRuns());
                QTRY_VERIFY(paints.count > 0);
                QTRY_VERIFY(busyPointerShown());
                QTest::qWait(500);
                QTest::mouseClick(window.abortButton, Qt::LeftButton);
                abortTakenAfter = paused.elapsed();
                QVERIFY(!window.clearingTimer->enabled());
                QTest::qWait(1000);
                QVERIFY(runtime::worker::waiting()); // the mount still hangs
                ::kill(mountDaemon(), SIGCONT);
            },
            Stall::Ends::ByTheFileSystem);
        ::kill(mountDaemon(), SIGSTOP);
        paused.start();
        window.clearButton->click();
        QTRY_VERIFY(stall.happened());
        QTRY_VERIFY_WITH_TIMEOUT(!runtime::worker::waiting(), 20000);
        ::kill(mountDaemon(), SIGCONT);
        std::printf("abort taken %lld ms into the pause\n", static_cast<long long>(abortTakenAfter));
        QCOMPARE(window.fileList->count(), 4);
        QVERIFY(loopRuns());
        QCOMPARE(filesIn(folder.path()), 4);
    }
};

namespace {

// The child of aProgramClosedDuringAHungDeleteEndsAtOnce: the program's own window set, whose end
// leaves the event loop, clearing `folder`; the main window's close box is pressed while the first
// delete hangs. The delete is held here, or, given a daemon, by the paused mount.
int closeDuringHungDelete(int argc, char **argv)
{
    QApplication application(argc, argv);
    // A box here would wait for an answer the parent never gives: it is told and closed instead,
    // and the load check below ends the child.
    testing::detail::UnexpectedBoxes::watch();
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const pid_t daemon = argc > 3 ? pid_t(std::atoi(argv[3])) : 0;
    Windows windows(app::routing());
    MainWindow &window = windows.main.touch();
    (void)window.folderBox->setText(folder);
    window.loadButton->click();
    if (window.fileList->pathText() != folder)
        return 2;
    (void)windows.main.show();
    Stall stall(
        [&window] {
            std::printf("hung\n");
            std::fflush(stdout);
            window.close();
        },
        daemon ? Stall::Ends::ByTheFileSystem : Stall::Ends::Never);
    if (daemon)
        ::kill(daemon, SIGSTOP);
    window.clearButton->click();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], CloseDuringHungDelete) == 0)
        return closeDuringHungDelete(argc, argv);
    QApplication application(argc, argv);
    WorkerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_worker.moc"
