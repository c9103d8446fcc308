#pragma once

// Mounts a test makes inside its own temporary folder: each one unmounted when the test ends,
// however it ends, and whatever an earlier run of the same suite left mounted when it was killed
// cleared before the first new one is made.

#include "folder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>

#include <ftw.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing {

inline QString findTool(const QString &name)
{
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                 QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

namespace detail {

// The mount points of this mount namespace, as /proc/self/mountinfo spells them (a space is
// written \040, and so on).
inline QList<QByteArray> mountPoints()
{
    QList<QByteArray> points;
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return points;
    for (const QByteArray &line : info.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        QByteArray point;
        const QByteArray &escaped = fields[4];
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '\\' && i + 3 < escaped.size()) {
                point.append(char(escaped.mid(i + 1, 3).toInt(nullptr, 8)));
                i += 3;
            } else {
                point.append(escaped[i]);
            }
        }
        points.append(point);
    }
    return points;
}

inline QList<QByteArray> mountPointsUnder(const QByteArray &folder)
{
    QList<QByteArray> under;
    for (const QByteArray &point : mountPoints()) {
        if (point.startsWith(folder + '/'))
            under.append(point);
    }
    // The deepest first: a mount inside another goes before it.
    std::sort(under.begin(), under.end(), [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    return under;
}

inline bool unmount(const QByteArray &point)
{
    return ::umount2(point.constData(), 0) == 0 || ::umount2(point.constData(), MNT_DETACH) == 0;
}

inline bool processAlive(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace detail

// Unmounts and removes what earlier runs of this suite left in their temporary folders, where the
// run that made them is gone (killed part-way, before its own clean-up). A folder of a run still
// going, this suite's or another engineer's at the same moment, of any other suite or of another
// user is never touched; nor is a folder where something stays mounted.
inline void clearWhatKilledRunsLeft()
{
    static bool cleared = false;
    if (std::exchange(cleared, true))
        return;
    const QRegularExpression own(QStringLiteral("^%1-(\\d+)-[A-Za-z0-9]{6}$")
                                     .arg(QRegularExpression::escape(QCoreApplication::applicationName())));
    const QDir temporary(QDir::tempPath());
    for (const QString &name : temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = own.match(name);
        bool number = false;
        const pid_t owner = match.hasMatch() ? pid_t(match.captured(1).toLong(&number)) : 0;
        if (!number || owner <= 0 || owner == ::getpid() || detail::processAlive(owner))
            continue;
        const QByteArray folder = QFile::encodeName(temporary.filePath(name));
        struct stat st
        {
        };
        if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        for (const QByteArray &point : detail::mountPointsUnder(folder))
            (void)detail::unmount(point);
        if (!detail::mountPointsUnder(folder).isEmpty())
            continue;
        ::nftw(
            folder.constData(),
            [](const char *entry, const struct stat *, int, FTW *) {
                (void)::remove(entry);
                return 0;
            },
            16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    }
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
        clearWhatKilledRunsLeft();
        if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=64k") != 0)
            return none("mounting is not permitted here");
        return Mount(point);
    }
    // `point` bound onto itself, read-only: the files stay, the file system refuses every change.
    static Mount readOnlyBind(const QByteArray &point)
    {
        clearWhatKilledRunsLeft();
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
        clearWhatKilledRunsLeft();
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
