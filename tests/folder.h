#pragma once

// A temporary folder with exactly the entries a test needs, named by their exact bytes; and the
// clearing of what earlier, killed runs of the same suite left in theirs.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <ftw.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testing {

// Where a test's temporary folders go: the suite's name and its process id, so that what a killed
// run left can be told from what a run still going holds ("/tmp/tst_reasons-4242-AbC123").
inline QString ownFolderTemplate()
{
    QString suite = QCoreApplication::applicationName();
    if (suite.isEmpty())
        suite = QStringLiteral("qt_temp");
    return QDir::tempPath() + QLatin1Char('/') + suite + QLatin1Char('-') +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX");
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

class Folder
{
public:
    Folder() : m_dir(ownFolderTemplate())
    {
        clearWhatKilledRunsLeft();
        Q_ASSERT(m_dir.isValid());
        m_dir.setAutoRemove(false);
    }
    // Removed by bytes: Qt's own removal passes over names that are not valid UTF-8. Never into a
    // mount that is somehow still there: what it holds is not the test's.
    ~Folder()
    {
        ::nftw(
            path().constData(),
            [](const char *entry, const struct stat *, int type, FTW *) {
                if (type == FTW_DP)
                    ::chmod(entry, 0755);
                (void)::remove(entry);
                return 0;
            },
            16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    QByteArray path() const { return QFile::encodeName(m_dir.path()); }
    QString text() const { return m_dir.path(); }
    QByteArray at(const QByteArray &name) const { return path() + '/' + name; }

    void file(const QByteArray &name, mode_t mode = 0644) const
    {
        const int fd = ::open(at(name).constData(), O_CREAT | O_WRONLY | O_TRUNC, mode);
        Q_ASSERT(fd >= 0);
        (void)::write(fd, "x", 1);
        ::close(fd);
        ::chmod(at(name).constData(), mode);
    }
    void files(int count, const char *pattern = "file%05d") const
    {
        for (int i = 0; i < count; ++i)
            file(QString::asprintf(pattern, i).toLatin1());
    }
    void folder(const QByteArray &name) const { ::mkdir(at(name).constData(), 0755); }
    void link(const QByteArray &name, const QByteArray &target) const
    {
        (void)::symlink(target.constData(), at(name).constData());
    }
    void fifo(const QByteArray &name) const { ::mkfifo(at(name).constData(), 0644); }
    void socket(const QByteArray &name) const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray full = at(name);
        if (full.size() < qsizetype(sizeof address.sun_path)) {
            std::memcpy(address.sun_path, full.constData(), size_t(full.size()));
            (void)::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        }
        ::close(fd);
    }
    bool exists(const QByteArray &name) const
    {
        struct stat st
        {
        };
        return ::lstat(at(name).constData(), &st) == 0;
    }

private:
    QTemporaryDir m_dir;
};

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace testing
