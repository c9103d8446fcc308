#include "app/routing.h"
#include "folder.h"
#include "forms/browsewindow.h"
#include "forms/mainwindow.h"
#include "forms/windows.h"
#include "runtime/worker.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace forms;
using testing::Folder;

namespace {

// The entries of a folder with their inodes, by their bytes.
QList<QPair<QByteArray, ino_t>> entriesOf(const QByteArray &folder)
{
    QList<QPair<QByteArray, ino_t>> entries;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir))
            entries.append({QByteArray(entry->d_name), entry->d_ino});
        ::closedir(dir);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool exists(const QByteArray &path)
{
    struct stat st
    {
    };
    return ::lstat(path.constData(), &st) == 0;
}

// The folders the windows may be given: the playground and the folders in it. The playground is
// also the process's current folder, where the browse window starts.
struct Playground
{
    explicit Playground(const Folder &root) : path(root.at("play")) {}
    QByteArray path;
    QList<QByteArray> folders() const
    {
        return {path, path + "/full", path + "/few", path + "/empty", path + "/gone-soon"};
    }
    bool holds(const QByteArray &folder) const { return folder == path || folder.startsWith(path + '/'); }

    // Files to delete, a read-only one and a hidden one that no run may delete, in each folder
    // but the empty ones; whatever a run took is put back.
    void fill(int files) const
    {
        (void)::mkdir(path.constData(), 0755);
        for (const QByteArray &folder : folders()) {
            (void)::mkdir(folder.constData(), 0755);
            if (folder.endsWith("/empty") || folder.endsWith("/gone-soon"))
                continue;
            for (int i = 0; i < files; ++i)
                touch(folder + QByteArray("/file-") + QByteArray::number(i), 0644);
            touch(folder + "/read-only", 0444);
            touch(folder + "/.hidden", 0644);
        }
    }
    static void touch(const QByteArray &path, mode_t mode)
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, mode);
        if (fd >= 0)
            ::close(fd);
    }
    // What no run may take: the read-only and the hidden files.
    QStringList lost() const
    {
        QStringList lost;
        for (const QByteArray &folder : folders()) {
            if (folder.endsWith("/empty") || folder.endsWith("/gone-soon"))
                continue;
            for (const char *name : {"/read-only", "/.hidden"}) {
                if (!exists(folder + name))
                    lost.append(QFile::decodeName(folder + name));
            }
        }
        return lost;
    }
};

// Short waits for the file system now and then, on the worker, so that actions come during waits.
class SlowFileSystem
{
public:
    explicit SlowFileSystem(quint32 seed) : m_state(std::make_shared<State>(seed))
    {
        m_previous = runtime::worker::setRequestHook([state = m_state] {
            int ms = 0;
            {
                const std::lock_guard lock(state->mutex);
                if (state->random.bounded(100) < 12)
                    ms = 20 + int(state->random.bounded(30));
            }
            if (ms > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        });
    }
    ~SlowFileSystem() { runtime::worker::setRequestHook(m_previous); }
    SlowFileSystem(const SlowFileSystem &) = delete;
    SlowFileSystem &operator=(const SlowFileSystem &) = delete;

private:
    struct State
    {
        explicit State(quint32 seed) : random(seed) {}
        std::mutex mutex;
        QRandomGenerator random;
    };
    std::shared_ptr<State> m_state;
    runtime::worker::RequestHook m_previous;
};

// Takes one action at a time, picked at random among what the windows on the screen offer, from a
// timer: so also while a handler waits in a message box or for the file system, as a screen
// reader or the user would.
class Driver : public QObject
{
public:
    using Action = std::function<void()>;

