#include "fs/folderwatch.h"

#include "fs/dosattributes.h"
#include "fs/mounts.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace fs {

namespace {

// What changes which entries the folder holds or how they are listed. A file's contents are not
// watched: they change nothing the list shows.
constexpr std::uint32_t EntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB;
// What leaves doubt about the folder as a whole. IN_Q_OVERFLOW and IN_IGNORED come unasked.
constexpr std::uint32_t FolderDoubts = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_Q_OVERFLOW | IN_IGNORED;

QByteArray readAll(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The open descriptor's mount, as /proc/self/fdinfo names it.
QByteArray mountIdOf(int fd)
{
    const QByteArray info = readAll(QByteArray("/proc/self/fdinfo/" + QByteArray::number(fd)).constData());
    for (const QByteArray &line : info.split('\n')) {
        if (line.startsWith("mnt_id:"))
            return line.mid(7).trimmed();
    }
    return {};
}

struct MountKind
{
    QByteArray type, source;
};

// The mount's type and source as the mount table gives them, or nothing where they cannot be found.
MountKind mountKindOf(int fd)
{
    bool known = false;
    const int id = mountIdOf(fd).toInt(&known);
    if (!known)
        return {};
    for (const mounts::Mount &mount : mounts::current()) {
        if (mount.id == id)
            return {mount.type, mount.source};
    }
    return {};
}

// A FUSE driver of a disk image: a volume driver (by its name, or by the NTFS attributes it
// answers) whose source is a disk image file of this machine, which only the driver writes.
bool servesLocalImage(int folderFd, const MountKind &mount)
{
    struct stat st
    {
    };
    if (!mount.source.startsWith('/') || ::stat(mount.source.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return servesDosVolume(mount.type, mount.source) || dosSourceOf(folderFd) == DosSource::NtfsXattr;
}

// Without mountinfo, the file system's magic number; FUSE's says nothing of what is behind it.
bool isLocalMagic(unsigned long magic)
{
    switch (magic) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case 0x7366746e: // ntfs3
        return true;
    default:
        return false;
    }
}

} // namespace

bool isLocalFileSystemType(QByteArrayView type)
{
    // A FUSE driver of a block device mounts as "fuseblk" (ntfs-3g, exfat-fuse): the volume lies on
    // a disk of this machine, and every change to it passes through the mount. Plain "fuse" types
    // can serve anything, another folder or a server.
    if (type == "fuseblk" || type.startsWith("fuseblk."))
        return true;
    static const QList<QByteArray> local = {"ext2",     "ext3",   "ext4",     "xfs", "btrfs",   "f2fs", "jfs",
                                            "reiserfs", "nilfs2", "bcachefs", "hfs", "hfsplus", "vfat", "msdos",
                                            "exfat",    "ntfs",   "ntfs3",    "udf", "tmpfs",   "ramfs"};
    return local.contains(type.toByteArray());
}

bool changesAreReported(int folderFd)
{
    if (const MountKind mount = mountKindOf(folderFd); !mount.type.isEmpty())
        return isLocalFileSystemType(mount.type) || servesLocalImage(folderFd, mount);
    struct statfs info
    {
    };
    return ::fstatfs(folderFd, &info) == 0 && isLocalMagic(static_cast<unsigned long>(info.f_type));
}

Result<FolderWatch> FolderWatch::start(int folderFd)
{
    const QString operation = QStringLiteral("watch folder");
    Descriptor reports(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!reports.isOpen())
        return Status::fromErrno(operation, errno);
    // The watch is set on the open folder through its descriptor's own entry, which leads to that
    // very folder whatever its path has come to name.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(folderFd);
    if (::inotify_add_watch(reports.get(), self.constData(), EntryChanges | FolderDoubts | IN_ONLYDIR) < 0)
        return Status::fromErrno(operation, errno);
    return FolderWatch(std::move(reports));
}

bool FolderWatch::take(std::vector<QByteArray> &names)
{
    alignas(inotify_event) char buffer[64 * 1024];
    bool doubt = false;
    const std::size_t before = names.size();
    for (;;) {
        const ssize_t got = ::read(m_reports.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            break;
        if (got <= 0) // a watch that cannot be read any more tells nothing
            return false;
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char *name = buffer + at + sizeof event;
            at += ssize_t(sizeof event + event.len);
            // The folder's own attributes (its permissions) decide whether it can still be read.
            if ((event.mask & FolderDoubts) || ((event.mask & IN_ATTRIB) && event.len == 0))
                doubt = true;
            else if (event.len > 0)
                names.emplace_back(name, qsizetype(::strnlen(name, event.len)));
        }
    }
    if (doubt)
        return false;
    std::sort(names.begin() + std::ptrdiff_t(before), names.end());
    names.erase(std::unique(names.begin() + std::ptrdiff_t(before), names.end()), names.end());
    return true;
}

} // namespace fs
