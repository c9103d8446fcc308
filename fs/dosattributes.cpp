#include "fs/dosattributes.h"

#include "fs/descriptor.h"
#include "fs/mounts.h"
#include "fs/platform.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs {

namespace {

// Not in <linux/magic.h>: the kernel's ntfs3 says "ntfs", the older ntfs driver "NTFS".
constexpr quint32 ntfs3Magic = 0x7366746e;
constexpr quint32 ntfsMagic = 0x5346544e;

// The one NTFS name that ntfs-3g and every version of ntfs3 offer ("system.ntfs_attrib_be" came to
// ntfs3 only with Linux 6.2, "system.dos_attrib" is ntfs3's alone).
constexpr char ntfsAttributeName[] = "system.ntfs_attrib";
constexpr char cifsAttributeName[] = "user.cifs.dosattrib";

constexpr quint32 readOnlyBit = ATTR_RO;
constexpr quint32 hiddenBit = ATTR_HIDDEN;
constexpr quint32 systemBit = ATTR_SYS;

// Relaxed order is enough, as the count guards no other data.
std::atomic<std::uint64_t> systemReads{0};

QString operation()
{
    return QStringLiteral("read attributes"); // its name: the windows say its failure in whole sentences
}

// The errors that mean the entry has no such value, or the driver offers none, rather than that
// reading it failed.
bool meansNoAttributes(int error)
{
    // ENODATA is a missing extended attribute, EOPNOTSUPP a file system without support for it,
    // ENOTTY an ioctl the driver does not know.
    return error == ENODATA || error == EOPNOTSUPP || error == ENOTTY;
}

// Keeps a read on an entry of the folder. A name such as ".." or one holding a separator would
// lead elsewhere, and an empty one would make the path name the folder itself.
bool isSingleName(const char *name)
{
    return name[0] != '\0' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 &&
           std::strchr(name, platform::separator) == nullptr;
}

// The folder, and an entry of it, by a path through the folder's descriptor: the *xattr calls take
// only paths, and this way they stay on that folder; the l* forms never follow the entry itself.
QByteArray pathOf(int folderFd)
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(folderFd);
}

QByteArray pathOf(int folderFd, const char *name)
{
    return pathOf(folderFd) + platform::separator + name;
}

// Exactly four bytes make a word; shorter and longer values are refused rather than padded or cut.
// The value may lie at any address, hence the unaligned reads.
std::optional<quint32> wordOf(const QByteArray &value, bool bigEndian)
{
    if (value.size() != qsizetype(sizeof(quint32)))
        return std::nullopt;
    return bigEndian ? qFromBigEndian<quint32>(value.constData()) : qFromUnaligned<quint32>(value.constData());
}

Result<DosAttributes> readFat(int folderFd, const char *name)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO, O_NOCTTY keeps a terminal from becoming
    // the controlling one, and O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const Descriptor file(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen()) {
        // O_NOFOLLOW refuses a link with ELOOP; FAT has none of its own to carry attributes.
        if (errno == ELOOP)
            return DosAttributes{};
        return Status::fromErrno(operation(), errno);
    }
    quint32 word = 0;
    const int result = ::ioctl(file.get(), FAT_IOCTL_GET_ATTRIBUTES, &word);
    // Copied at once, so that no later call can change the error that is judged and reported.
    const int error = errno;
    if (result != 0)
        return meansNoAttributes(error) ? Result<DosAttributes>(DosAttributes{})
                                        : Result<DosAttributes>(Status::fromErrno(operation(), error));
    return decodeFatAttributes(word);
}

template <class Decode>
Result<DosAttributes> readXattr(int folderFd, const char *name, const char *attribute, Decode decode)
{
    // Room for more than any form holds, so that a longer value shows as one of the wrong size.
    char value[16];
    const ssize_t size = ::lgetxattr(pathOf(folderFd, name).constData(), attribute, value, sizeof value);
    if (size < 0 && meansNoAttributes(errno))
        return DosAttributes{};
    if (size < 0 && errno != ERANGE)
        return Status::fromErrno(operation(), errno);
    if (const auto attributes = decode(size < 0 ? QByteArray() : QByteArray(value, qsizetype(size))))
        return *attributes;
    return Status::fail(operation(),
                        QCoreApplication::translate("fs::Failure", "the file's attribute value is not understood"));
}

} // namespace

