#include "fixture.h"
#include "forms/retrywindow.h"
#include "forms/troubleshootingwindow.h"
#include "runtime/controls.h"
#include "runtime/messagebox.h"
#include "runtime/worker.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <cstdio>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

using namespace forms;
using testing::Folder;

namespace {

// What a screen reader or an automation tool does: the control's own press action, which reaches
// it past any modal box and through no input event.
void press(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Holds the worker at its `which`-th request from now (counting from 1) and runs `during` on the
// user-interface thread meanwhile, in the wait of the handler that sent it; the request goes on
// once `during` has returned.
class HoldRequest
{
public:
    HoldRequest(int which, std::function<void()> during) : m_state(std::make_shared<State>())
    {
        m_state->which = which;
        m_state->during = std::move(during);
        m_previous = runtime::worker::setRequestHook([state = m_state] {
            std::unique_lock lock(state->mutex);
            if (++state->seen != state->which)
                return;
            QMetaObject::invokeMethod(
                qApp,
                [state] {
                    state->during();
                    const std::lock_guard done(state->mutex);
                    state->released = true;
                    state->release.notify_all();
                },
                Qt::QueuedConnection);
            state->release.wait(lock, [&] { return state->released; });
        });
    }
    ~HoldRequest() { runtime::worker::setRequestHook(m_previous); }
    HoldRequest(const HoldRequest &) = delete;
    HoldRequest &operator=(const HoldRequest &) = delete;
    bool happened() const
    {
        const std::lock_guard lock(m_state->mutex);
        return m_state->released;
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable release;
        int which = 0;
        int seen = 0;
        bool released = false;
        std::function<void()> during;
    };
    std::shared_ptr<State> m_state;
    runtime::worker::RequestHook m_previous;
};

// Steps that the user takes one after the other, each once its moment has come. They are taken
// from a timer, so also inside the nested loop of a message box that a handler waits in.
class Steps : public QObject
{
public:
    struct Step
    {
        std::function<bool()> when;
        std::function<void()> what;
    };
    explicit Steps(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (m_next < m_steps.size() && m_steps[m_next].when())
                m_steps[m_next++].what();
        });
        m_poll.start();
    }
    bool done() const { return m_next == m_steps.size(); }

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QTimer m_poll;
};

// While it lives, a box that opens is one the test expects and answers itself.
class BoxesExpected
{
public:
    BoxesExpected() { ++testing::detail::answerers; }
    ~BoxesExpected() { --testing::detail::answerers; }
    BoxesExpected(const BoxesExpected &) = delete;
    BoxesExpected &operator=(const BoxesExpected &) = delete;
};

} // namespace

