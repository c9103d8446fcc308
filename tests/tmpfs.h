#pragma once

// A small tmpfs of a test's own, inside one of its temporary folders.

#include "folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <cerrno>
#include <csignal>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing {

// A tmpfs mounted inside the host folder for one test and unmounted when the test ends, however it
// ends. The mount point's name carries the process id, so that a later run of the suite can tell
// what a killed run left behind from the mounts of a run still going: it unmounts only mounts of its
// own suite's temporary folders whose process is gone. Where this machine does not let the test
// mount, mounted() is false.
class TmpfsMount
{
public:
    explicit TmpfsMount(const Folder &host) : m_path(host.at(pointName(::getpid())))
    {
        removeLeftovers();
        ::mkdir(m_path.constData(), 0755);
        mount();
    }
    ~TmpfsMount()
    {
        // Detached where something still holds it: the host folder must never be removed while a
        // drive is still mounted in it.
        for (; m_layers > 0; --m_layers) {
            if (::umount2(m_path.constData(), 0) != 0)
                ::umount2(m_path.constData(), MNT_DETACH);
        }
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return m_layers > 0; }
    QByteArray path() const { return m_path; }
    QByteArray at(const QByteArray &name) const { return m_path + '/' + name; }

    // As umount without -l: refused while anything holds the drive (a descriptor open in it).
    // Unmounts the drive mounted last.
    int unmount()
    {
        if (m_layers == 0)
            return EINVAL;
        if (::umount2(m_path.constData(), 0) != 0)
            return errno;
        --m_layers;
        return 0;
    }
    // A fresh, empty tmpfs at the same place, over any mounted there before. A drive mounted over
    // one still mounted has a device number of its own; one mounted after another was unmounted
    // may be given the same number again.
    bool mount()
    {
        if (::mount("tmpfs", m_path.constData(), "tmpfs", 0, "size=1m,mode=0755") != 0)
            return false;
        ++m_layers;
        return true;
    }

private:
    static constexpr char pointPrefix[] = "tmpfs-of-";
    static QByteArray pointName(pid_t pid) { return pointPrefix + QByteArray::number(pid); }

    static void removeLeftovers()
    {
        QFile table(QStringLiteral("/proc/self/mountinfo"));
        if (!table.open(QIODevice::ReadOnly))
            return;
        const QByteArray ours = "/tmp/" + QCoreApplication::applicationName().toUtf8() + '-';
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 5 || !fields[4].startsWith(ours))
                continue;
            const QByteArray point = fields[4];
            const QByteArray name = point.mid(point.lastIndexOf('/') + 1);
            bool number = false;
            const pid_t pid = pid_t(name.mid(qsizetype(sizeof pointPrefix) - 1).toInt(&number));
            if (!name.startsWith(pointPrefix) || !number || pid <= 0)
                continue;
            if (::kill(pid, 0) != 0 && errno == ESRCH)
                ::umount2(point.constData(), MNT_DETACH);
        }
    }

    QByteArray m_path;
    int m_layers = 0;
};

} // namespace testing
