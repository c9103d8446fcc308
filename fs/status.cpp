#include "fs/status.h"

#include <cerrno>
#include <cstring>

namespace runtime {

namespace {

QString words(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::Hidden:
        return QStringLiteral("the file is hidden");
    case Refusal::SystemFile:
        return QStringLiteral("the file is a system file");
    case Refusal::SpecialFile:
        return QStringLiteral("it is a special file (FIFO, socket or device)");
    case Refusal::HiddenAttribute:
        return QStringLiteral("the file has the hidden attribute");
    case Refusal::SystemAttribute:
        return QStringLiteral("the file has the system attribute");
    case Refusal::ReadOnlyAttribute:
        return QStringLiteral("the file has the read-only attribute");
    case Refusal::ReadOnly:
        return QStringLiteral("the file is read-only");
    case Refusal::Immutable:
        return QStringLiteral("the file is immutable");
    case Refusal::AppendOnly:
        return QStringLiteral("the file is append-only");
    case Refusal::IsFolder:
        return QStringLiteral("it is a folder");
    case Refusal::FolderNotWritable:
        return QStringLiteral("the folder may not be written by this user");
    case Refusal::FolderImmutable:
        return QStringLiteral("the folder is immutable");
    case Refusal::ReadOnlyFileSystem:
        return QStringLiteral("the file system is read-only");
    case Refusal::NoLongerAtPath:
        return QStringLiteral("the folder is no longer at its path");
    case Refusal::NotAName:
        return QStringLiteral("there is no file to delete");
    case Refusal::NoFolderNamed:
        return QStringLiteral("no folder is named");
    case Refusal::NoFolderLoaded:
        return QStringLiteral("no folder is loaded");
    case Refusal::HoldsHiddenFiles:
        return QStringLiteral("the folder still holds hidden files");
    case Refusal::MountPoint:
        return QStringLiteral("the folder is a mount point in use");
    case Refusal::LinkOfAnotherUser:
        return QStringLiteral("the path passes through a link owned by another user");
    case Refusal::OwnersOnlyFolder:
        return QStringLiteral("the folder lets only a file's owner delete it");
    case Refusal::ChangedBeforeDelete:
        return QStringLiteral("something else took its place as it was about to be deleted");
    case Refusal::ReplacedAtDelete:
        return QStringLiteral("something else took its place at the moment of its delete and was deleted instead; the "
                              "file is still there");
    case Refusal::ReplacedAtRemoval:
        return QStringLiteral("another folder took its place at the moment of its removal and was removed instead; "
                              "this folder is still there");
    }
    return {};
}

// The system's errors that a user of this program meets, said the way the program says its own;
// anything rarer in the system's own words.
QString words(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("it does not exist");
    case ENOTDIR:
        return QStringLiteral("it is not a folder");
    case EACCES:
        return QStringLiteral("permission denied");
    case EPERM:
        return QStringLiteral("the system does not permit it");
    case ENAMETOOLONG:
        return QStringLiteral("the path is too long");
    case ELOOP:
        return QStringLiteral("the path has too many links");
    case EROFS:
        return QStringLiteral("the file system is read-only");
    case EBUSY:
        return QStringLiteral("it is in use");
    case ENOTEMPTY:
    case EEXIST:
        return QStringLiteral("the folder is not empty");
    case EISDIR:
        return QStringLiteral("it is a folder");
    case EIO:
        return QStringLiteral("the device reported an input/output error");
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
        return QStringLiteral("the file system is not reachable");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

QString Failure::reason() const
{
    if (!message.isEmpty())
        return message;
    if (refusal != Refusal::None)
        return words(refusal);
    if (error != 0)
        return words(error);
    return QStringLiteral("unknown error");
}

bool Failure::concernsFolder() const
{
    switch (refusal) {
    case Refusal::FolderNotWritable:
    case Refusal::FolderImmutable:
    case Refusal::ReadOnlyFileSystem:
    case Refusal::NoLongerAtPath:
        return true;
    case Refusal::None:
        return error == EROFS || error == ENOTCONN;
    default:
        return false;
    }
}

} // namespace runtime
