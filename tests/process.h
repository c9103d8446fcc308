#pragma once

// Processes a test starts: ended on every path out of the test, a failed check included, so no
// program or server is left behind.

#include <QProcess>

namespace testing {

// Asks the process to end, then makes it; returns once it has.
inline void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

// Ends the process it was given when it goes out of scope.
class Ended
{
public:
    explicit Ended(QProcess &process) : m_process(process) {}
    ~Ended() { endProcess(m_process); }
    Ended(const Ended &) = delete;
    Ended &operator=(const Ended &) = delete;

private:
    QProcess &m_process;
};

} // namespace testing