    Driver(quint32 seed, const Playground &play, std::function<Windows *()> windows)
        : m_random(seed), m_play(play), m_windows(std::move(windows))
    {
        m_tick.setInterval(3);
        connect(&m_tick, &QTimer::timeout, this, &Driver::act);
        m_tick.start();
    }
    int taken = 0;
    QStringList log;

private:
    void act()
    {
        check();
        if (m_pending)
            return;
        for (QAbstractButton *button : m_pressed) {
            if (button && button->isDown())
                return; // a press's click comes a tenth of a second later; one at a time
        }
        m_pressed.clear();
        std::vector<std::pair<QString, Action>> actions;
        collect(actions);
        actions.emplace_back(QStringLiteral("wait"), [] {});
        const auto &[name, action] = actions[std::size_t(m_random.bounded(int(actions.size())))];
        log.append(name);
        if (m_trace)
            std::fprintf(stderr, "%d %s\n", taken, qPrintable(name));
        if (log.size() > 40)
            log.removeFirst();
        ++taken;
        // Taken from a posted call, not from within the timer: Qt does not fire a timer again
        // while its own event is still on the stack, and the action may open a box that waits.
        m_pending = true;
        QTimer::singleShot(0, this, [this, action = action] {
            m_pending = false;
            action();
        });
    }

    // Nothing outside the playground is ever loaded: the root ("/") only, where nothing is deleted.
    void check()
    {
        Windows *windows = m_windows();
        if (!windows || !windows->main.loaded())
            return;
        const QByteArray listed =
            windows->main.form() ? static_cast<MainWindow *>(windows->main.form())->fileList->path() : QByteArray();
        if (!listed.isEmpty() && listed != "/" && !m_play.holds(listed))
            qFatal("The main window lists %s, outside the test's folders; stopping here.", listed.constData());
    }

    void press(QWidget *control)
    {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            m_pressed.append(button);
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control)) {
            if (QAccessibleActionInterface *actions = accessible->actionInterface())
                actions->doAction(QAccessibleActionInterface::pressAction());
        }
    }

    void collect(std::vector<std::pair<QString, Action>> &actions)
    {
        QWidget *modal = QApplication::activeModalWidget();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            const QString title = window->windowTitle();
            QPointer<QWidget> guarded = window;
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                if (!button->isVisible() || !button->isEnabled())
                    continue;
                QPointer<QAbstractButton> target = button;
                actions.emplace_back(title + QStringLiteral(": press ") + button->text(), [this, target] {
                    if (target)
                        press(target);
                });
            }
            for (runtime::LinkLabel *link : window->findChildren<runtime::LinkLabel *>()) {
                QPointer<runtime::LinkLabel> target = link;
                actions.emplace_back(title + QStringLiteral(": link"), [this, target] {
                    if (target)
                        press(target);
                });
            }
            // The window manager's close: not taken while a modal box holds the other windows.
            if (!modal || modal == window)
                actions.emplace_back(title + QStringLiteral(": close"), [guarded] {
                    if (guarded)
                        guarded->close();
                });
            actions.emplace_back(title + QStringLiteral(": Escape"), [guarded] {
                if (guarded)
                    QTest::keyClick(guarded->focusWidget() ? guarded->focusWidget() : guarded.data(), Qt::Key_Escape);
            });
            if (modal && modal != window)
                continue; // what follows is input, which the box holds back
            if (auto *main = qobject_cast<MainWindow *>(window))
                mainActions(main, actions);
            if (auto *browse = qobject_cast<BrowseWindow *>(window))
                browseActions(browse, actions);
        }
    }

    void mainActions(MainWindow *main, std::vector<std::pair<QString, Action>> &actions)
    {
        QPointer<MainWindow> guarded = main;
        actions.emplace_back(QStringLiteral("main: type a folder"), [this, guarded] {
            const QList<QByteArray> folders = m_play.folders();
            if (guarded)
                (void)guarded->folderBox->setPath(folders[m_random.bounded(int(folders.size()))]);
        });
        actions.emplace_back(QStringLiteral("main: Enter in the folder box"), [guarded] {
            if (guarded)
                QTest::keyClick(guarded->folderBox, Qt::Key_Return);
        });
        actions.emplace_back(QStringLiteral("main: Alt+A"), [guarded] {
            if (guarded)
                QTest::keyClick(guarded.data(), Qt::Key_A, Qt::AltModifier);
        });
        actions.emplace_back(QStringLiteral("main: double click in the file list"), [this, guarded] {
            if (!guarded)
                return;
            QWidget *rows = guarded->fileList->viewport();
            QTest::mouseDClick(rows, Qt::LeftButton, {},
                               QPoint(10, int(m_random.bounded(std::max(1, rows->height())))));
        });
        actions.emplace_back(QStringLiteral("main: put back the files"), [this] { m_play.fill(12); });
    }

    // Only the folders in the playground: the folders above it are not the test's.
    void browseActions(BrowseWindow *browse, std::vector<std::pair<QString, Action>> &actions)
    {
        QPointer<runtime::FolderList> list = browse->folderList;
        actions.emplace_back(QStringLiteral("browse: double click a folder"), [this, list] {
            if (!list)
                return;
            QList<QTreeWidgetItem *> inside;
            for (QTreeWidgetItemIterator item(list); *item; ++item) {
                if (m_play.holds((*item)->data(0, Qt::UserRole).toByteArray()))
                    inside.append(*item);
            }
            if (inside.isEmpty())
                return;
            QTreeWidgetItem *item = inside[m_random.bounded(int(inside.size()))];
            list->scrollToItem(item);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        });
    }

    QRandomGenerator m_random;
    const Playground &m_play;
    std::function<Windows *()> m_windows;
    QList<QPointer<QAbstractButton>> m_pressed;
    QTimer m_tick;
    bool m_pending = false;
    const bool m_trace = qEnvironmentVariableIsSet("QUENDAL_ANYORDER_TRACE");
};

} // namespace

