#pragma once

// A temporary folder with exactly the entries a test needs, named by their exact bytes.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include <fcntl.h>
#include <ftw.h>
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

class Folder
{
public:
    Folder() : m_dir(ownFolderTemplate())
    {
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
