#include "runtime/worker.h"

#include "runtime/keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace runtime::worker {

namespace {

using namespace std::chrono_literals;

constexpr const char *TakenWhileWaiting = "takenWhileWaiting";

bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::MouseMove:
        // With no button down the pointer only hovers; a drag is input like the press it began with.
        return static_cast<const QMouseEvent *>(event)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

// Escape only ever aborts or closes, Ctrl+W closes and Ctrl+Q ends the program, as close boxes do.
bool isEscape(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const WindowKey windowKey = windowKeyOf(key);
        return key->key() == Qt::Key_Escape || windowKey == WindowKey::Close || windowKey == WindowKey::Quit;
    }
    case QEvent::Shortcut:
        return static_cast<const QShortcutEvent *>(event)->key() == QKeySequence(Qt::Key_Escape);
    default:
        return false;
    }
}

// Keys and clicks that edit a text box's text, or move its cursor; not Enter, nor a window's own
// keys, which act.
bool isTyping(const QObject *receiver, const QEvent *event)
{
    if (!qobject_cast<const QLineEdit *>(receiver))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        return key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && windowKeyOf(key) == WindowKey::None;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// A control marked to be taken while waiting, or in one that is, or in a message box.
bool isTaken(const QWidget *widget)
{
    if (qobject_cast<const QDialog *>(widget->window()))
        return true;
    for (; widget; widget = widget->parentWidget()) {
        if (widget->property(TakenWhileWaiting).toBool())
            return true;
    }
    return false;
}

bool passes(const QObject *receiver, const QEvent *event)
{
    if (!isUserInput(event) || isEscape(event) || isTyping(receiver, event))
        return true;
    // A window hands its input on to one of its widgets, where it is judged.
    if (receiver->isWindowType())
        return true;
    const auto *widget = qobject_cast<const QWidget *>(receiver);
    return widget && isTaken(widget);
}

// While it lives, nothing acts that the user did not see act (see worker.h).
class InputGate : public QObject
{
public:
    InputGate() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputGate() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputGate(const InputGate &) = delete;
    InputGate &operator=(const InputGate &) = delete;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (passes(receiver, event))
            return false;
        // A button pressed before the wait, whose release is dropped, does not stay drawn pressed.
        auto *button = qobject_cast<QAbstractButton *>(receiver);
        if (button && button->isDown() &&
            (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease))
            button->setDown(false);
        event->accept();
        return true;
    }
};

// Where the file system answers at once the sender only blocks, for up to a frame: a tick then
// keeps its pace, with no event loop run in the middle of it. Both threads sleep while they wait
// for each other, so that a run busies no second core: a tick's own work on the worker is a few
// microseconds, and a wake-up costs about as much.
constexpr auto BlockAtMost = 16ms;
constexpr int BusyPointerAfterMs = 250;
// What the nested loop ends with when the worker answered: a value that no exit status takes (those
// are 0 to 255), as the program's end ends the loop with the program's exit status instead. A loop
// that could not even start, the program being on its way out already, gives LoopNotStarted; the
// program then ends with success.
constexpr int Answered = 0x51d0;
constexpr int LoopNotStarted = -1; // QEventLoop::exec()'s own

struct Request
{
    const std::function<void()> *work;
    bool done = false;
    QEventLoop *loop = nullptr; // the sender's nested loop, while it runs one
};

// Never destroyed: the worker may still be inside a request that the kernel never answers when the
// program ends, and it must not find its queue gone.
struct Queue
{
    std::mutex mutex;
    std::condition_variable arrived;
    std::condition_variable finished;
    std::deque<Request *> pending;
    RequestHook hook;
    bool started = false;
};

Queue &queue()
{
    static Queue *const instance = new Queue;
    return *instance;
}

void serve(Queue &queue)
{
    std::unique_lock lock(queue.mutex);
    for (;;) {
        queue.arrived.wait(lock, [&] { return !queue.pending.empty(); });
        Request *request = queue.pending.front();
        queue.pending.pop_front();
        const RequestHook hook = queue.hook;
        lock.unlock();
        if (hook)
            hook();
        (*request->work)();
        lock.lock();
        // The request belongs to the sender, which may return as soon as the lock is let go.
        request->done = true;
        queue.finished.notify_all();
        if (QEventLoop *loop = request->loop)
            QMetaObject::invokeMethod(
                loop, [loop] { loop->exit(Answered); }, Qt::QueuedConnection);
    }
}

// The user-interface thread's own state.
int depth = 0;
bool runInline = false;
std::vector<QPointer<QObject>> kept;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> deferred;

void endWaiting()
{
    if (--depth > 0)
        return;
    for (const QPointer<QObject> &object : std::exchange(kept, {})) {
        if (object)
            object->deleteLater();
    }
    // Not from here, deep in a handler's request, but from the event loop.
    for (auto &[context, then] : std::exchange(deferred, {})) {
        if (context)
            QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
    }
}

// The program was told to end while the request is still in flight: it ends here, with the status
// it was to end with, leaving the request to the kernel.
[[noreturn]] void endProgramNow(int loopEnded)
{
    std::fflush(nullptr);
    std::_Exit(loopEnded == LoopNotStarted ? EXIT_SUCCESS : loopEnded);
}

// Runs the nested loop until the worker answers or the program ends; gives what the loop ended with.
int loopUntilAnswered(QEventLoop &loop, const QElapsedTimer &clock)
{
    if (depth > 1) // an outer wait keeps the gate and the pointer
        return loop.exec();
    InputGate gate;
    bool busyPointer = false;
    QTimer pointer;
    pointer.setSingleShot(true);
    QObject::connect(&pointer, &QTimer::timeout, &pointer, [&busyPointer] {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        busyPointer = true;
    });
    pointer.start(std::max(0, BusyPointerAfterMs - int(clock.elapsed())));
    const int ended = loop.exec();
    if (busyPointer)
        QGuiApplication::restoreOverrideCursor();
    return ended;
}

} // namespace

void detail::runAndWait(const std::function<void()> &work)
{
    Q_ASSERT(QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread());
    if (runInline) {
        work();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    Queue &q = queue();
    Request request{&work};
    std::unique_lock lock(q.mutex);
    if (!q.started) {
        std::thread([&q] { serve(q); }).detach();
        q.started = true;
    }
    q.pending.push_back(&request);
    q.arrived.notify_one();
    ++depth;
    if (!q.finished.wait_for(lock, BlockAtMost, [&] { return request.done; })) {
        QEventLoop loop;
        request.loop = &loop;
        lock.unlock();
        const int ended = loopUntilAnswered(loop, clock);
        lock.lock();
        request.loop = nullptr;
        if (!request.done)
            endProgramNow(ended);
    }
    lock.unlock();
    endWaiting();
}

bool waiting()
{
    return depth > 0;
}

void afterWaits(QObject *context, std::function<void()> then)
{
    if (depth == 0)
        then();
    else
        deferred.emplace_back(context, std::move(then));
}

void deleteAfterWaits(QObject *object)
{
    if (depth == 0)
        object->deleteLater();
    else
        kept.emplace_back(object);
}

void setInline(bool on)
{
    runInline = on;
}

RequestHook setRequestHook(RequestHook hook)
{
    Queue &q = queue();
    const std::lock_guard lock(q.mutex);
    return std::exchange(q.hook, std::move(hook));
}

} // namespace runtime::worker

namespace runtime {

void takeWhileWaiting(QWidget *control)
{
    control->setProperty(worker::TakenWhileWaiting, true);
}

bool takenWhileWaiting(const QWidget *control)
{
    return worker::isTaken(control);
}

} // namespace runtime
