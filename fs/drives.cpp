/*
 * Turns the system's mount table into the short list of places a user would browse, and finds
 * which of them holds a given path. The table, read live or parsed from given text, goes through
 * one filter that drops kernel and system mounts, looks up a label for each one kept and sorts the
 * result by mount point. The folder check is passed in as a function, so parsed text can be judged
 * without touching the disk for it. Nothing is cached between calls.
 */
#include "fs/drives.h"

#include "fs/filesystem.h"
#include "fs/mounts.h"
#include "fs/platform.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

#include <climits>
#include <cstdlib>

#include <sys/stat.h>

namespace fs::drives {

namespace {

bool isPseudo(const QByteArray &type)
{
    static const QSet<QByteArray> pseudo = {
        "proc",     "sysfs",     "devtmpfs",        "devpts",      "cgroup",     "cgroup2",   "securityfs",
        "pstore",   "bpf",       "debugfs",         "tracefs",     "mqueue",     "hugetlbfs", "configfs",
        "fusectl",  "autofs",    "binfmt_misc",     "efivarfs",    "rpc_pipefs", "nsfs",      "ramfs",
        "squashfs", "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "tmpfs"};
    return pseudo.contains(type);
}

bool isNetwork(const QByteArray &type)
{
    return type.startsWith("nfs") || type == "cifs" || type == "smb3" || type == "smbfs" ||
           type.startsWith("fuse.sshfs") || type == "9p" || type == "afs";
}

bool underSystemFolder(const QByteArray &mountPoint)
{
    // The added slash keeps a sibling such as "/devices" from matching "/dev". "/run/media/usb"
    // matches "/run" but is let through, while "/run/media" itself is not.
    for (const char *system : {"/proc", "/sys", "/dev", "/run", "/snap", "/var/lib", "/boot/efi"}) {
        const QByteArray prefix(system);
        if (mountPoint == prefix || mountPoint.startsWith(prefix + '/'))
            return !(mountPoint.startsWith("/run/media/"));
    }
    return false;
}

QString labelOf(const QByteArray &source)
{
    if (!source.startsWith("/dev/"))
        return {};
    char resolved[PATH_MAX];
    if (!::realpath(source.constData(), resolved))
        return {};
    const QByteArray device(resolved);
    const QDir labels(QStringLiteral("/dev/disk/by-label"));
    // The entries are links to block devices, which Qt lists only with QDir::System; Files alone
    // would leave them out.
    const QStringList names = labels.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QByteArray link = QFile::encodeName(labels.filePath(name));
        char target[PATH_MAX];
        if (::realpath(link.constData(), target) && device == target)
            return name;
    }
    return {};
}

} // namespace

bool isFolder(const QByteArray &path)
{
    struct stat st
    {
    };
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString Drive::text() const
{
    const QString point = fs::displayName(mountPoint);
    return label.isEmpty() ? point : QStringLiteral("%1  [%2]").arg(point, label);
}

std::vector<Drive> drivesOf(const std::vector<mounts::Mount> &table, bool (*folderTest)(const QByteArray &))
{
    std::vector<Drive> drives;
    QSet<QByteArray> seen;
    for (const mounts::Mount &mount : table) {
        const bool root = mount.mountPoint == platform::startFolder();
        if (!root) {
            // The type has to be tested as well as the source: a squashfs image mounted from a
            // loop device has a "/dev/" source and would pass the next test.
            if (isPseudo(mount.type) || underSystemFolder(mount.mountPoint))
                continue;
            if (!mount.source.startsWith("/dev/") && !isNetwork(mount.type))
                continue;
        }
        // The folder test comes last because it may have to ask the file system, which can be slow
        // on a network mount.
        if (mount.mountPoint.isEmpty() || seen.contains(mount.mountPoint) || !folderTest(mount.mountPoint))
            continue;
        seen.insert(mount.mountPoint);
        drives.push_back(Drive{mount.mountPoint, labelOf(mount.source), QString::fromLatin1(mount.type)});
    }
    std::sort(drives.begin(), drives.end(), [](const Drive &a, const Drive &b) { return a.mountPoint < b.mountPoint; });
    return drives;
}

std::vector<Drive> parseMountInfo(const QByteArray &mountInfo, bool (*folderTest)(const QByteArray &))
{
    return drivesOf(mounts::parse(mountInfo), folderTest);
}

std::vector<Drive> mountedDrives()
{
    std::vector<Drive> drives = drivesOf(mounts::current(), isFolder);
    if (drives.empty())
        drives.push_back(Drive{platform::startFolder(), {}, {}});
    return drives;
}

QByteArray driveOf(const QByteArray &path, const std::vector<Drive> &drives)
{
    QByteArray best = platform::startFolder();
    for (const Drive &drive : drives) {
        const QByteArray &point = drive.mountPoint;
        const bool inside =
            path == point || point == platform::startFolder() || path.startsWith(point + platform::separator);
        // With "/" as the start folder and a drive at "/home", "/home/docs" gives "/home" (5 bytes
        // against 1), while "/homework" stays at "/" because a separator must follow the mount
        // point. A path that no drive holds also gets the start folder.
        if (inside && point.size() > best.size())
            best = point;
    }
    return best;
}

} // namespace fs::drives
