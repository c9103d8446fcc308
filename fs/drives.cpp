/*
 * Turns the kernel's mount table into a sorted list of drives and finds which drive a path lies
 * on. mountedDrives reads the table and hands its text to parseMountInfo, which filters the lines,
 * asks the given folder test about each one left and looks up a label for those it keeps. driveOf
 * only compares byte strings, so it works on a list made earlier without touching the disk.
 */
#include "fs/drives.h"

#include "fs/filesystem.h"
#include "fs/platform.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>

#include <climits>
#include <cstdlib>

#include <sys/stat.h>

namespace fs::drives {

namespace {

// The octal escapes that mountinfo uses for space, tab, newline and backslash in paths.
QByteArray unescape(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash: in "\040" at the very end, i + 3 is still
        // the last index. A backslash without three octal digits is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return out;
}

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
    for (const char *system : {"/proc", "/sys", "/dev", "/run", "/snap", "/var/lib", "/boot/efi"}) {
        const QByteArray prefix(system);
        // The added slash keeps a mount such as /devel from counting as inside /dev.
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
    // Both sides are compared fully resolved, since the source may itself be a link, as names
    // under /dev/mapper often are.
    const QByteArray device(resolved);
    const QDir labels(QStringLiteral("/dev/disk/by-label"));
    // The labels are links to block devices, which QDir lists only with the System filter.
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
    // Both values go into one arg call, so a "%2" within the mount point is not replaced by the
    // label.
    return label.isEmpty() ? point : QStringLiteral("%1  [%2]").arg(point, label);
}

std::vector<Drive> parseMountInfo(const QByteArray &mountInfo, bool (*folderTest)(const QByteArray &))
{
    std::vector<Drive> drives;
    QSet<QByteArray> seen;
    for (const QByteArray &line : mountInfo.split('\n')) {
        // id parent major:minor root mount-point options [optional fields] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf(QByteArray("-"));
        // Six fields precede the optional ones, so the dash stands at index 6 or later, and type
        // and source must follow it. This also drops the empty piece after the last newline.
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size())
            continue;
        const QByteArray mountPoint = unescape(fields[4]);
        const QByteArray type = fields[dash + 1];
        const QByteArray source = unescape(fields[dash + 2]);
        const bool root = mountPoint == platform::startFolder();
        // The start folder is kept whatever its type or source, such as an overlay.
        if (!root) {
            if (isPseudo(type) || underSystemFolder(mountPoint))
                continue;
            if (!source.startsWith("/dev/") && !isNetwork(type))
                continue;
        }
        // The folder test comes last, so filtered or repeated mount points never reach it.
        if (seen.contains(mountPoint) || !folderTest(mountPoint))
            continue;
        seen.insert(mountPoint);
        drives.push_back(Drive{mountPoint, labelOf(source), QString::fromLatin1(type)});
    }
    std::sort(drives.begin(), drives.end(), [](const Drive &a, const Drive &b) { return a.mountPoint < b.mountPoint; });
    return drives;
}

std::vector<Drive> mountedDrives()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    std::vector<Drive> drives;
    if (file.open(QIODevice::ReadOnly))
        drives = parseMountInfo(file.readAll(), isFolder);
    // Callers thus get at least one drive, even when the table cannot be opened.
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
        // With /mnt and /mnt/usb, the path /mnt/usb/a matches both, and the longer one wins in
        // either order.
        if (inside && point.size() > best.size())
            best = point;
    }
    return best;
}

} // namespace fs::drives
