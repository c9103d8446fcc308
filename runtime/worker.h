#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QObject;

class QWidget;

// The file system's work runs on one worker thread, one request at a time, in the order in which
// the user-interface thread sends them. The sender waits for each result, so a handler or a tick
// stays a list of statements run in order, each whole; only the waiting is different. Both threads
// sleep while they wait for each other.
//
// Where the file system answers at once, the sender blocks for at most a frame. Past that it waits
// in a nested event loop until the result is back, and this is what the user then has:
//
// - Taken at once: what stops or closes something. The controls marked with takeWhileWaiting
//   ("&Abort", "Close": clicks, keys and their access keys), Escape, Ctrl+W and Ctrl+Q, message
//   boxes (which can only close), and the title bars' close boxes (a close is no input event).
//   Typing into a text box passes too, as it acts on nothing but the text.
// - Dropped, not kept for after the wait: every other click or key that would act (a button
//   pressed, a link opened, Enter or Space on a control, Enter in a text box, a double click in a
//   list, an access key, F1), and a folder dropped on a window. By then a run may have been aborted, or the windows may
//   show another folder than the one the click was meant for. A button pressed before the wait, whose release is
//   dropped, comes back up.
// - Shown: the windows go on drawing, timers other than ticks run, windows move, the pointer
//   hovers; after a quarter of a second the pointer shows that the program is busy.
// - Held back: no tick of a runtime::Timer starts (it asks waiting()), so that ticks and handlers
//   run one at a time, each whole.
// - Done once the wait is over: what afterWaits and deleteAfterWaits were given, such as letting go
//   of a folder that the request in flight may still use, or a window discarded meanwhile.
//
// A program told to end during a wait ends there and then: the request in flight is left to the
// kernel, which may never answer it (a network share that has gone), and nothing is destroyed that
// the worker might still use. The worker thread is detached for the same reason.
namespace runtime::worker {

namespace detail {
void runAndWait(const std::function<void()> &request);
} // namespace detail

// Runs `request` on the worker, after every request sent before it, and gives its result. What the
// request refers to stays alive until it is done: the sender is waiting for it.
template <class Request> auto run(Request &&request) -> std::invoke_result_t<Request &>
{
    std::optional<std::invoke_result_t<Request &>> result;
    detail::runAndWait([&] { result.emplace(request()); });
    return std::move(*result);
}

// Whether the user-interface thread is waiting for a request.
bool waiting();

// Runs `then` once no wait is going on, at once where none is, unless `context` is gone by then.
// What lets go of something that a request in flight may still use waits for it here.
void afterWaits(QObject *context, std::function<void()> then);

// Deletes `object` once no wait is going on. A window discarded during a wait may have a handler
// still on the stack below the wait, and Qt would delete it as soon as the nested loop runs again.
void deleteAfterWaits(QObject *object);

// For measurements: with `on`, requests run on the sending thread itself, as if there were no
// worker, so that what the worker costs can be seen. Never for a folder that may stall.
void setInline(bool on);

// For tests: runs on the worker thread before each request. Blocking in it stalls the worker, as a
// file system that stops answering does. Gives back the hook it replaces.
using RequestHook = std::function<void()>;
RequestHook setRequestHook(RequestHook hook);

} // namespace runtime::worker

namespace runtime {

// Marks a control that takes the user's input at once while the program waits for the file
// system: one that stops or closes something.
void takeWhileWaiting(QWidget *control);
// Whether `control` takes the user's input while the program waits: it is marked so, or lies in a
// control that is, or in a message box, which can only close.
bool takenWhileWaiting(const QWidget *control);

} // namespace runtime
