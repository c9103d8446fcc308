/*
 * Sends a run's progress and its closing notice over the session bus without waiting for a reply.
 * RunOnDesktop decides when something is sent and its Desktop decides how; the Desktop is held by
 * reference and must outlive it. started() opens a run, which lasts while m_run is valid;
 * progress() and ended() do nothing outside one.
 */
#include "runtime/desktop.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace runtime {

namespace {

const QString applicationId = QStringLiteral("example.moravin.Quendal");

class SessionBusDesktop final : public Desktop
{
public:
    void showProgress(double fraction, bool shown) override
    {
        QDBusConnection *bus = connection();
        if (!bus)
            return;
        QDBusMessage update =
            QDBusMessage::createSignal(QStringLiteral("/example/moravin/Quendal/LauncherEntry"),
                                       QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
        update << QStringLiteral("application://%1.desktop").arg(applicationId)
               << QVariantMap{{QStringLiteral("progress"), fraction}, {QStringLiteral("progress-visible"), shown}};
        (void)bus->send(update);
    }

    void notify(const QString &summary, const QString &body) override
    {
        QDBusConnection *bus = connection();
        if (!bus)
            return;
        QDBusMessage notice = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
        // The order and types are those of Notify: 0u replaces no earlier notice, the empty list
        // offers no actions, and -1 leaves the expiry to the server.
        notice << QStringLiteral("Moravin Quendal") << 0u << applicationId << summary << body << QStringList()
               << QVariantMap{{QStringLiteral("desktop-entry"), applicationId}} << -1;
        // Sent without waiting for the answer: a server that is slow or gone never holds the windows.
        (void)bus->send(notice);
    }

private:
    // The session bus where the session has one. Without an address, the D-Bus library would try
    // to start a bus of its own; the program then goes without.
    static QDBusConnection *connection()
    {
        // Worked out at the first call and kept, a null result included, so a bus that appears
        // later is not picked up.
        static QDBusConnection *bus = [] {
            const bool addressed =
                !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
                 QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")).exists());
            if (!addressed)
                return static_cast<QDBusConnection *>(nullptr);
            auto *session = new QDBusConnection(QDBusConnection::sessionBus());
            return session->isConnected() ? session : nullptr;
        }();
        return bus;
    }
};

} // namespace

Desktop &sessionDesktop()
{
    static SessionBusDesktop desktop;
    return desktop;
}

RunOnDesktop::RunOnDesktop(Desktop &desktop, std::chrono::milliseconds noticeAfter)
    : m_desktop(desktop), m_noticeAfter(noticeAfter)
{
}

RunOnDesktop::~RunOnDesktop()
{
    // After ended() m_run is invalid, so only a run still open takes its progress away here.
    if (m_run.isValid())
        m_desktop.showProgress(0.0, false);
}

void RunOnDesktop::started()
{
    m_run.start();
    // An invalid timer means nothing was sent yet in this run, so the first progress() passes at
    // once.
    m_lastProgress.invalidate();
    m_desktop.showProgress(0.0, true);
}

void RunOnDesktop::progress(double done, double total)
{
    // A call 249 ms after the last one sent is dropped; at 250 ms it goes out.
    if (!m_run.isValid() || (m_lastProgress.isValid() && m_lastProgress.elapsed() < ProgressEvery.count()))
        return;
    m_lastProgress.start();
    // A total of 0 counts as complete, which also avoids the division; 30 of 20 is held at 1.0.
    m_desktop.showProgress(total > 0 ? std::clamp(done / total, 0.0, 1.0) : 1.0, true);
}

void RunOnDesktop::ended(const QString &howItEnded)
{
    if (!m_run.isValid())
        return;
    // Read before m_run is invalidated, since an invalid timer has no meaningful elapsed time.
    const qint64 took = m_run.elapsed();
    m_run.invalidate();
    m_desktop.showProgress(1.0, false);
    if (!howItEnded.isEmpty() && took >= m_noticeAfter.count() && !QApplication::activeWindow())
        m_desktop.notify(QStringLiteral("Moravin Quendal"), howItEnded);
}

} // namespace runtime