// Every window's actions taken in any order, at any moment (during runs, retry runs, waits for the
// file system and message boxes), through what a screen reader presses, the window manager's close,
// Escape and the lists' double clicks, from a fixed seed: nothing crashes, and nothing outside the
// test's folders changes. QUENDAL_ANYORDER_ACTIONS and QUENDAL_ANYORDER_SEED make a longer run
// (scripts/anyorder).
class AnyOrderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    void everyActionInAnyOrder()
    {
        const int wanted = qEnvironmentVariableIsSet("QUENDAL_ANYORDER_ACTIONS")
                               ? qEnvironmentVariableIntValue("QUENDAL_ANYORDER_ACTIONS")
                               : 300;
        const quint32 seed = qEnvironmentVariableIsSet("QUENDAL_ANYORDER_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("QUENDAL_ANYORDER_SEED"))
                                 : 29;
        Folder root;
        const Playground play(root);
        play.fill(12);
        root.folder("outside");
        for (int i = 0; i < 5; ++i)
            root.file("outside/kept-" + QByteArray::number(i));
        const auto outside = entriesOf(root.at("outside"));
        const auto rootEntries = entriesOf("/");
        const QString startedIn = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QFile::decodeName(play.path)));

        std::unique_ptr<Windows> windows;
        int ends = 0;
        bool ended = false;
        const auto start = [&] {
            windows = std::make_unique<Windows>(app::routing());
            windows->setProgramEnd([&] { ended = true; });
            (void)windows->main.show();
        };
        start();
        const SlowFileSystem slow(seed);
        Driver driver(seed, play, [&] { return windows.get(); });
        // Only here, below every message box and every wait, is the program ended and started again.
        while (driver.taken < wanted) {
            QTest::qWait(5);
            if (ended) {
                ++ends;
                ended = false;
                windows.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                start();
            }
        }
        windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QDir::setCurrent(startedIn));
        qInfo("%d actions, the program ended and started again %d times; the last: %s", driver.taken, ends,
              qPrintable(driver.log.join(QStringLiteral(" | "))));

        QCOMPARE(entriesOf(root.at("outside")), outside);
        QCOMPARE(entriesOf("/"), rootEntries);
        QCOMPARE(play.lost(), QStringList());
    }
};

QTEST_MAIN(AnyOrderTest)
#include "tst_anyorder.moc"
