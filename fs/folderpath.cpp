#include "fs/folderpath.h"

#include "fs/paths.h"
#include "fs/platform.h"

#include <QList>

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs {

namespace {

// As many links as the kernel itself follows in one path.
constexpr int MostLinks = 40;

// The names of a path, the first one last, so that the next name is always taken from the back.
void pushNames(std::vector<QByteArray> &pending, const QByteArray &path)
{
    const QList<QByteArray> names = path.split(platform::separator);
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!name->isEmpty() && *name != ".")
            pending.push_back(*name);
    }
}

bool mayFollow(const struct stat &link)
{
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

} // namespace

Result<ReachedFolder> reachFolder(const QByteArray &path, const QString &operation)
{
    if (path.isEmpty())
        return Status::fromErrno(operation, ENOENT);
    if (path.contains('\0'))
        return Status::fromErrno(operation, EINVAL);
    if (path.size() >= PATH_MAX)
        return Status::fromErrno(operation, ENAMETOOLONG);
    const QByteArray absolute = path.startsWith(platform::separator) ? path : joinPath(currentFolder(), path);

    // The chain of folders from the root down to the one reached so far, each with its name.
    struct Step
    {
        Descriptor folder;
        QByteArray name;
    };
    std::vector<Step> chain;
    chain.push_back({Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)), {}});
    if (!chain.back().folder.isOpen())
        return Status::fromErrno(operation, errno);

    std::vector<QByteArray> pending;
    pushNames(pending, absolute);
    int links = 0;
    while (!pending.empty()) {
        const QByteArray name = std::move(pending.back());
        pending.pop_back();
        if (name == "..") {
            // The folder above the one reached, as the kernel takes it: above where a link led.
            if (chain.size() > 1)
                chain.pop_back();
            continue;
        }
        Descriptor next(::openat(chain.back().folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!next.isOpen())
            return Status::fromErrno(operation, errno);
        struct stat st
        {
        };
        if (::fstat(next.get(), &st) != 0)
            return Status::fromErrno(operation, errno);
        if (S_ISDIR(st.st_mode)) {
            chain.push_back({std::move(next), name});
            continue;
        }
        if (!S_ISLNK(st.st_mode))
            return Status::fromErrno(operation, ENOTDIR);
        if (!mayFollow(st))
            return Status::refuse(operation, Refusal::LinkOfAnotherUser);
        if (++links > MostLinks)
            return Status::fromErrno(operation, ELOOP);
        // The very link that was looked at, read through its own descriptor.
        QByteArray target(PATH_MAX, '\0');
        const ssize_t size = ::readlinkat(next.get(), "", target.data(), std::size_t(target.size()));
        if (size < 0)
            return Status::fromErrno(operation, errno);
        if (size >= target.size())
            return Status::fromErrno(operation, ENAMETOOLONG);
        target.truncate(size);
        if (target.startsWith(platform::separator))
            chain.resize(1);
        pushNames(pending, target);
    }

    QByteArray real;
    for (std::size_t i = 1; i < chain.size(); ++i)
        real += platform::separator + chain[i].name;
    return ReachedFolder{std::move(chain.back().folder), real.isEmpty() ? platform::startFolder() : real};
}

Result<Descriptor> openForReading(const ReachedFolder &reached, const QString &operation)
{
    Descriptor folder(::openat(reached.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return Status::fromErrno(operation, errno);
    return folder;
}

} // namespace fs
