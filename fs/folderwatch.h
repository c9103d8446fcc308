#pragma once

#include "fs/descriptor.h"
#include "fs/status.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// The kernel's reports of what changes in one folder (inotify), so that a run need not read the
// whole folder again to know what it holds: a report names the entry that was made, removed,
// renamed or given other attributes, and that name alone is looked at again.
//
// The reports can be trusted only where every change to the folder passes through this machine's
// kernel: a local disk's file system, tmpfs, a FUSE driver of a local block device. A network
// share's server, or the folder that a FUSE file system such as bindfs or sshfs passes through,
// can change behind the mount without a report.
namespace fs {

// Whether what the kernel reports of the open folder is every change made to it, decided from what
// the system says of its mount (/proc/self/mountinfo's type and source, else statfs):
// conservatively, only the file systems known to be local, and FUSE drivers of a local block
// device or of a disk image file.
bool changesAreReported(int folderFd);
// The same by the type that mountinfo gives the mount ("ext4", "fuseblk", "fuse.bindfs", ...).
bool isLocalFileSystemType(QByteArrayView type);

// A watch on one open folder, from the moment it is set: the folder itself, not its path, so that
// nothing can be put between the folder checked and the folder watched.
class FolderWatch
{
public:
    // Fails where the kernel gives no watch: the user's limit of watches or of instances reached,
    // or a file system that supports none.
    static Result<FolderWatch> start(int folderFd);

    // What was reported since the last call: true with the names of the entries that changed,
    // added to `names` (each once, in byte order), or false where a report leaves doubt about the whole folder (the
    // queue of reports overflowed, the folder itself was moved, removed, unmounted or given other permissions): then
    // only a whole reading says what the folder holds. Never blocks.
    bool take(std::vector<QByteArray> &names);

private:
    explicit FolderWatch(Descriptor reports) : m_reports(std::move(reports)) {}
    Descriptor m_reports;
};

} // namespace fs
