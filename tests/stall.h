#pragma once

// A file system that stops answering, without one: the worker is held at a request before the
// request reaches the file system, for as long as the test wants.

#include "runtime/worker.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace testing {

// While it lives, the worker's next request is held (or the `nth` from now, counting from 1), and
// `during` runs on the user-interface thread in the wait of the handler that sent the request:
// there the test acts as the user would while the file system hangs. The request goes on once
// `during` returns, or, with Ends::Never, not at all (the program is to end meanwhile). With
// Ends::ByTheFileSystem the request is not held here: it goes on at once to a file system that
// hangs of itself, such as a paused mount.
class Stall : public QObject
{
public:
    enum class Ends
    {
        AfterDuring,
        Never,
        ByTheFileSystem,
    };

    explicit Stall(std::function<void()> during, Ends ends = Ends::AfterDuring, int nth = 1)
        : m_during(std::move(during)), m_ends(ends), m_state(std::make_shared<State>())
    {
        m_state->context = this;
        m_state->holds = ends != Ends::ByTheFileSystem;
        m_state->nth = nth;
        m_previous = runtime::worker::setRequestHook([state = m_state] { hold(*state); });
    }
    ~Stall() override
    {
        {
            const std::lock_guard lock(m_state->mutex);
            m_state->context = nullptr;
        }
        release();
        runtime::worker::setRequestHook(m_previous);
    }
    Stall(const Stall &) = delete;
    Stall &operator=(const Stall &) = delete;

    // The next `requests` requests go through before one is held: a run's first step is its look at
    // the folder, and its first delete comes after it.
    void letPass(int requests)
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->passing = requests;
    }

    // Whether a request was held.
    bool happened() const
    {
        const std::lock_guard lock(m_state->mutex);
        return m_state->held;
    }
    void release()
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->released = true;
        m_state->release.notify_all();
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable release;
        Stall *context = nullptr;
        bool holds = true;
        int nth = 1;
        int seen = 0;
        bool held = false;
        bool released = false;
        int passing = 0;
    };

    // On the worker thread.
    static void hold(State &state)
    {
        std::unique_lock lock(state.mutex);
        if (state.passing > 0) {
            --state.passing;
            return;
        }
        if (state.held || ++state.seen < state.nth)
            return; // only the one request
        state.held = true;
        if (Stall *stall = state.context)
            QMetaObject::invokeMethod(
                stall, [stall] { stall->runDuring(); }, Qt::QueuedConnection);
        if (state.holds)
            state.release.wait(lock, [&state] { return state.released; });
    }
    void runDuring()
    {
        m_during();
        if (m_ends == Ends::AfterDuring)
            release();
    }

    std::function<void()> m_during;
    Ends m_ends;
    std::shared_ptr<State> m_state;
    runtime::worker::RequestHook m_previous;
};

} // namespace testing
