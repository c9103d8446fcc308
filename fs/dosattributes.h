#pragma once

#include "fs/status.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <vector>

// The DOS hidden, system and read-only attributes that FAT, exFAT, NTFS and SMB keep beside the
// Linux permission bits. The kernel shows them in a different way on each: the FAT drivers through
// an ioctl on the opened file, the NTFS drivers (the kernel's ntfs3, ntfs-3g over FUSE) and the
// SMB client through an extended attribute. Which one a folder uses is decided once, from the
// folder's descriptor, so that a folder on ext4 or tmpfs costs no extra call per entry.
namespace fs {

struct DosAttributes
{
    bool hidden = false;
    bool system = false;
    bool readOnly = false;

    bool operator==(const DosAttributes &) const = default;
};

enum class DosSource
{
    None,      // the file system keeps no DOS attributes
    FatIoctl,  // vfat, msdos, exfat: FAT_IOCTL_GET_ATTRIBUTES
    NtfsXattr, // ntfs3, ntfs-3g: "system.ntfs_attrib", a 32-bit word in the machine's order
    CifsXattr, // the SMB client: "user.cifs.dosattrib", a 32-bit word in the machine's order
};

// The file system type of the open folder (fstatfs), and for FUSE whether the folder itself answers
// the NTFS attribute, since ntfs-3g reports only FUSE's magic and no type of its own.
DosSource dosSourceOf(int folderFd);

// Whether the open folder lies on a FAT, exFAT or NTFS volume whose driver shows none of the DOS
// attributes (a FUSE driver such as fusefat, or a kernel driver without the attribute ioctl), so
// that the files' hidden, system and read-only attributes cannot be known. `source` is what
// dosSourceOf gave for it.
bool dosAttributesUnshown(int folderFd, DosSource source);

// Whether a FUSE mount serves a volume of the FAT, exFAT or NTFS family, by the type and source
// that /proc/self/mountinfo gives it ("fuse.fusefat", "fuseblk.exfat", ...).
bool servesDosVolume(const QByteArray &type, const QByteArray &source);

// The attributes of one entry of the open folder, the entry itself and never what a link leads
// to. An entry without DOS attributes reads as all false: every entry where the source is None
// (no system call is made then), a link on FAT, an entry that carries no attribute value, or a
// driver too old to offer the value. A name that is not a single entry of the folder fails with
// ENOENT, an entry that is gone with the system's ENOENT, and any other error of the system (an
// unreadable file on FAT, an I/O error) fails with that error rather than read as no attributes.
// The FAT open is non-blocking, so that it cannot wait on a FIFO.
//
// ntfs-3g keeps the links, FIFOs, sockets and device nodes made from Linux as system files (the
// Interix form Windows' POSIX layer used): they read with the system attribute set. It also turns
// an empty regular file that is given the system attribute into a FIFO.
Result<DosAttributes> readDosAttributes(int folderFd, const char *name, DosSource source);

// For tests: how many times readDosAttributes asked the system, over the whole process.
std::uint64_t dosAttributeReads();

// The attributes of the entries of one folder's last reading, kept by name and inode number, so
// that a folder read on every tick asks the system only for the names that are new. An entry
// keeps what was read for it while the next reading still has its name with the same inode
// number; a name missing from one reading, or found with another inode number, is read again.
// What is read for a delete never comes from here.
class KnownAttributes
{
public:
    // A reading begins: what the last one kept is what this one may reuse.
    void startReading();
    // The entry's attributes, kept or read now; only successful reads are kept.
    Result<DosAttributes> attributes(int folderFd, const char *name, std::size_t nameSize, std::uint64_t inode,
                                     DosSource source);
    // The reading is complete: what it kept replaces what the last one kept. A reading left
    // unfinished keeps nothing of its own.
    void finishReading();
    void clear();
    // What was kept for the entry no longer holds (its attributes were changed): the next reading
    // reads them again.
    void forget(const char *name, std::size_t nameSize, std::uint64_t inode);

private:
    struct Item
    {
        std::uint64_t inode;
        std::uint32_t nameBegin;
        std::uint32_t nameSize;
        DosAttributes attributes;
    };
    struct Generation
    {
        std::vector<char> names;
        std::vector<Item> items;
        void clear()
        {
            names.clear();
            items.clear();
        }
    };
    const Item *find(const char *name, std::size_t nameSize, std::uint64_t inode) const;
    void keep(const char *name, std::size_t nameSize, std::uint64_t inode, DosAttributes attributes);

    Generation m_last, m_next;
    std::vector<std::uint32_t> m_index; // m_last's items by inode number, open addressing; 0 is free
    std::size_t m_expected = 0;         // the item of m_last that the next entry most likely is
};

// The decoding of each recorded form. The hidden, system and read-only bits are the same in the
// FAT directory entry and in Windows' FILE_ATTRIBUTE_* word; every other bit (archive, directory,
// reparse point, ...) is ignored. The NTFS word is in big-endian order as "system.ntfs_attrib_be"
// gives it, otherwise in the machine's own order. A value of the wrong size has no meaning.
DosAttributes decodeFatAttributes(quint32 word);
std::optional<DosAttributes> decodeNtfsAttributes(const QByteArray &xattrValue, bool bigEndian);
std::optional<DosAttributes> decodeCifsAttributes(const QByteArray &xattrValue);

} // namespace fs
