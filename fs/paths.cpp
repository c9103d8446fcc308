/*
 * Builds and trims paths as plain bytes, without asking whether they exist. folderFromText refuses
 * what cannot name a folder, then sets a relative path behind currentFolder and trims the end.
 */
#include "fs/paths.h"

#include "fs/platform.h"

#include <cerrno>
#include <climits>

#include <unistd.h>

namespace fs {

namespace {

QString findFolder()
{
    return QStringLiteral("find folder"); // its name: the windows say its failure in whole sentences
}

} // namespace

QByteArray withoutTrailingSeparators(QByteArray path)
{
    // The size test keeps the root: "/a//" becomes "/a", but "//" stops at "/".
    while (path.size() > 1 && path.endsWith(platform::separator))
        path.chop(1);
    return path;
}

QByteArray currentFolder()
{
    QByteArray buffer(PATH_MAX, '\0');
    // getcwd fails when the current folder has been deleted, for one; relative paths then start at
    // the root.
    if (!::getcwd(buffer.data(), static_cast<size_t>(buffer.size())))
        return platform::startFolder();
    buffer.truncate(static_cast<qsizetype>(qstrlen(buffer.constData())));
    return buffer;
}

QByteArray joinPath(const QByteArray &folder, const QByteArray &name)
{
    if (folder.endsWith(platform::separator))
        return folder + name;
    return folder + platform::separator + name;
}

Result<QByteArray> folderFromText(const QByteArray &typed)
{
    if (typed.isEmpty())
        return Status::refuse(findFolder(), Refusal::NoFolderNamed);
    // System calls read a path up to its first NUL, so "/a\0b" would name "/a".
    if (typed.contains('\0'))
        return Status::fromErrno(findFolder(), EINVAL);
    QByteArray path = typed;
    if (!path.startsWith(platform::separator))
        path = joinPath(currentFolder(), path);
    return withoutTrailingSeparators(path);
}

} // namespace fs
