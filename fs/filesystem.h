#pragma once

#include "fs/dosattributes.h"
#include "fs/listing.h"
#include "fs/status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

#include <sys/types.h>

// The file system as the windows see it, usable without any window. Names and paths are bytes,
// exactly as the folder holds them: Qt's own directory iterators skip names that are not valid
// UTF-8, and re-encoding a displayed name can name a different file, so neither is used here.
namespace runtime::fs {

// One listed name, kept as its exact bytes only; what is shown is made from the bytes when it is
// shown.
struct Entry
{
    QByteArray name;
    // The name as shown, with a visible replacement for what cannot be shown.
    QString text() const;
};

bool isHiddenName(QByteArrayView name);

// The folder a typed path names: surrounding white space is kept, an empty path names nothing, a
// relative path is taken from the process's current folder, and trailing separators are dropped
// except at the root. Typed text reaches here as its UTF-8 bytes.
Result<QByteArray> folderFromText(const QByteArray &typed);
QByteArray withoutTrailingSeparators(QByteArray path);
QByteArray currentFolder();
QByteArray joinPath(const QByteArray &folder, const QByteArray &name);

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
    std::size_t memoryUse() const { return m_bytes.capacity() + sizeof(std::uint32_t) * m_ends.capacity(); }

private:
    std::vector<char> m_bytes;
    std::vector<std::uint32_t> m_ends;
};

// A listing that then holds exactly the names of a reading, reusing the work of its previous
// reading where the two agree. Only memory is touched: the file system's part is done.
Result<RowChanges> relist(Listing &listing, const FolderNames &names);

// One folder, held open from the moment it is loaded. Every reading and every delete goes through
// the open folder, never through its path again: were the path to lead elsewhere later (the folder
// renamed away, a link or another folder put in its place), nothing of that other folder is read
// or touched, and the next step says the folder is no longer at its path.
//
// The entries directly in the root folder stand for the system's own files: never listed, never
// deleted.
class OpenFolder
{
public:
    // No folder: every operation fails.
    OpenFolder() = default;
    ~OpenFolder();
    OpenFolder(OpenFolder &&other) noexcept;
    OpenFolder &operator=(OpenFolder &&other) noexcept;
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    // A folder that does not exist or cannot be read cannot be opened.
    static Result<OpenFolder> open(const QByteArray &path);

    bool isOpen() const { return m_fd >= 0; }
    const QByteArray &path() const { return m_path; }
    bool isRoot() const { return m_root; }

    // Fails unless the path still leads to this folder.
    Status checkStillAtPath() const;
    // Fails unless the folder is still at its path and may still be read.
    Status checkReadable() const;

    // The files, sorted: regular files and links that do not lead to a folder; hidden ones only
    // when asked for; never folders, FIFOs, sockets or devices.
    Result<std::vector<Entry>> listFiles(bool includeHidden) const;
    // The same files read afresh, unsorted: the file system's part of a reading, which touches no
    // listing and so may be done away from the windows.
    Result<FolderNames> readFiles(bool includeHidden) const;
    // The same into a buffer kept across readings, with the DOS attributes of names already known
    // taken from `known` rather than read again.
    Status readFiles(bool includeHidden, FolderNames &names, KnownAttributes &known) const;
    // The same files read afresh into a listing (readFiles, then relist).
    Result<RowChanges> reread(Listing &listing, bool includeHidden) const;

    // Removes one listed file outright. The name is taken literally, no link is followed, and a
    // folder is never removed. It refuses, removing nothing, a name that is empty or not a single
    // name, a file that is hidden, a system file, not a regular file or link, read-only (for root
    // too), immutable or append-only, one whose DOS attributes say hidden, system or read-only,
    // and whatever the system itself refuses. A name that is no
    // longer in the folder counts as removed: something else was quicker.
    Status deleteFile(const QByteArray &name) const;

    // Removes this folder, when empty, from the folder that holds it; never recursive, and never
    // another folder that now stands at its path.
    Status remove() const;

private:
    bool holdsOnlyHiddenEntries() const;

    QByteArray m_path;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_root = false;
    DosSource m_dos = DosSource::None;
};

// Opens a folder and lists it once.
Result<std::vector<Entry>> listFiles(const QByteArray &folder, bool includeHidden);

// The subfolders of a folder, sorted, links to folders included.
Result<std::vector<Entry>> listSubfolders(const QByteArray &folder);

bool isReadableFolder(const QByteArray &path);

} // namespace runtime::fs
