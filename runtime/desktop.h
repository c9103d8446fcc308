#pragma once

#include <QElapsedTimer>
#include <QString>

#include <chrono>

// What the desktop around the windows shows of a run: its progress on the program's task bar entry
// and, when a long run ends while none of the program's windows is active, a notification. Both go
// over the session's D-Bus to whoever listens (a task bar, a dock, a notification server); where
// no one does, or there is no session bus, nothing happens and no window opens.
namespace runtime {

// The desktop's two services, as the program calls them.
class Desktop
{
public:
    virtual ~Desktop() = default;
    // The task bar entry's progress, 0 to 1; shown false takes it away.
    virtual void showProgress(double fraction, bool shown) = 0;
    virtual void notify(const QString &summary, const QString &body) = 0;
};

// The session bus's: the launcher entry's Update signal (com.canonical.Unity.LauncherEntry, which
// KDE Plasma's task manager and GNOME's docks read) for the desktop entry's application id, and
// org.freedesktop.Notifications' Notify.
Desktop &sessionDesktop();

// One run as the desktop follows it: the progress sent a few times a second at most (a run ticks
// every millisecond) and always at its end; the notification only for a run that took longer than
// `noticeAfter` and ended while no window of the program was active.
class RunOnDesktop
{
public:
    explicit RunOnDesktop(Desktop &desktop, std::chrono::milliseconds noticeAfter = std::chrono::seconds(5));
    ~RunOnDesktop();
    RunOnDesktop(const RunOnDesktop &) = delete;
    RunOnDesktop &operator=(const RunOnDesktop &) = delete;

    void started();
    void progress(double done, double total);
    // The run is over; `howItEnded` is the notification's text, none for an end that needs no
    // notice (an abort, a new folder loaded).
    void ended(const QString &howItEnded);

    void setNoticeAfter(std::chrono::milliseconds noticeAfter) { m_noticeAfter = noticeAfter; }

private:
    static constexpr std::chrono::milliseconds ProgressEvery{250};
    Desktop &m_desktop;
    std::chrono::milliseconds m_noticeAfter;
    QElapsedTimer m_run, m_lastProgress;
};

} // namespace runtime