DosAttributes decodeFatAttributes(quint32 word)
{
    // The order follows the members of DosAttributes: hidden, system, read-only. A word of 0x03
    // has the read-only bit 0x01 and the hidden bit 0x02, and gives {true, false, true}.
    return {(word & hiddenBit) != 0, (word & systemBit) != 0, (word & readOnlyBit) != 0};
}

std::optional<DosAttributes> decodeNtfsAttributes(const QByteArray &xattrValue, bool bigEndian)
{
    if (const std::optional<quint32> word = wordOf(xattrValue, bigEndian))
        return decodeFatAttributes(*word);
    return std::nullopt;
}

std::optional<DosAttributes> decodeCifsAttributes(const QByteArray &xattrValue)
{
    return decodeNtfsAttributes(xattrValue, false);
}

DosSource dosSourceOf(int folderFd)
{
    struct statfs info
    {
    };
    // A folder that cannot be asked counts as having no DOS attributes, so its entries will read
    // as all false without an error.
    if (::fstatfs(folderFd, &info) != 0)
        return DosSource::None;
    // The type of f_type differs between architectures. Cutting it to 32 unsigned bits lets a
    // magic number with its top bit set match even where the field is signed.
    switch (quint32(info.f_type)) {
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
        return DosSource::FatIoctl;
    case ntfs3Magic:
    case ntfsMagic:
        return DosSource::NtfsXattr;
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
        return DosSource::CifsXattr;
    case FUSE_SUPER_MAGIC: {
        quint32 word = 0;
        // This is getxattr and not the l* form, because the path is itself a link in /proc that
        // must be followed to reach the folder. Only an answer of exactly four bytes counts.
        return ::getxattr(pathOf(folderFd).constData(), ntfsAttributeName, &word, sizeof word) == ssize_t(sizeof word)
                   ? DosSource::NtfsXattr
                   : DosSource::None;
    }
    default:
        return DosSource::None;
    }
}

bool servesDosVolume(const QByteArray &type, const QByteArray &source)
{
    static const QList<QByteArray> drivers = {"fusefat",    "vfat", "fat",     "msdos",      "exfat",
                                              "exfat-fuse", "ntfs", "ntfs-3g", "lowntfs-3g", "ntfsfs"};
    // "fuse.fusefat" splits into kind "fuse" and driver "fusefat", which is listed. A plain
    // "fuseblk" names no driver, so only the mount's source can match. A kernel type such as
    // "vfat" is turned down by its kind.
    const qsizetype dot = type.indexOf('.');
    const QByteArray kind = dot < 0 ? type : type.left(dot);
    if (kind != "fuse" && kind != "fuseblk")
        return false;
    return (dot >= 0 && drivers.contains(type.mid(dot + 1))) || drivers.contains(source);
}

bool dosAttributesUnshown(int folderFd, DosSource source)
{
    if (source == DosSource::FatIoctl) {
        quint32 word = 0;
        return ::ioctl(folderFd, FAT_IOCTL_GET_ATTRIBUTES, &word) != 0 && meansNoAttributes(errno);
    }
    struct statfs info
    {
    };
    struct stat st
    {
    };
    if (source != DosSource::None || ::fstatfs(folderFd, &info) != 0 || quint32(info.f_type) != FUSE_SUPER_MAGIC ||
        ::fstat(folderFd, &st) != 0)
        return false;
    // The mount is found by its device number.
    for (const mounts::Mount &mount : mounts::current()) {
        if (mount.device == st.st_dev)
            return servesDosVolume(mount.type, mount.source);
    }
    return false;
}

Result<DosAttributes> readDosAttributes(int folderFd, const char *name, DosSource source)
{
    if (source == DosSource::None)
        return DosAttributes{};
    if (!isSingleName(name))
        return Status::fromErrno(operation(), ENOENT);
    // Counted after the two early returns, so that only requests that reach the system add to it.
    systemReads.fetch_add(1, std::memory_order_relaxed);
    switch (source) {
    case DosSource::None:
        break;
    case DosSource::FatIoctl:
        return readFat(folderFd, name);
    case DosSource::NtfsXattr:
        return readXattr(folderFd, name, ntfsAttributeName,
                         [](const QByteArray &value) { return decodeNtfsAttributes(value, false); });
    case DosSource::CifsXattr:
        return readXattr(folderFd, name, cifsAttributeName, decodeCifsAttributes);
    }
    return DosAttributes{};
}

