#pragma once

// Mounts a test makes inside its own temporary folder: each one unmounted when the test ends,
// however it ends. What a killed run of the same suite left mounted is cleared when the first
// folder of the next run is made (see `clearWhatKilledRunsLeft`).

#include "folder.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <utility>

#include <sys/mount.h>

namespace testing {

inline QString findTool(const QString &name)
{
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                 QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

// One mount of a test's own, unmounted when it goes. Empty where the mount could not be made; then
// `unavailable()` says why.
class Mount
{
public:
    Mount() = default;
    ~Mount() { unmount(); }
    Mount(Mount &&other) noexcept
        : m_point(std::exchange(other.m_point, {})), m_unavailable(std::move(other.m_unavailable))
    {
    }
    Mount &operator=(Mount &&other) noexcept
    {
        if (this != &other) {
            unmount();
            m_point = std::exchange(other.m_point, {});
            m_unavailable = std::move(other.m_unavailable);
        }
        return *this;
    }

    // A small tmpfs at `point`, read-only if asked for after the test has put its files there.
    static Mount tmpfs(const QByteArray &point)
    {
        if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=64k") != 0)
            return none("mounting is not permitted here");
        return Mount(point);
    }
    // `point` bound onto itself, read-only: the files stay, the file system refuses every change.
    static Mount readOnlyBind(const QByteArray &point)
    {
        if (::mount(point.constData(), point.constData(), nullptr, MS_BIND, nullptr) != 0)
            return none("mounting is not permitted here");
        Mount bound(point);
        if (!bound.remountReadOnly(MS_BIND))
            return none("remounting read-only is not permitted here");
        return bound;
    }
    // A file system that a mount tool makes (ntfs-3g, bindfs, mount -o loop): `arguments` end with
    // the mount point.
    static Mount byTool(const QString &tool, const QStringList &arguments)
    {
        const QString program = findTool(tool);
        if (program.isEmpty())
            return none(tool.toLocal8Bit() + " is not installed");
        if (!testing::runningAsRoot())
            return none("mounting needs root here");
        const QByteArray point = QFile::encodeName(arguments.back());
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool done =
            process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        // Taken over even when the tool failed after mounting, so that it is unmounted all the same.
        Mount made = detail::mountPoints().contains(point) ? Mount(point) : Mount();
        if (!done || !made) {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished();
            }
            return none(tool.toLocal8Bit() + " failed here: " + process.readAll().trimmed());
        }
        return made;
    }

    bool remountReadOnly(unsigned long extra = 0)
    {
        if (::mount(nullptr, m_point.constData(), nullptr, MS_REMOUNT | MS_RDONLY | extra, nullptr) == 0)
            return true;
        unmount();
        return false;
    }
    void unmount()
    {
        // A detached unmount where something still holds it: the temporary folder around it must
        // never be removed while it is still mounted.
        if (!m_point.isEmpty())
            (void)detail::unmount(std::exchange(m_point, {}));
    }

    // No mount, and why.
    static Mount none(QByteArray why)
    {
        Mount none;
        none.m_unavailable = std::move(why);
        return none;
    }

    explicit operator bool() const { return !m_point.isEmpty(); }
    const char *unavailable() const { return m_unavailable.constData(); }
    QByteArray path() const { return m_point; }

private:
    explicit Mount(QByteArray point) : m_point(std::move(point)) {}

    QByteArray m_point;
    QByteArray m_unavailable;
};

} // namespace testing
