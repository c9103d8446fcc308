/*
 * Puts a Failure into words and judges how far it reaches. reason() takes the first of message,
 * refusal and error that is set, and hands the latter two to an overload of words(), one for the
 * program's own refusals and one for errno values. The errno overload also needs a Subject, which
 * subjectOf() reads off the operation's name. concernsFolder() works from the codes alone, so
 * wording and translations do not affect it.
 */
#include "fs/status.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace fs {

namespace {

// A reason stands as a sentence of its own after the windows' words ("Not deleted: %1"), so a
// translation names what it speaks of. The system's errors that say "it" are said of a file or of
// a folder, a translation for each: the pronoun agrees with what it stands for.
enum class Subject
{
    File,
    Folder,
};

QString words(Refusal refusal)
{
    // With no default label the compiler can warn of a refusal added to the enum without a
    // sentence here. The texts and the context "fs::Failure" are the keys by which translations
    // are found, so a changed text needs its translations renewed.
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
    // Here and at ReplacedAtRemoval something was removed, but not what was asked for, so the
    // sentence tells both what went and what stayed.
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
    // Reached for None, which reason() tests for first, so that it does not hand on this empty
    // string.
    return {};
}

// The system's errors that a user of this program meets, said the way the program says its own;
// anything rarer in the system's own words.
QString words(int error, Subject subject)
{
    const bool ofFile = subject == Subject::File;
    switch (error) {
    case ENOENT:
        // Both branches have the same English text; the third argument is the disambiguation that
        // lets a language translate each in its own way.
        return ofFile ? QCoreApplication::translate("fs::Failure", "it does not exist", "of a file")
                      : QCoreApplication::translate("fs::Failure", "it does not exist", "of a folder");
    case ENOTDIR:
        return QCoreApplication::translate("fs::Failure", "it is not a folder");
    case EACCES:
        return QCoreApplication::translate("fs::Failure", "permission denied");
    case EPERM:
        return ofFile ? QCoreApplication::translate("fs::Failure", "the system does not permit it", "of a file")
                      : QCoreApplication::translate("fs::Failure", "the system does not permit it", "of a folder");
    case ENAMETOOLONG:
        return QCoreApplication::translate("fs::Failure", "the path is too long");
    case ELOOP:
        return QCoreApplication::translate("fs::Failure", "the path has too many links");
    case EROFS:
        return QCoreApplication::translate("fs::Failure", "the file system is read-only");
    case EBUSY:
        return ofFile ? QCoreApplication::translate("fs::Failure", "it is in use", "of a file")
                      : QCoreApplication::translate("fs::Failure", "it is in use", "of a folder");
    // POSIX lets rmdir report either value for a folder that still has entries.
    case ENOTEMPTY:
    case EEXIST:
        return QCoreApplication::translate("fs::Failure", "the folder is not empty");
    case EISDIR:
        return QCoreApplication::translate("fs::Failure", "it is a folder");
    case EIO:
        return QCoreApplication::translate("fs::Failure", "the device reported an input/output error");
    // ENOTCONN is what a FUSE mount answers once its server process has gone.
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
        return QCoreApplication::translate("fs::Failure", "the file system is not reachable");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// What an operation acts on: a file's delete and its attributes; anything else acts on a folder.
Subject subjectOf(const QString &operation)
{
    // The names are compared exactly, so they must stay the same as those put into the Failure,
    // and untranslated. Any other name, such as "find folder", counts as a folder's; this changes
    // only the choice between paired translations.
    return operation == QLatin1String("delete file") || operation == QLatin1String("read attributes") ? Subject::File
                                                                                                      : Subject::Folder;
}

} // namespace

QString Failure::reason() const
{
    // The most specific account wins. Status::fromErrno("find folder", EINVAL), say, has no
    // message and no refusal, so its number goes to words() as said of a folder, and strerror
    // supplies the text. With nothing set, as in a default Failure, the last line answers.
    if (!message.isEmpty())
        return message;
    if (refusal != Refusal::None)
        return words(refusal);
    if (error != 0)
        return words(error, subjectOf(operation));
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
        // The number counts only when no refusal was given. A read-only or disconnected file
        // system fails its files alike, while an error such as ENOENT may be of one file. A
        // failure made by Status::fail has error 0 and gives false.
        return error == EROFS || error == ENOTCONN;
    // Unlike the switch in words(), this one takes a new refusal in silence, as not concerning the
    // folder, until it is listed above.
    default:
        return false;
    }
}

} // namespace fs
