#include "fs/status.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace fs {

namespace {

QString words(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::Hidden:
        return QCoreApplication::translate("fs::Failure", "the file is hidden");
    case Refusal::SystemFile:
        return QCoreApplication::translate("fs::Failure", "the file is a system file");
    case Refusal::SpecialFile:
        return QCoreApplication::translate("fs::Failure", "it is a special file (FIFO, socket or device)");
    case Refusal::HiddenAttribute:
        return QCoreApplication::translate("fs::Failure", "the file has the hidden attribute");
    case Refusal::SystemAttribute:
        return QCoreApplication::translate("fs::Failure", "the file has the system attribute");
    case Refusal::ReadOnlyAttribute:
        return QCoreApplication::translate("fs::Failure", "the file has the read-only attribute");
    case Refusal::ReadOnly:
        return QCoreApplication::translate("fs::Failure", "the file is read-only");
    case Refusal::Immutable:
        return QCoreApplication::translate("fs::Failure", "the file is immutable");
    case Refusal::AppendOnly:
        return QCoreApplication::translate("fs::Failure", "the file is append-only");
    case Refusal::IsFolder:
        return QCoreApplication::translate("fs::Failure", "it is a folder");
    case Refusal::FolderNotWritable:
        return QCoreApplication::translate("fs::Failure", "the folder may not be written by this user");
    case Refusal::FolderImmutable:
        return QCoreApplication::translate("fs::Failure", "the folder is immutable");
    case Refusal::ReadOnlyFileSystem:
        return QCoreApplication::translate("fs::Failure", "the file system is read-only");
    case Refusal::NoLongerAtPath:
        return QCoreApplication::translate("fs::Failure", "the folder is no longer at its path");
    case Refusal::NotAName:
        return QCoreApplication::translate("fs::Failure", "there is no file to delete");
    case Refusal::NoFolderNamed:
        return QCoreApplication::translate("fs::Failure", "no folder is named");
    case Refusal::NoFolderLoaded:
        return QCoreApplication::translate("fs::Failure", "no folder is loaded");
    case Refusal::HoldsHiddenFiles:
        return QCoreApplication::translate("fs::Failure", "the folder still holds hidden files");
    case Refusal::MountPoint:
        return QCoreApplication::translate("fs::Failure", "the folder is a mount point in use");
    case Refusal::LinkOfAnotherUser:
        return QCoreApplication::translate("fs::Failure", "the path passes through a link owned by another user");
    case Refusal::OwnersOnlyFolder:
        return QCoreApplication::translate("fs::Failure", "the folder lets only a file's owner delete it");
    case Refusal::ChangedBeforeDelete:
        return QCoreApplication::translate("fs::Failure",
                                           "something else took its place as it was about to be deleted");
    case Refusal::ReplacedAtDelete:
        return QCoreApplication::translate("fs::Failure",
                                           "something else took its place at the moment of its delete and was "
                                           "deleted instead; the file is still there");
    case Refusal::ReplacedAtRemoval:
        return QCoreApplication::translate("fs::Failure",
                                           "another folder took its place at the moment of its removal and was "
                                           "removed instead; this folder is still there");
    case Refusal::OutOfMemory:
        return QCoreApplication::translate("fs::Failure", "not enough memory to list this folder");
    }
    return {};
}

// The system's errors that a user of this program meets, said the way the program says its own;
// anything rarer in the system's own words.
QString words(int error)
{
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("fs::Failure", "it does not exist");
    case ENOTDIR:
        return QCoreApplication::translate("fs::Failure", "it is not a folder");
    case EACCES:
        return QCoreApplication::translate("fs::Failure", "permission denied");
    case EPERM:
        return QCoreApplication::translate("fs::Failure", "the system does not permit it");
    case ENAMETOOLONG:
        return QCoreApplication::translate("fs::Failure", "the path is too long");
    case ELOOP:
        return QCoreApplication::translate("fs::Failure", "the path has too many links");
    case EROFS:
        return QCoreApplication::translate("fs::Failure", "the file system is read-only");
    case EBUSY:
        return QCoreApplication::translate("fs::Failure", "it is in use");
    case ENOTEMPTY:
    case EEXIST:
        return QCoreApplication::translate("fs::Failure", "the folder is not empty");
    case EISDIR:
        return QCoreApplication::translate("fs::Failure", "it is a folder");
    case EIO:
        return QCoreApplication::translate("fs::Failure", "the device reported an input/output error");
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
        return QCoreApplication::translate("fs::Failure", "the file system is not reachable");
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
    return QCoreApplication::translate("fs::Failure", "unknown error");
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

} // namespace fs
