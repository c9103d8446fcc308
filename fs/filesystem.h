#pragma once

#include "fs/descriptor.h"
#include "fs/dosattributes.h"
#include "fs/listing.h"
#include "fs/paths.h"
#include "fs/status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <sys/types.h>

// The file system as the windows see it, usable without any window. Names and paths are bytes,
// exactly as the folder holds them: Qt's own directory iterators skip names that are not valid
// UTF-8, and re-encoding a displayed name can name a different file, so neither is used here.
namespace fs {

// One listed name, kept as its exact bytes only; what is shown is made from the bytes when it is
// shown.
struct Entry
{
    QByteArray name;
    // The name as shown, with a visible replacement for what cannot be shown.
    QString text() const;
};

bool isHiddenName(QByteArrayView name);

// The names that one reading of a folder kept, in the order the folder gave them, one after another
// in one buffer.
class FolderNames
{
public:
    void add(QByteArrayView name);
    // Empty again, keeping the room it had: the next reading fills the same buffer.
    void clear();
    qsizetype size() const { return qsizetype(m_ends.size()); }
    QByteArrayView at(qsizetype index) const;
    bool contains(QByteArrayView name) const;
    std::size_t memoryUse() const { return m_bytes.capacity() + sizeof(std::uint32_t) * m_ends.capacity(); }

private:
    std::vector<char> m_bytes;
    std::vector<std::uint32_t> m_ends;
};

// A listing that then holds exactly the names of a reading, reusing the work of its previous
// reading where the two agree. Only memory is touched: the file system's part is done.
Result<RowChanges> relist(Listing &listing, const FolderNames &names);

// What one look at a folder found, made away from the windows for them to take into the listing:
// a whole reading, or the names whose entries changed since the last look, each with whether it is
// a listed file now.
struct FolderUpdate
{
    bool whole = false;
    FolderNames names;        // whole: every listed name, in the folder's order
    std::vector<bool> listed; // otherwise: for each name, whether it is listed now
    void clear();
};

// The listing then holds what the update found; only memory is touched.
Result<RowChanges> apply(Listing &listing, const FolderUpdate &update);

// One loaded folder. Loading finds it by its path (links followed only as reachFolder follows
// them) and keeps which folder it is, its device and inode, and its real path; it holds no
// descriptor, so the drive it is on can be unmounted while nothing is done in it. Every reading and
// every delete opens it again by that path and goes on only when the path still leads to this very
// folder, device and inode alike: were the path to lead elsewhere (the folder renamed away, a link
// or another folder put in its place, another drive mounted there), nothing of that other folder is
// read or touched, and the step says the folder is no longer at its path. For a run, hold() keeps
// the folder open until release(); the path is still checked before every step.
//
// Copies share what is held, which stays open until the last copy lets it go.
//
// The entries directly in the root folder stand for the system's own files: never listed, never
// deleted.
class OpenFolder
{
public:
    // No folder: every operation fails.
    OpenFolder() = default;

    // A folder that does not exist or cannot be read cannot be loaded.
    static Result<OpenFolder> open(const QByteArray &path);

    bool isLoaded() const { return m_loaded; }
    // Where the folder really is, resolved through every link on the way.
    const QByteArray &path() const { return m_path; }
    // The folder's file system is of the FAT, exFAT or NTFS family, but its driver does not show
    // the DOS attributes: its hidden, system and read-only files read as plain files.
    bool dosAttributesUnshown() const { return m_dosUnshown; }

    // Opens the folder again, when its path still leads to it, and keeps it open until release().
    Status hold();
    void release() { m_held.reset(); }
    bool isHeld() const { return m_held != nullptr; }

    // Fails unless the folder is still at its path and may still be read.
    Status checkReadable() const;

    // The files read into a new listing, all at once, keeping the DOS attributes read: regular
    // files and links that do not lead to a folder, sorted; hidden ones only when asked for; never
    // folders, FIFOs, sockets or devices.
    Result<Listing> readListing(bool includeHidden, KnownAttributes &known) const;

    // What the folder holds now, for a listing that holds what the last look found (readListing is
    // the first). The folder is watched from its opening (FolderWatch). Where the kernel reports
    // every change to it (changesAreReported) it is not read: only the names reported since are
    // looked at again, and links, since what a link leads to can change without a report: the
    // links among `next` (the names a run deletes next) at every look, every link for Look::Fresh,
    // and otherwise a few more of a round over all of them; a link goes into the update only where
    // it is listed otherwise than before. Where a report leaves doubt, where no watch could be had,
    // and with Look::Whole, the folder is read whole. Where changes can be made behind the
    // kernel's back it is read whole for Look::Fresh, and otherwise no more often than keeps the
    // readings to about a tenth of the time since; in between, only what was reported is looked at.
    // Fresh gives what a fresh reading would give.
    enum class Look
    {
        Whole,
        Fresh,
        Changes
    };
    Status update(Look look, bool includeHidden, FolderUpdate &update, KnownAttributes &known,
                  const std::vector<QByteArray> &next = {}) const;
    // Every change to it is reported and it holds no link: a listing kept from its updates is what a
    // reading would give. Otherwise a run reads it whole before it ends on an empty list.
    bool changesKnown() const;

    // Removes one listed file outright. The name is taken literally, no link is followed, and a
    // folder is never removed. It refuses, removing nothing, a name that is empty or not a single
    // name, a file that is hidden, a system file, not a regular file or link, read-only (for root
    // too), immutable or append-only, one whose DOS attributes say hidden, system or read-only,
    // another user's file in a folder that lets only a file's owner delete it, and whatever the
    // system itself refuses. A name that is no longer in the folder counts as removed: something
    // else was quicker.
    Status deleteFile(const QByteArray &name) const;

    // Removes this folder, when empty, from the folder that holds it; never recursive, and never
    // another folder that now stands at its path.
    Status remove() const;

private:
    struct Looks;

    // The folder for one step, opened for reading: the held descriptor, or one opened again by the
    // path; either only once the path is seen to lead to this very folder.
    Result<std::shared_ptr<const Descriptor>> reach(const QString &operation) const;
    bool isThisFolder(int fd) const;
    bool readsWhole(Look look, bool includeHidden, std::vector<QByteArray> &reported,
                    std::chrono::steady_clock::time_point now) const;
    void lookAgain(int fd, Look look, bool includeHidden, const std::vector<QByteArray> &reported,
                   const std::vector<QByteArray> &next, FolderUpdate &update, KnownAttributes &known) const;

    QByteArray m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_loaded = false;
    bool m_root = false;
    bool m_dosUnshown = false;
    DosSource m_dos = DosSource::None;
    std::shared_ptr<const Descriptor> m_held;
    // Touched by requests on the worker alone.
    std::shared_ptr<Looks> m_looks;
};

// The subfolders of a folder, sorted, links to folders included.
Result<std::vector<Entry>> listSubfolders(const QByteArray &folder);

// Where a folder really is (reachFolder's rules), when it is a folder.
Result<QByteArray> realFolderPath(const QByteArray &path);
bool isReadableFolder(const QByteArray &path);

} // namespace fs
