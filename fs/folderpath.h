#pragma once

#include "fs/descriptor.h"
#include "fs/status.h"

#include <QByteArray>
#include <QString>

// Where a folder's path leads, found one name at a time, each name looked up in the folder found
// before it and never through a link that the system would follow by itself. A link is followed by
// reading it where it was found, and only when the user running the program or root owns it: a
// link that another user planted on the way (in a folder that user may write) is not followed, as
// the kernel's protection of links in shared folders does, but for every folder. What was checked
// is what is used, so nothing can be put in a name's place between the check and the use.
namespace fs {

struct ReachedFolder
{
    Descriptor folder; // O_PATH: enough to look up names in it and to ask what it is
    QByteArray path;   // where it really is: absolute, with no link, "." or ".." and no doubled separator
};

// The folder at `path` (an absolute path; a relative one is taken from the current folder). Fails
// with the system's own error for a name that is missing, not a folder or may not be searched, and
// with Refusal::LinkOfAnotherUser for a link owned by anyone else.
Result<ReachedFolder> reachFolder(const QByteArray &path, const QString &operation);

// The reached folder opened for reading its entries.
Result<Descriptor> openForReading(const ReachedFolder &reached, const QString &operation);

} // namespace fs