// A handler or a tick that outlives the window it works on: the window discarded, by a press that
// reaches it while a message box is open or while the windows wait for the file system, before
// the handler that was running has returned. Nothing is used after it is gone, and nothing acts
// for a window that is gone.
class OutliveTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;
    int programEnds = 0;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    void startRetryRun()
    {
        testing::click(mainWindow().filesNotDeletedLink);
        testing::click(windows->troubleshooting->removeOtherFilesButton);
        QVERIFY(windows->retry->isVisible());
    }

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }
    void init()
    {
        programEnds = 0;
        windows.start([this] { ++programEnds; });
        (void)windows->main.show();
    }
    void cleanup()
    {
        windows.finish();
        QCOMPARE(testing::visibleWindows(), 0);
    }

    // The retry run's end box is open: a screen reader's press on a window behind it does nothing,
    // as a click could not reach it either. "Close" of the retry window neither shows the main
    // window nor discards the retry window, and no press opens another box or window. "OK" on the
    // box then ends the run as always, with the main window made afresh, listing the root.
    void aPressBehindAnOpenBoxDoesNothing()
    {
        Folder folder;
        folder.file("kept", 0444);
        folder.files(3);
        windows.load(folder);
        const BoxesExpected expected;
        QPointer<QMessageBox> box;
        QString said;
        QList<QWidget *> shownBehind;
        const auto shown = [] {
            QList<QWidget *> visible;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible())
                    visible.append(window);
            }
            return visible;
        };
        Steps steps({
            {[&] { return (box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) != nullptr; },
             [&] {
                 said = box->text();
                 for (QWidget *window : shown()) {
                     if (window == box)
                         continue;
                     for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
                         press(button);
                     for (runtime::LinkLabel *link : window->findChildren<runtime::LinkLabel *>())
                         press(link);
                 }
             }},
            {[] { return true; }, [&] { shownBehind = shown(); }},
            {[&] { return windows->retry.loaded(); }, [&] { press(box->button(QMessageBox::Ok)); }},
        });
        startRetryRun();
        QTRY_VERIFY(steps.done());
        QTRY_VERIFY(!box);
        QCOMPARE(said, QStringLiteral("All Removable Files Have Been Removed"));
        QCOMPARE(shownBehind.size(), 2); // the retry window and its box, as before the presses
        QVERIFY(shownBehind.contains(windows->retry.form()));
        QTRY_VERIFY(windows->main.loaded() && windows->main->isVisible());
        QCOMPARE(mainWindow().fileList->path(), QByteArray("/"));
        QVERIFY(windows->retry.loaded());
        QVERIFY(folder.exists("kept"));
        QCOMPARE(programEnds, 0);
    }

    // The retry window closed by its close box while its end box is open (the window manager's
    // close reaches a window behind a box): the window is discarded, but kept until the handler
    // waiting in its box has returned, and the main window "Close" showed stays.
    void retryWindowClosedWhileItsEndBoxIsOpen()
    {
        Folder folder;
        folder.file("kept", 0444);
        folder.files(3);
        windows.load(folder);
        const BoxesExpected expected;
        QPointer<MainWindow> left = &mainWindow();
        QPointer<QMessageBox> box;
        QPointer<RetryWindow> discarded;
        bool livedWhileItsBoxWasOpen = false;
        QString said;
        Steps steps({
            {[&] { return (box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) != nullptr; },
             [&] {
                 said = box->text();
                 discarded = &windows->retry.touch();
                 windows->retry->close();
             }},
            {[&] { return !windows->retry.loaded(); }, [] {}},
            // A step later, past the events that would delete it: its handler still waits in the box.
            {[] { return true; },
             [&] {
                 livedWhileItsBoxWasOpen = discarded && box;
                 press(box->button(QMessageBox::Ok));
             }},
        });
        startRetryRun();
        QTRY_VERIFY(steps.done());
        QTRY_VERIFY(!box);
        QVERIFY2(livedWhileItsBoxWasOpen, "the retry window was deleted while its handler waited in its box");
        QCOMPARE(said, QStringLiteral("All Removable Files Have Been Removed"));
        QTRY_VERIFY(!discarded);
        QVERIFY(left); // the main window that the close showed, not one created afresh
        QVERIFY(left->isVisible());
        QCOMPARE(left->fileList->path(), folder.path());
        QCOMPARE(left->fileList->count(), 1);
        QCOMPARE(programEnds, 0);
    }

    // As above, with a second box opened over the end box and closed first: the retry window is
    // still kept while its own box waits, and deleted once that box closes.
    void retryWindowClosedUnderItsEndBoxOutlivesABoxOverIt()
    {
        Folder folder;
        folder.file("kept", 0444);
        folder.files(3);
        windows.load(folder);
        const BoxesExpected expected;
        QPointer<QMessageBox> outer;
        QPointer<RetryWindow> discarded;
        bool livedOnceTheInnerBoxClosed = false;
        const auto openBoxOver = [&] {
            // The outer steps' timer waits in this box: steps of its own close it.
            QPointer<QMessageBox> over;
            const auto overShown = [&] {
                over = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                return over && over != outer;
            };
            Steps inner({{overShown, [&] { press(over->button(QMessageBox::Ok)); }}});
            (void)runtime::messageBox(QStringLiteral("over"), QStringLiteral("Over"),
                                      runtime::MessageIcon::Information);
        };
        Steps steps({
            {[&] { return (outer = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) != nullptr; },
             [&] {
                 discarded = &windows->retry.touch();
                 windows->retry->close(); // its close box, which a box leaves to the window manager
             }},
            {[&] { return !windows->retry.loaded(); }, openBoxOver},
            // A step later, past the events that would delete it: its handler still waits in its box.
            {[] { return true; },
             [&] {
                 livedOnceTheInnerBoxClosed = discarded && outer;
                 press(outer->button(QMessageBox::Ok));
             }},
        });
        startRetryRun();
        QTRY_VERIFY(steps.done());
        QVERIFY2(livedOnceTheInnerBoxClosed, "the retry window was deleted when the box over its own box closed");
        QTRY_VERIFY(!outer);
        QTRY_VERIFY(!discarded);
    }

    // A retry tick that finds a file refused asks whether the folder can still be read; "Close"
    // taken during that wait ends the run silently, with no end box and no fresh main window,
    // also where the folder has gone meanwhile.
    void retryWindowClosedWhileItsTickWaits()
    {
        Folder folder;
        folder.file("kept", 0444);
        windows.load(folder);
        QPointer<MainWindow> left = &mainWindow();
        const QByteArray away = folder.path() + "-away";
        // The first tick's delete is the first request, the look at the folder the second.
        HoldRequest hold(2, [&] {
            testing::click(windows->retry->closeButton);
            QVERIFY(::rename(folder.path().constData(), away.constData()) == 0);
        });
        startRetryRun();
        QTRY_VERIFY(hold.happened());
        QVERIFY(::rename(away.constData(), folder.path().constData()) == 0);
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!windows->retry.loaded());
        QVERIFY(left);
        QVERIFY(left->isVisible());
        QCOMPARE(left->fileList->path(), folder.path());
    }

    // A press whose click lands a moment later (a screen reader's press is drawn for a tenth of a
    // second) on a window discarded meanwhile does nothing: "OK" of the troubleshooting window,
    // pressed right after "Remove Other Files From Folder", neither shows the main window in the
    // middle of the retry run nor discards a window loaded since.
    void aPressOnAWindowDiscardedMeanwhileDoesNothing()
    {
        Folder folder;
        folder.files(2000);
        windows.load(folder);
        testing::MessageBoxes boxes;
        testing::click(mainWindow().filesNotDeletedLink);
        TroubleshootingWindow &troubleshooting = windows->troubleshooting.touch();
        press(troubleshooting.removeOtherFilesButton);
        press(troubleshooting.okButton);
        QTRY_VERIFY(windows->retry.loaded());
        QTest::qWait(100);
        QVERIFY(!windows->troubleshooting.loaded());
        QVERIFY(windows->retry->isVisible());
        QVERIFY(!mainWindow().isVisible());
    }
};

QTEST_MAIN(OutliveTest)
#include "tst_outlive.moc"
