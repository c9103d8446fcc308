#include "fs/dosattributes.h"

#include "fs/descriptor.h"
#include "fs/platform.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace runtime::fs {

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

QString operation()
{
    return QStringLiteral("read attributes");
}

// The errors that mean the entry has no such value, or the driver offers none, rather than that
// reading it failed.
bool meansNoAttributes(int error)
{
    return error == ENODATA || error == EOPNOTSUPP || error == ENOTTY;
}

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

std::optional<quint32> wordOf(const QByteArray &value, bool bigEndian)
{
    if (value.size() != qsizetype(sizeof(quint32)))
        return std::nullopt;
    return bigEndian ? qFromBigEndian<quint32>(value.constData()) : qFromUnaligned<quint32>(value.constData());
}

Result<DosAttributes> readFat(int folderFd, const char *name)
{
    const Descriptor file(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen()) {
        // O_NOFOLLOW refuses a link with ELOOP; FAT has none of its own to carry attributes.
        if (errno == ELOOP)
            return DosAttributes{};
        return Status::fromErrno(operation(), errno);
    }
    quint32 word = 0;
    const int result = ::ioctl(file.get(), FAT_IOCTL_GET_ATTRIBUTES, &word);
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
    return Status::fail(operation(), QStringLiteral("the file's attribute value is not understood"));
}

} // namespace

DosAttributes decodeFatAttributes(quint32 word)
{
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
    if (::fstatfs(folderFd, &info) != 0)
        return DosSource::None;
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
    // The mount is found by its device number: mountinfo's third field, "major:minor".
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    const QByteArray device = QByteArray::number(major(st.st_dev)) + ':' + QByteArray::number(minor(st.st_dev));
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        // id parent major:minor root mount-point options [optional fields] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf(QByteArray("-"));
        if (fields.size() > 2 && fields[2] == device && dash > 0 && dash + 2 < fields.size())
            return servesDosVolume(fields[dash + 1], fields[dash + 2]);
    }
    return false;
}

Result<DosAttributes> readDosAttributes(int folderFd, const char *name, DosSource source)
{
    if (source == DosSource::None)
        return DosAttributes{};
    if (!isSingleName(name))
        return Status::fromErrno(operation(), ENOENT);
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

} // namespace runtime::fs