std::uint64_t dosAttributeReads()
{
    return systemReads.load(std::memory_order_relaxed);
}

namespace {

std::size_t slotOf(std::uint64_t inode, std::size_t mask)
{
    // Low bits of a product depend only on low bits of the inode number, so the lowest 17 are
    // dropped before masking. The mask is a power of two less one.
    return std::size_t((inode * 0x9e3779b97f4a7c15ull) >> 17) & mask;
}

} // namespace

void KnownAttributes::startReading()
{
    m_next.clear();
    m_expected = 0;
}

void KnownAttributes::finishReading()
{
    // The old generation's storage goes to m_next and is emptied for the next reading. The index
    // holds positions in m_last.items, so it has to be rebuilt after the swap.
    std::swap(m_last, m_next);
    m_next.clear();
    m_expected = 0;
    // At least twice as many slots as items: 8 items get 16, 20 items get 64. At least half the
    // slots thus stay free, which is what ends the probing loops here and in find.
    std::size_t slots = 16;
    while (slots < 2 * m_last.items.size())
        slots *= 2;
    m_index.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::size_t i = 0; i < m_last.items.size(); ++i) {
        std::size_t at = slotOf(m_last.items[i].inode, mask);
        while (m_index[at] != 0)
            at = (at + 1) & mask;
        // Stored one higher than the position, since 0 marks a free slot.
        m_index[at] = std::uint32_t(i + 1);
    }
}

void KnownAttributes::clear()
{
    m_last.clear();
    m_next.clear();
    m_index.clear();
    m_expected = 0;
}

// The pointer returned leads into m_last.items and holds until the next finishReading or clear.
const KnownAttributes::Item *KnownAttributes::find(const char *name, std::size_t nameSize, std::uint64_t inode) const
{
    const auto matches = [&](const Item &item) {
        return item.inode == inode && item.nameSize == nameSize &&
               std::memcmp(m_last.names.data() + item.nameBegin, name, nameSize) == 0;
    };
    // Readings of an unchanged folder come in the same order: the entry after the last one found
    // is tried before the index.
    if (m_expected < m_last.items.size() && matches(m_last.items[m_expected]))
        return &m_last.items[m_expected];
    // Before the first finished reading, and after clear, there are no slots and the mask below
    // would wrap round.
    if (m_index.empty())
        return nullptr;
    const std::size_t mask = m_index.size() - 1;
    // Several names can share an inode number (hard links), so a slot with the right inode but
    // another name is stepped over until a free slot ends the search.
    for (std::size_t at = slotOf(inode, mask); m_index[at] != 0; at = (at + 1) & mask) {
        const Item &item = m_last.items[m_index[at] - 1];
        if (matches(item))
            return &item;
    }
    return nullptr;
}

void KnownAttributes::forget(const char *name, std::size_t nameSize, std::uint64_t inode)
{
    // Kept in place, so that the index stays whole, but under a size that no name has.
    if (const Item *known = find(name, nameSize, inode))
        const_cast<Item *>(known)->nameSize = std::numeric_limits<std::uint32_t>::max();
}

// Names lie end to end in one buffer without terminators. Items hold an offset rather than a
// pointer, because the buffer may move as it grows.
void KnownAttributes::keep(const char *name, std::size_t nameSize, std::uint64_t inode, DosAttributes attributes)
{
    const auto begin = std::uint32_t(m_next.names.size());
    m_next.names.insert(m_next.names.end(), name, name + nameSize);
    m_next.items.push_back({inode, begin, std::uint32_t(nameSize), attributes});
}

Result<DosAttributes> KnownAttributes::attributes(int folderFd, const char *name, std::size_t nameSize,
                                                  std::uint64_t inode, DosSource source)
{
    if (source == DosSource::None)
        return DosAttributes{};
    if (const Item *known = find(name, nameSize, inode)) {
        // Expect the following item next time. After a name that is new, m_expected stays put, so
        // one added file does not break the run of quick matches.
        m_expected = std::size_t(known - m_last.items.data()) + 1;
        // The entry is carried over into m_next, or it would be lost at finishReading. This leaves
        // m_last alone, so `known` stays valid.
        keep(name, nameSize, inode, known->attributes);
        return known->attributes;
    }
    auto read = readDosAttributes(folderFd, name, source);
    // A failure is passed on but not kept, so the next reading asks the system again.
    if (read)
        keep(name, nameSize, inode, read.value());
    return read;
}

} // namespace fs
