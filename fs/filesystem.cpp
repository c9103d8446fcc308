#include "fs/filesystem.h"

#include "fs/folderpath.h"
#include "fs/folderwatch.h"
#include "fs/platform.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <tuple>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs {

namespace {

// An operation by its plain name ("read folder"), by which the windows find the sentences that
// say it failed, whole, in the user's language.
QString op(const char *what)
{
    return QString::fromLatin1(what);
}

enum class Kind
{
    File,
    Folder,
    Other
};

// One entry of a folder as the directory read gives it; the name is also a C string.
struct DirEntry
{
    QByteArrayView name;
    unsigned char type;
    std::uint64_t inode;
};

// The kind of a directory entry: the entry's own type where the directory read gives it, one stat
// where it does not, and for links the kind of what they lead to (a link to a folder is a folder;
// a dangling link is a file). `isLink` says whether the entry itself is a link.
Kind kindOf(int dirFd, const DirEntry &entry, bool *isLink = nullptr)
{
    unsigned char type = entry.type;
    struct stat st
    {
    };
    if (type == DT_UNKNOWN) {
        if (::fstatat(dirFd, entry.name.data(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return Kind::Other;
        type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_UNKNOWN;
    }
    if (isLink)
        *isLink = type == DT_LNK;
    switch (type) {
    case DT_REG:
        return Kind::File;
    case DT_DIR:
        return Kind::Folder;
    case DT_LNK:
        if (::fstatat(dirFd, entry.name.data(), &st, 0) == 0 && S_ISDIR(st.st_mode))
            return Kind::Folder;
        return Kind::File;
    default:
        return Kind::Other;
    }
}

// What the file list lists: regular files and links that do not lead to a folder, hidden ones only
// when asked for, and where the file system keeps DOS attributes, no system file and no hidden one
// unless asked for.
bool isListedFile(int dirFd, const DirEntry &entry, bool includeHidden, DosSource dos, KnownAttributes &known,
                  bool *isLink = nullptr)
{
    if (!includeHidden && isHiddenName(entry.name))
        return false;
    if (kindOf(dirFd, entry, isLink) != Kind::File)
        return false;
    if (dos == DosSource::None)
        return true;
    // An entry whose attributes cannot be read is listed: the delete reads them again and refuses
    // it with the reason.
    // The name lies in the system's own record, which ends it with a NUL.
    const auto attributes =
        known.attributes(dirFd, entry.name.data(), std::size_t(entry.name.size()), entry.inode, dos);
    if (!attributes)
        return true;
    // ntfs-3g keeps every link made from Linux as a system file; a link is judged as a link.
    const bool link = entry.type == DT_LNK;
    if (attributes.value().system && !(link && dos == DosSource::NtfsXattr))
        return false;
    return includeHidden || !attributes.value().hidden;
}

// Reads a folder afresh through a new descriptor of it, so that every reading starts at its
// beginning and sees what the folder holds now. The entries come from the system in large batches,
// and each name kept goes to the sink (a listing's reading, or the names of one reading) from where
// it lies in the batch.
template <class Keep, class Sink> Status readFolder(int folderFd, Keep keep, Sink &reading)
{
    const Descriptor fd(::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return Status::fromErrno(op("read folder"), errno);
    thread_local std::vector<char> batch(256 * 1024);
    for (;;) {
        const long got = ::syscall(SYS_getdents64, fd.get(), batch.data(), batch.size());
        if (got < 0)
            return Status::fromErrno(op("read folder"), errno);
        if (got == 0)
            return {};
        for (long at = 0; at < got;) {
            // The system's records are laid out as the C library's own dirent64.
            const auto *record = reinterpret_cast<const dirent64 *>(batch.data() + at);
            at += record->d_reclen;
            const char *name = record->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            const DirEntry entry{QByteArrayView(name, qsizetype(std::strlen(name))), record->d_type, record->d_ino};
            if (keep(fd.get(), entry))
                reading.add(entry.name);
        }
    }
}

// One link of a folder, and whether it was a listed file when it was last looked at.
struct LinkState
{
    QByteArray name;
    bool listed;
    bool gone = false; // a link no more, found in the look under way
    bool operator<(const LinkState &other) const { return name < other.name; }
};

// One whole reading of the open folder into the sink, with the DOS attributes of names already
// known taken from `known`, and the links among its entries kept in `links` (sorted), where given.
template <class Sink>
Status readListed(int fd, bool includeHidden, DosSource dos, Sink &sink, KnownAttributes &known,
                  std::vector<LinkState> *links)
{
    known.startReading();
    if (links)
        links->clear();
    const auto keep = [&](int dirFd, const DirEntry &entry) {
        bool link = false;
        const bool listed = isListedFile(dirFd, entry, includeHidden, dos, known, &link);
        if (link && links)
            links->push_back({entry.name.toByteArray(), listed, false});
        return listed;
    };
    if (Status read = readFolder(fd, keep, sink); !read)
        return read;
    known.finishReading();
    if (links)
        std::sort(links->begin(), links->end());
    return {};
}

// Whether one name is a listed file of the open folder now, looked at afresh: its DOS attributes
// read again, not taken from what a reading kept. `isLink` says whether the entry is a link.
bool isListedNow(int fd, const QByteArray &name, bool includeHidden, DosSource dos, KnownAttributes &known,
                 bool &isLink)
{
    isLink = false;
    struct stat st
    {
    };
    if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    isLink = S_ISLNK(st.st_mode);
    if (dos != DosSource::None)
        known.forget(name.constData(), std::size_t(name.size()), st.st_ino);
    const DirEntry entry{QByteArrayView(name), static_cast<unsigned char>(IFTODT(st.st_mode)), st.st_ino};
    return isListedFile(fd, entry, includeHidden, dos, known);
}

std::vector<Entry> entriesOf(const Listing &listing)
{
    std::vector<Entry> entries;
    entries.reserve(std::size_t(listing.size()));
    for (qsizetype row = 0; row < listing.size(); ++row)
        entries.push_back(Entry{listing.name(row).toByteArray()});
    return entries;
}

bool sameFolder(const struct stat &st, dev_t device, ino_t inode)
{
    return S_ISDIR(st.st_mode) && st.st_dev == device && st.st_ino == inode;
}

Status noLongerAtPath(const QString &operation)
{
    return Status::refuse(operation, Refusal::NoLongerAtPath);
}

// A loaded folder's path that no longer leads to a folder: the folder is not where it was. Any
// other failure keeps the system's own reason.
Status whyNotReached(const Status &failed, const QString &operation)
{
    const int error = failed.failure().error;
    return error == ENOENT || error == ENOTDIR ? noLongerAtPath(operation) : failed;
}

// What a look or a listing that could not have the memory it needs says.
Status outOfMemory()
{
    return Status::refuse(op("read folder"), Refusal::OutOfMemory);
}

Result<RowChanges> applyTo(Listing &listing, const FolderUpdate &update);

// The path the kernel gives an open descriptor, or nothing where it cannot be read.
QByteArray pathOf(int fd)
{
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    thread_local std::vector<char> path(2 * PATH_MAX);
    const ssize_t got = ::readlink(link, path.data(), path.size());
    return got > 0 && std::size_t(got) < path.size() ? QByteArray(path.data(), got) : QByteArray();
}

// Whether the entry held by `entryFd`, which stood at `name` in the folder `folderFd` as `judged`
// says, lost that name to the removal just made. The kernel marks the path of a held entry whose
// name is removed (by this removal, or by a rename over it) with " (deleted)", while an entry still
// named keeps its path, at its name or wherever it was moved meanwhile: only then did something
// else go in its place. Neither its count of links (a hard link made elsewhere meanwhile keeps it
// up, and on overlayfs a file of the lower layer keeps its count) nor the name alone (another entry
// may stand there by now) tells this. Where the kernel's paths cannot be read, whether the name
// still leads to the entry judged.
bool heldEntryRemoved(int entryFd, int folderFd, const QByteArray &name, const struct stat &judged)
{
    const QByteArray entry = pathOf(entryFd), folder = pathOf(folderFd);
    if (!entry.isEmpty() && !folder.isEmpty())
        return entry == (folder.endsWith('/') ? folder : folder + '/') + name + " (deleted)";
    struct stat now
    {
    };
    return ::fstatat(folderFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != judged.st_dev ||
           now.st_ino != judged.st_ino;
}

} // namespace

bool isHiddenName(QByteArrayView name)
{
    return name.startsWith('.');
}

QString Entry::text() const
{
    return displayName(name);
}

// What the looks at a loaded folder keep from one to the next. The watch is set when the folder is
// opened, before its first reading, and kept while it is loaded: it holds no descriptor of the
// folder and nothing of its mount, so the drive can still be unmounted (the watch then reports
// that, and the next look reads whole, or finds the folder gone).
struct OpenFolder::Looks
{
    std::optional<FolderWatch> watch;
    bool reported = false;      // the kernel reports every change made to the folder
    bool wholeDue = true;       // until a first whole reading, and after a doubt
    bool includeHidden = false; // as the last whole reading was made
    // The folder's links, by name: what a link leads to can change without a report, so each is
    // looked at again in a round that goes on by a few links a look.
    std::vector<LinkState> links;
    std::size_t nextLink = 0;
    std::chrono::steady_clock::time_point nextWhole{};
};

Result<OpenFolder> OpenFolder::open(const QByteArray &path)
{
    const QString operation = op("read folder");
    auto reached = reachFolder(path, operation);
    if (!reached)
        return reached.status();
    const auto readable = openForReading(reached.value(), operation);
    if (!readable)
        return readable.status();
    const int fd = readable.value().get();
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return Status::fromErrno(operation, errno);
    OpenFolder folder;
    folder.m_path = reached.value().path;
    folder.m_device = st.st_dev;
    folder.m_inode = st.st_ino;
    folder.m_loaded = true;
    struct stat root
    {
    };
    folder.m_root = ::stat("/", &root) == 0 && sameFolder(root, st.st_dev, st.st_ino);
    folder.m_dos = dosSourceOf(fd);
    folder.m_dosUnshown = fs::dosAttributesUnshown(fd, folder.m_dos);
    // Before the first reading, so that no change falls between the two.
    folder.m_looks = std::make_shared<Looks>();
    folder.m_looks->reported = changesAreReported(fd);
    if (auto watch = FolderWatch::start(fd))
        folder.m_looks->watch.emplace(std::move(watch).value());
    return folder;
}

bool OpenFolder::isThisFolder(int fd) const
{
    struct stat st
    {
    };
    return ::fstat(fd, &st) == 0 && sameFolder(st, m_device, m_inode);
}

Result<std::shared_ptr<const Descriptor>> OpenFolder::reach(const QString &operation) const
{
    if (!m_loaded)
        return Status::refuse(operation, Refusal::NoFolderLoaded);
    if (m_held) {
        // A run works through the held descriptor, never through the path: the path is only asked
        // whether it still leads here, in one call.
        struct stat st
        {
        };
        if (::stat(m_path.constData(), &st) != 0)
            return whyNotReached(Status::fromErrno(operation, errno), operation);
        if (!sameFolder(st, m_device, m_inode))
            return noLongerAtPath(operation);
        return m_held;
    }
    const auto reached = reachFolder(m_path, operation);
    if (!reached)
        return whyNotReached(reached.status(), operation);
    if (!isThisFolder(reached.value().folder.get()))
        return noLongerAtPath(operation);
    auto readable = openForReading(reached.value(), operation);
    if (!readable)
        return readable.status();
    return std::make_shared<const Descriptor>(std::move(readable).value());
}

Status OpenFolder::hold()
{
    auto folder = reach(op("read folder"));
    if (!folder)
        return folder.status();
    m_held = std::move(folder).value();
    return {};
}

Status OpenFolder::checkReadable() const
{
    const auto folder = reach(op("read folder"));
    if (!folder)
        return folder.status();
    const Descriptor again(::openat(folder.value()->get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!again.isOpen())
        return Status::fromErrno(op("read folder"), errno);
    return {};
}

void FolderNames::add(QByteArrayView name)
{
    m_bytes.insert(m_bytes.end(), name.begin(), name.end());
    m_ends.push_back(std::uint32_t(m_bytes.size()));
}

QByteArrayView FolderNames::at(qsizetype index) const
{
    const std::size_t begin = index == 0 ? 0 : m_ends[std::size_t(index - 1)];
    return QByteArrayView(m_bytes.data() + begin, qsizetype(m_ends[std::size_t(index)] - begin));
}

bool FolderNames::contains(QByteArrayView name) const
{
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i) == name)
            return true;
    }
    return false;
}

void FolderNames::clear()
{
    m_bytes.clear();
    m_ends.clear();
}

Result<Listing> OpenFolder::readListing(bool includeHidden, KnownAttributes &known) const
{
    const auto folder = reach(op("read folder"));
    if (!folder)
        return folder.status();
    Listing listing;
    if (m_root)
        return listing;
    try {
        Listing::Reading reading(listing);
        if (Status read = readListed(folder.value()->get(), includeHidden, m_dos, reading, known, &m_looks->links);
            !read)
            return read;
        if (auto finished = reading.finish(); !finished)
            return finished.status();
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
    m_looks->wholeDue = false;
    m_looks->includeHidden = includeHidden;
    return listing;
}

void FolderUpdate::clear()
{
    whole = false;
    names.clear();
    listed.clear();
}

bool OpenFolder::changesKnown() const
{
    return m_looks && m_looks->reported && m_looks->watch && !m_looks->wholeDue && m_looks->links.empty();
}

// Whether this look must read the folder whole: where it is asked for, before the first reading and
// after a doubt, with the hidden files switched, where a report leaves doubt (taking the reports
// drains them, so they are taken here alone, into `reported`), where no watch brings the reports of
// a folder whose changes the kernel would report, and where changes can be made behind the
// kernel's back: for a fresh look, or else once the pace allows.
bool OpenFolder::readsWhole(Look look, bool includeHidden, std::vector<QByteArray> &reported,
                            std::chrono::steady_clock::time_point now) const
{
    Looks &looks = *m_looks;
    if (look == Look::Whole || looks.wholeDue || looks.includeHidden != includeHidden)
        return true;
    if (looks.watch && !looks.watch->take(reported))
        return true;
    if (looks.reported)
        return !looks.watch;
    return look == Look::Fresh || now >= looks.nextWhole;
}

Status OpenFolder::update(Look look, bool includeHidden, FolderUpdate &update, KnownAttributes &known,
                          const std::vector<QByteArray> &next) const
{
    using Clock = std::chrono::steady_clock;
    update.clear();
    const auto folder = reach(op("read folder"));
    if (!folder)
        return folder.status();
    if (m_root) {
        update.whole = true;
        return {};
    }
    const int fd = folder.value()->get();
    Looks &looks = *m_looks;
    const Clock::time_point began = Clock::now();
    std::vector<QByteArray> reported;
    try {
        if (readsWhole(look, includeHidden, reported, began)) {
            update.whole = true;
            if (Status read = readListed(fd, includeHidden, m_dos, update.names, known, &looks.links); !read) {
                update.clear();
                return read;
            }
            looks.wholeDue = false;
            looks.includeHidden = includeHidden;
            const Clock::time_point ended = Clock::now();
            looks.nextWhole = ended + 9 * (ended - began);
            return {};
        }
        lookAgain(fd, look, includeHidden, reported, next, update, known);
    } catch (const std::bad_alloc &) {
        update.clear();
        looks.wholeDue = true; // what was taken from the watch is lost with the look
        return outOfMemory();
    }
    return {};
}

// The names reported, each looked at afresh; then links, whose targets can change without a
// report: those a run deletes next (`next`) at every look, every link for a fresh look, and
// otherwise a few more of the round over all of them. A link goes into the update only where it
// is listed otherwise than before, so that a look costs what changed.
void OpenFolder::lookAgain(int fd, Look look, bool includeHidden, const std::vector<QByteArray> &reported,
                           const std::vector<QByteArray> &next, FolderUpdate &update, KnownAttributes &known) const
{
    constexpr std::size_t LinksPerLook = 16;
    std::vector<LinkState> &links = m_looks->links;
    const auto placeOf = [&links](const QByteArray &name) {
        return std::lower_bound(links.begin(), links.end(), LinkState{name, false, false});
    };
    for (const QByteArray &name : reported) {
        bool link = false;
        const bool listed = isListedNow(fd, name, includeHidden, m_dos, known, link);
        update.names.add(name);
        update.listed.push_back(listed);
        const auto at = placeOf(name);
        const bool wasLink = at != links.end() && at->name == name;
        if (link && wasLink)
            at->listed = listed;
        else if (link)
            links.insert(at, {name, listed, false});
        else if (wasLink)
            links.erase(at);
    }
    bool gone = false; // a link that is a link no more, where changes are not reported
    const auto lookAt = [&](LinkState &state) {
        if (std::binary_search(reported.begin(), reported.end(), state.name))
            return;
        bool link = false;
        const bool listed = isListedNow(fd, state.name, includeHidden, m_dos, known, link);
        if (listed != state.listed) {
            update.names.add(state.name);
            update.listed.push_back(listed);
            state.listed = listed;
        }
        if (!link)
            gone = state.gone = true;
    };
    for (const QByteArray &name : next) {
        if (const auto at = placeOf(name); at != links.end() && at->name == name)
            lookAt(*at);
    }
    const std::size_t round = look == Look::Fresh ? links.size() : std::min(LinksPerLook, links.size());
    for (std::size_t i = 0; i < round; ++i) {
        std::size_t &at = m_looks->nextLink;
        at = at < links.size() ? at : 0;
        if (!links[at].gone)
            lookAt(links[at]);
        ++at;
    }
    if (gone)
        std::erase_if(links, [](const LinkState &state) { return state.gone; });
}

Result<RowChanges> apply(Listing &listing, const FolderUpdate &update)
{
    try {
        return applyTo(listing, update);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

namespace {

Result<RowChanges> applyTo(Listing &listing, const FolderUpdate &update)
{
    if (update.whole)
        return relist(listing, update.names);
    // Taken in listing order, so that the rows change from the top of the list down.
    struct Looked
    {
        QByteArray key, name;
        std::size_t index;
    };
    std::vector<Looked> looked;
    looked.reserve(std::size_t(update.names.size()));
    for (qsizetype i = 0; i < update.names.size(); ++i)
        looked.push_back({sortKey(update.names.at(i)), update.names.at(i).toByteArray(), std::size_t(i)});
    std::sort(looked.begin(), looked.end(),
              [](const Looked &a, const Looked &b) { return std::tie(a.key, a.name) < std::tie(b.key, b.name); });
    RowChanges changes;
    for (const auto &[key, name, i] : looked) {
        auto changed = update.listed[i] ? listing.insert(name) : Result<RowChanges>(listing.remove(name));
        if (!changed)
            return changed.status();
        for (const RowChange &change : changed.value()) {
            RowChange *last = changes.empty() ? nullptr : &changes.back();
            if (last && last->kind == change.kind &&
                change.first == (change.kind == RowChange::Removed ? last->first : last->first + last->count))
                last->count += change.count;
            else
                changes.push_back(change);
        }
    }
    return changes;
}

} // namespace

Result<RowChanges> relist(Listing &listing, const FolderNames &names)
{
    Listing::Reading reading(listing);
    for (qsizetype i = 0; i < names.size(); ++i)
        reading.add(names.at(i));
    return reading.finish();
}

namespace {

// What keeps every file of an open folder from being deleted, whatever the file: a read-only file
// system, a folder that is immutable or that this user may not write. Asked before the file's own
// reasons, so that a whole folder refused is seen to be refused for one reason.
Status folderRefusal(int folderFd, const QString &operation)
{
    struct statx folder
    {
    };
    if (::statx(folderFd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_TYPE, &folder) == 0 &&
        (folder.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)))
        return Status::refuse(operation, Refusal::FolderImmutable);
    if (::faccessat(folderFd, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == EROFS)
            return Status::refuse(operation, Refusal::ReadOnlyFileSystem);
        if (errno == EACCES || errno == EPERM)
            return Status::refuse(operation, Refusal::FolderNotWritable);
        return Status::fromErrno(operation, errno);
    }
    return {};
}

bool isSticky(int folderFd)
{
    struct stat folder
    {
    };
    return ::fstat(folderFd, &folder) == 0 && (folder.st_mode & S_ISVTX);
}

// A sticky folder (as /tmp is) lets a file be deleted only by the file's owner, the folder's owner
// or root: the kernel refuses anyone else, and would have it read as "not permitted".
bool ownersOnly(int folderFd, uid_t fileOwner)
{
    struct stat folder
    {
    };
    const uid_t user = ::geteuid();
    return user != 0 && user != fileOwner && ::fstat(folderFd, &folder) == 0 && (folder.st_mode & S_ISVTX) &&
           folder.st_uid != user;
}

} // namespace

Status OpenFolder::deleteFile(const QByteArray &name) const
{
    const QString operation = op("delete file");
    if (name.isEmpty() || name == "." || name == ".." || name.contains(platform::separator) || name.contains('\0'))
        return Status::refuse(operation, Refusal::NotAName);
    // Answered before anything is asked of the system, so that no name at the root is ever tried.
    if (m_root)
        return Status::refuse(operation, Refusal::SystemFile);
    if (isHiddenName(name))
        return Status::refuse(operation, Refusal::Hidden);
    const auto folder = reach(operation);
    if (!folder)
        return folder.status();
    const int fd = folder.value()->get();

    // Look at the entry again just before removing it, relative to the open folder and without
    // following a link: it may have changed since the folder was listed. The entry looked at is
    // held by itself (not opened for reading: a FIFO or a device is never opened) until it is gone,
    // so that afterwards the kernel tells whether it was this entry that went.
    const Descriptor entry(::openat(fd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry.isOpen())
        return errno == ENOENT ? Status{} : Status::fromErrno(operation, errno);
    struct statx stx
    {
    };
    if (::statx(entry.get(), "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT,
                STATX_TYPE | STATX_MODE | STATX_UID | STATX_INO, &stx) != 0)
        return Status::fromErrno(operation, errno);
    const bool link = S_ISLNK(stx.stx_mode);
    if (S_ISDIR(stx.stx_mode))
        return Status::refuse(operation, Refusal::IsFolder);
    if (!S_ISREG(stx.stx_mode) && !link)
        return Status::refuse(operation, Refusal::SpecialFile);
    // A link to a folder is not a file of the list, and is not removed in its place.
    struct stat target
    {
    };
    if (link && ::fstatat(fd, name.constData(), &target, 0) == 0 && S_ISDIR(target.st_mode))
        return Status::refuse(operation, Refusal::IsFolder);
    const auto dos = readDosAttributes(fd, name.constData(), m_dos);
    if (!dos) {
        const int error = dos.status().failure().error;
        return error == ENOENT ? Status{} : Status::fromErrno(operation, error);
    }
    // ntfs-3g keeps every link made from Linux as a system file; a link is judged as a link.
    if (dos.value().system && !(link && m_dos == DosSource::NtfsXattr))
        return Status::refuse(operation, Refusal::SystemAttribute);
    if (dos.value().hidden)
        return Status::refuse(operation, Refusal::HiddenAttribute);
    if (Status refused = folderRefusal(fd, operation); !refused)
        return refused;
    if (dos.value().readOnly)
        return Status::refuse(operation, Refusal::ReadOnlyAttribute);
    if (stx.stx_attributes & STATX_ATTR_IMMUTABLE)
        return Status::refuse(operation, Refusal::Immutable);
    if (stx.stx_attributes & STATX_ATTR_APPEND)
        return Status::refuse(operation, Refusal::AppendOnly);
    if (ownersOnly(fd, stx.stx_uid))
        return Status::refuse(operation, Refusal::OwnersOnlyFolder);
    // A link carries no permissions of its own; for a file, no write bit at all means read-only
    // for everyone, root included, and otherwise the running user must be able to write it.
    if (!link) {
        if ((stx.stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return Status::refuse(operation, Refusal::ReadOnly);
        if (::faccessat(fd, name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) // gone since the look: as good as deleted
                return {};
            return errno == EROFS ? Status::refuse(operation, Refusal::ReadOnlyFileSystem)
                                  : Status::refuse(operation, Refusal::ReadOnly);
        }
    }

    // The name is looked at once more, as the last step before the delete, which the system can
    // only make by name: what it names must still be the entry judged above.
    struct stat now
    {
    };
    if (::fstatat(fd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Status{} : Status::fromErrno(operation, errno);
    if (now.st_dev != makedev(stx.stx_dev_major, stx.stx_dev_minor) || now.st_ino != stx.stx_ino)
        return Status::refuse(operation, Refusal::ChangedBeforeDelete);
    // Without AT_REMOVEDIR a name that has become a folder since the look is refused by the system.
    if (::unlinkat(fd, name.constData(), 0) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return {};
        if (error == EPERM && isSticky(fd))
            return Status::refuse(operation, Refusal::OwnersOnlyFolder);
        return Status::fromErrno(operation, error);
    }
    // Something else put in its place between that look and the delete went instead where the entry
    // judged is still there, at its name or wherever it was moved.
    if (!heldEntryRemoved(entry.get(), fd, name, now))
        return Status::refuse(operation, Refusal::ReplacedAtDelete);
    return {};
}

namespace {

bool holdsOnlyHiddenEntries(int folderFd)
{
    bool any = false, onlyHidden = true;
    Listing unused;
    Listing::Reading reading(unused);
    (void)readFolder(
        folderFd,
        [&](int, const DirEntry &entry) {
            any = true;
            onlyHidden = onlyHidden && isHiddenName(entry.name);
            return false;
        },
        reading);
    return any && onlyHidden;
}

} // namespace

Status OpenFolder::remove() const
{
    const QString operation = op("remove folder");
    if (!m_loaded)
        return Status::refuse(operation, Refusal::NoFolderLoaded);
    if (m_root)
        return Status::refuse(operation, Refusal::MountPoint);
    const qsizetype cut = m_path.lastIndexOf(platform::separator);
    const QByteArray parent = cut <= 0 ? QByteArray(1, platform::separator) : m_path.left(cut);
    const QByteArray name = m_path.mid(cut + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return Status::fromErrno(operation, EINVAL);

    // The folder is removed by its name in the folder that holds it, once that name is seen to be
    // this very folder, as the last look before the removal, which the system can only make by
    // name; a link standing at the path is not followed (nor removed). The folder is held by itself
    // while it is removed, so that afterwards the kernel tells whether it was this folder that went.
    const auto holder = reachFolder(parent, operation);
    if (!holder)
        return whyNotReached(holder.status(), operation);
    const int holderFd = holder.value().folder.get();
    struct stat above
    {
    };
    if (::fstat(holderFd, &above) == 0 && above.st_dev != m_device)
        return Status::refuse(operation, Refusal::MountPoint);
    const Descriptor self(::openat(holderFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st
    {
    };
    if (!self.isOpen() || ::fstat(self.get(), &st) != 0)
        return errno == ENOENT ? noLongerAtPath(operation) : Status::fromErrno(operation, errno);
    if (S_ISLNK(st.st_mode))
        return Status::fromErrno(operation, ENOTDIR);
    if (!sameFolder(st, m_device, m_inode))
        return noLongerAtPath(operation);
    if (::unlinkat(holderFd, name.constData(), AT_REMOVEDIR) != 0) {
        const int error = errno;
        if (error == ENOTEMPTY || error == EEXIST) {
            const auto folder = reach(operation);
            if (folder && holdsOnlyHiddenEntries(folder.value()->get()))
                return Status::refuse(operation, Refusal::HoldsHiddenFiles);
        }
        return Status::fromErrno(operation, error);
    }
    // Another (empty) folder put at the name between that look and the removal went instead where
    // this folder is still there.
    if (!heldEntryRemoved(self.get(), holderFd, name, st))
        return Status::refuse(operation, Refusal::ReplacedAtRemoval);
    return {};
}

Result<std::vector<Entry>> listSubfolders(const QByteArray &folder)
{
    const QString operation = op("read folder");
    const auto reached = reachFolder(folder, operation);
    if (!reached)
        return reached.status();
    const auto fd = openForReading(reached.value(), operation);
    if (!fd)
        return fd.status();
    try {
        Listing listing;
        Listing::Reading reading(listing);
        const auto keep = [](int dirFd, const DirEntry &entry) { return kindOf(dirFd, entry) == Kind::Folder; };
        if (Status read = readFolder(fd.value().get(), keep, reading); !read)
            return read;
        if (auto done = reading.finish(); !done)
            return done.status();
        return entriesOf(listing);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

Result<QByteArray> realFolderPath(const QByteArray &path)
{
    auto reached = reachFolder(path, op("open folder"));
    if (!reached)
        return reached.status();
    return std::move(reached).value().path;
}

bool isReadableFolder(const QByteArray &path)
{
    const QString operation = op("read folder");
    const auto reached = reachFolder(path, operation);
    return reached && openForReading(reached.value(), operation).ok();
}

} // namespace fs
