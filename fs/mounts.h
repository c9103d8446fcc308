#pragma once

#include <QByteArray>

#include <vector>

#include <sys/types.h>

// The mount table of this process's mount namespace, read by util-linux's libmount, here alone:
// the names in it are the exact bytes of the mount points and sources, the kernel's escapes of a
// space, a tab, a newline and a backslash (\040, \011, \012, \134) undone.
namespace fs::mounts {

struct Mount
{
    int id = 0;            // the mount's id, as /proc/self/fdinfo gives it (mnt_id)
    dev_t device = 0;      // the device number of the file system mounted
    QByteArray mountPoint; // where it is mounted
    QByteArray type;       // as the kernel names it: "ext4", "fuseblk", "fuse.bindfs"
    QByteArray source;     // what it mounts: a device, an image file, a server's share; may be empty
};

// The mounts of this mount namespace (/proc/self/mountinfo), in the table's order; none where it
// cannot be read.
std::vector<Mount> current();
// The same of a table in mountinfo's form, given as its text.
std::vector<Mount> parse(const QByteArray &mountInfo);

} // namespace fs::mounts
