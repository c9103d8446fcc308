#pragma once

// A test's own timeout for what would otherwise hang it: a question that never returns, a wait that
// can never end.

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace testing {

// While it lives, a watch on another thread: if it still lives after `limit`, the test run ends
// there with a failure that says `what`.
class Watchdog
{
public:
    explicit Watchdog(QByteArray what, std::chrono::seconds limit = std::chrono::seconds(10)) : m_what(std::move(what))
    {
        m_thread = std::thread([this, limit] {
            std::unique_lock lock(m_mutex);
            if (!m_over.wait_for(lock, limit, [this] { return m_done; }))
                qFatal("Not over within %lld s: %s", static_cast<long long>(limit.count()), m_what.constData());
        });
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_over.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    QByteArray m_what;
    std::mutex m_mutex;
    std::condition_variable m_over;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace testing
