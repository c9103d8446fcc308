#pragma once

// A small tmpfs of a test's own, inside one of its temporary folders.

#include "folder.h"
#include "mounts.h"

#include <cerrno>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing {

// A tmpfs mounted inside the host folder for one test and unmounted when the test ends, however it
// ends (what a killed run left is cleared as mounts.h clears it). Unlike a Mount it tells whether
// a plain unmount succeeds, and takes drives mounted one over another. Where this machine does not
// let the test mount, mounted() is false.
class TmpfsMount
{
public:
    explicit TmpfsMount(const Folder &host) : m_path(host.at("tmpfs"))
    {
        clearWhatKilledRunsLeft();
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
    QByteArray m_path;
    int m_layers = 0;
};

} // namespace testing
