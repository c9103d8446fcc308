/*
 * Checks how the file-system layer finds out where a folder keeps its DOS attributes and how it
 * reads hidden, system and read-only from there. Recorded words go straight to the decoders, with
 * no volume involved. The other readings start from an open folder descriptor: the source is
 * determined for the folder, then an entry is read by its name and that source. Tests that need a
 * real NTFS or FAT volume make one of their own and skip when it cannot be mounted. The last test
 * reads one folder repeatedly and counts the attribute reads, to show what is remembered between
 * readings.
 */
#include "fatvolume.h"
#include "folder.h"
#include "fs/descriptor.h"
#include "fs/dosattributes.h"
#include "fs/filesystem.h"
#include "ntfsvolume.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace fs;
using testing::Folder;
using testing::NtfsVolume;

namespace {

// An attribute set as letters, so that a table row and a failure message read alike: "h" hidden,
// "s" system, "r" read-only.
QByteArray letters(const fs::DosAttributes &attributes)
{
    // The order is fixed as h, s, r, and expected values must be written the same way: 0x07 gives
    // "hsr", never "rsh". No attribute set gives an empty array.
    QByteArray out;
    if (attributes.hidden)
        out += 'h';
    if (attributes.system)
        out += 's';
    if (attributes.readOnly)
        out += 'r';
    return out;
}

// A 32-bit word as the FAT ioctl and the cifs attribute hand it over: in the machine's own order.
QByteArray nativeWord(quint32 word)
{
    QByteArray bytes(sizeof word, '\0');
    // On a little-endian machine 0x26 becomes the bytes 26 00 00 00, on a big-endian one 00 00 00
    // 26. Rows built this way therefore hold on both.
    qToUnaligned(word, bytes.data());
    return bytes;
}

// A folder opened for reading, as the file-system layer opens one.
fs::Descriptor openFolder(const QByteArray &path)
{
    // O_DIRECTORY makes the open fail on anything but a folder, and O_CLOEXEC keeps the descriptor
    // out of programs started meanwhile. A failed open is wrapped as -1, which is why callers
    // check get().
    return fs::Descriptor(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

} // namespace

// A slot ending in _data fills the table for the slot named before the suffix. No test uses what
// another left behind, so they can be run singly or in another order.
class DosAttributesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesRecordedValues_data();
    void decodesRecordedValues();
    void ordinaryFoldersKeepNone_data();
    void ordinaryFoldersKeepNone();
    void refusesWhatIsNotOneEntry_data();
    void refusesWhatIsNotOneEntry();
    void fatReadNeitherBlocksNorFollows();
    void recognisesNtfsThroughFuse();
    void knowsFuseDriversOfDosVolumes_data();
    void knowsFuseDriversOfDosVolumes();
    void fusefatShowsNoAttributes();
    void readsNtfsAttributes_data();
    void readsNtfsAttributes();
    void readsNtfsLinkItself();
    void readsNtfsFifoAndGoneEntry();
    void readingsKeepAttributesByNameAndInode();
};

void DosAttributesTest::decodesRecordedValues_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QByteArray>("value");
    // False where the decoder has to return no value at all, which is different from a value with
    // no attribute set; the expected letters are not looked at then.
    QTest::addColumn<bool>("understood");
    QTest::addColumn<QByteArray>("expected");

    // The FAT ioctl's word: ATTR_RO 1, ATTR_HIDDEN 2, ATTR_SYS 4, then volume, folder, archive.
    QTest::newRow("fat archive") << QByteArray("fat") << nativeWord(0x20) << true << QByteArray();
    // 0x21 is 0x20 + 0x01: the archive bit is dropped and read-only remains.
    QTest::newRow("fat read-only") << QByteArray("fat") << nativeWord(0x21) << true << QByteArray("r");
    QTest::newRow("fat hidden") << QByteArray("fat") << nativeWord(0x02) << true << QByteArray("h");
    QTest::newRow("fat system") << QByteArray("fat") << nativeWord(0x04) << true << QByteArray("s");
    // 0x26 is 0x20 + 0x04 + 0x02: archive is dropped, system and hidden remain, written "hs".
    QTest::newRow("fat desktop.ini") << QByteArray("fat") << nativeWord(0x26) << true << QByteArray("hs");
    QTest::newRow("fat all three") << QByteArray("fat") << nativeWord(0x07) << true << QByteArray("hsr");
    // The folder and volume bits do not count as attributes here, so this row and the next are
    // understood and come out empty.
    QTest::newRow("fat folder") << QByteArray("fat") << nativeWord(0x10) << true << QByteArray();
    QTest::newRow("fat volume label") << QByteArray("fat") << nativeWord(0x08) << true << QByteArray();

    // "system.ntfs_attrib_be" as getfattr shows it, byte by byte: Windows' FILE_ATTRIBUTE_* word.
    QTest::newRow("ntfs-3g plain file") << QByteArray("ntfs_be") << QByteArray("\0\0\0\x20", 4) << true << QByteArray();
    // The explicit length is needed: these values start with zero bytes, and a QByteArray made
    // from the bare literal would end at the first of them and be empty.
    QTest::newRow("ntfs-3g hidden") << QByteArray("ntfs_be") << QByteArray("\0\0\0\x02", 4) << true << QByteArray("h");
    QTest::newRow("ntfs-3g read-only") << QByteArray("ntfs_be") << QByteArray("\0\0\0\x01", 4) << true
                                       << QByteArray("r");
    // 0x36 is 0x20 + 0x10 + 0x04 + 0x02, of which only the last two give letters.
    QTest::newRow("ntfs-3g root folder") << QByteArray("ntfs_be") << QByteArray("\0\0\0\x36", 4) << true
                                         << QByteArray("hs");
    // The bytes 00 00 20 26 form the word 0x2026: 0x2000 and 0x20 are ignored, 0x04 and 0x02 give
    // "hs".
    QTest::newRow("ntfs-3g pagefile.sys")
        << QByteArray("ntfs_be") << QByteArray("\0\0\x20\x26", 4) << true << QByteArray("hs");
    QTest::newRow("ntfs-3g Windows link")
        << QByteArray("ntfs_be") << QByteArray("\0\0\x04\x20", 4) << true << QByteArray();
    // Catches a wrong byte order: read big-endian this is 0x07000000, with none of the three bits
    // set, while read little-endian it would be 7 and give "hsr".
    QTest::newRow("ntfs-3g bits in the high byte")
        << QByteArray("ntfs_be") << QByteArray("\x07\0\0\0", 4) << true << QByteArray();
    // An empty value and a single byte are not four-byte words. They must be refused instead of
    // passing for a file without attributes.
    QTest::newRow("ntfs-3g empty") << QByteArray("ntfs_be") << QByteArray() << false << QByteArray();
    QTest::newRow("ntfs3 dos_attrib byte") << QByteArray("ntfs_be") << QByteArray("\x02", 1) << false << QByteArray();

    // "system.ntfs_attrib", which both NTFS drivers give in the machine's order.
    QTest::newRow("ntfs hidden system") << QByteArray("ntfs") << nativeWord(0x26) << true << QByteArray("hs");
    // 0x821 is 0x800 + 0x20 + 0x01, so only read-only is left.
    QTest::newRow("ntfs compressed read-only") << QByteArray("ntfs") << nativeWord(0x821) << true << QByteArray("r");
    // The first four bytes alone would read as hidden; the length of eight is what makes the value
    // unusable.
    QTest::newRow("ntfs eight bytes") << QByteArray("ntfs") << nativeWord(0x02) + nativeWord(0) << false
                                      << QByteArray();

    // "user.cifs.dosattrib": the server's attribute word, in the machine's order.
    QTest::newRow("cifs normal") << QByteArray("cifs") << nativeWord(0x80) << true << QByteArray();
    QTest::newRow("cifs archive read-only") << QByteArray("cifs") << nativeWord(0x21) << true << QByteArray("r");
    QTest::newRow("cifs hidden system") << QByteArray("cifs") << nativeWord(0x06) << true << QByteArray("hs");
    // 0x1002 is 0x1000 + 0x02: the higher bit is passed over and hidden is still found.
    QTest::newRow("cifs offline hidden") << QByteArray("cifs") << nativeWord(0x1002) << true << QByteArray("h");
    // Refused for its length, though its first byte would be hidden in a little-endian word; so is
    // the ten-character text in the next row.
    QTest::newRow("cifs three bytes") << QByteArray("cifs") << QByteArray("\x02\0\0", 3) << false << QByteArray();
    QTest::newRow("cifs hex text") << QByteArray("cifs") << QByteArray("0x00000002") << false << QByteArray();
}

void DosAttributesTest::decodesRecordedValues()
{
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, value);
    QFETCH(bool, understood);
    QFETCH(QByteArray, expected);

    std::optional<fs::DosAttributes> decoded;
    // The FAT decoder takes the word itself, so the bytes are turned back into one here. The last
    // branch takes any other form, which means a misspelt form in the table would be decoded as
    // cifs.
    if (form == "fat")
        decoded = fs::decodeFatAttributes(qFromUnaligned<quint32>(value.constData()));
    else if (form == "ntfs_be")
        decoded = fs::decodeNtfsAttributes(value, true);
    else if (form == "ntfs")
        decoded = fs::decodeNtfsAttributes(value, false);
    else
        decoded = fs::decodeCifsAttributes(value);
    // Compared before the letters, so that the optional is dereferenced only once it is known to
    // hold a value.
    QCOMPARE(decoded.has_value(), understood);
    if (understood)
        QCOMPARE(letters(*decoded), expected);
}

void DosAttributesTest::ordinaryFoldersKeepNone_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::newRow("temporary folder") << QFile::encodeName(QDir::tempPath());
    QTest::newRow("tmpfs") << QByteArray("/dev/shm");
}

void DosAttributesTest::ordinaryFoldersKeepNone()
{
    QFETCH(QByteArray, base);
    // The struct keyword is required, since statfs is the name of both the type and the function.
    struct statfs info
    {
    };
    // A /dev/shm on another file system would not test what its row is named for, so it is skipped
    // like a missing one. The temporary folder is taken on whatever file system it has.
    if (::statfs(base.constData(), &info) != 0 || (base == "/dev/shm" && info.f_type != TMPFS_MAGIC))
        QSKIP("no tmpfs at /dev/shm here");
    QTemporaryDir dir(QFile::decodeName(base) + QStringLiteral("/dos-XXXXXX"));
    QVERIFY(dir.isValid());
    // The unnamed QFile is closed at the end of the statement and leaves an empty file behind.
    QVERIFY(QFile(dir.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly));
    const fs::Descriptor folder = openFolder(QFile::encodeName(dir.path()));
    QVERIFY(folder.get() >= 0);
    QCOMPARE(fs::dosSourceOf(folder.get()), fs::DosSource::None);
    // No source can mean two things: the files have no DOS attributes, as here, or the driver does
    // not show them. This call tells the two apart; fusefatShowsNoAttributes covers the other
    // case.
    QVERIFY(!fs::dosAttributesUnshown(folder.get(), fs::DosSource::None));

    // Without a source nothing is asked of the system, not even whether the folder is there.
    const auto attributes = fs::readDosAttributes(-1, "file", fs::DosSource::None);
    // Looking up "file" relative to descriptor -1 would fail with EBADF, so success shows that no
    // such lookup took place.
    QVERIFY(attributes.ok());
    QCOMPARE(letters(attributes.value()), QByteArray());
}

void DosAttributesTest::refusesWhatIsNotOneEntry_data()
{
    QTest::addColumn<fs::DosSource>("source");
    QTest::addColumn<QByteArray>("name");
    const std::pair<const char *, fs::DosSource> sources[] = {
        {"fat", fs::DosSource::FatIoctl}, {"ntfs", fs::DosSource::NtfsXattr}, {"cifs", fs::DosSource::CifsXattr}};
    // Three sources with four names each make twelve rows, so every way of reading has to refuse
    // the same names.
    for (const auto &[label, source] : sources) {
        for (const char *name : {"", ".", "..", "sub/file"})
            QTest::addRow("%s, \"%s\"", label, name) << source << QByteArray(name);
    }
}

void DosAttributesTest::refusesWhatIsNotOneEntry()
{
    QFETCH(fs::DosSource, source);
    QFETCH(QByteArray, name);
    Folder folder;
    folder.folder("sub");
    // The entry exists, so the refusal of "sub/file" comes from the slash in the name and not from
    // a missing file.
    folder.file("sub/file");
    const fs::Descriptor open = openFolder(folder.path());
    // The folder itself, its parent or an entry further down are never read in place of an entry.
    const auto attributes = fs::readDosAttributes(open.get(), name.constData(), source);
    QVERIFY(!attributes.ok());
    // The system would find ".", ".." and "sub/file"; a refused name is reported as if there were
    // no such entry.
    QCOMPARE(attributes.status().failure().error, ENOENT);
}

void DosAttributesTest::fatReadNeitherBlocksNorFollows()
{
    // The FAT path's open on an ordinary folder: the ioctl is refused there (no attributes), but
    // the open itself behaves as on FAT. A FIFO without a writer would block a blocking open, and a
    // dangling link that were followed would fail with ENOENT.
    Folder folder;
    folder.file("plain");
    folder.fifo("fifo");
    folder.link("dangling", "nowhere");
    const fs::Descriptor open = openFolder(folder.path());
    for (const char *name : {"plain", "fifo", "dangling"}) {
        const auto attributes = fs::readDosAttributes(open.get(), name, fs::DosSource::FatIoctl);
        // An ioctl the file system does not know counts as "no attributes", not as an error.
        QVERIFY2(attributes.ok(), name);
        QCOMPARE(letters(attributes.value()), QByteArray());
    }
    // The counterpart to the dangling link: ENOENT is kept for a name that is not in the folder at
    // all.
    const auto gone = fs::readDosAttributes(open.get(), "gone", fs::DosSource::FatIoctl);
    QVERIFY(!gone.ok());
    QCOMPARE(gone.status().failure().error, ENOENT);
}

void DosAttributesTest::recognisesNtfsThroughFuse()
{
    NtfsVolume volume;
    if (!volume.mounted())
        QSKIP(volume.unavailable());
    QVERIFY(::mkdir(volume.at("sub").constData(), 0755) == 0);
    // The root and a folder below it are both tried, because the source is asked of the folder
    // that was opened.
    for (const QByteArray &path : {volume.path(), volume.at("sub")}) {
        const fs::Descriptor folder = openFolder(path);
        QVERIFY(folder.get() >= 0);
        QCOMPARE(fs::dosSourceOf(folder.get()), fs::DosSource::NtfsXattr);
        QVERIFY(!fs::dosAttributesUnshown(folder.get(), fs::DosSource::NtfsXattr));
    }
}

void DosAttributesTest::knowsFuseDriversOfDosVolumes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("dos");
    // The driver's name stands after the dot of the mount type here, and the source only repeats
    // it.
    QTest::newRow("fusefat") << QByteArray("fuse.fusefat") << QByteArray("fusefat") << true;
    QTest::newRow("exfat-fuse") << QByteArray("fuseblk.exfat") << QByteArray("/dev/sdb1") << true;
    // The type names no driver, so the answer has to come from the source. In the next row the
    // source is a device and names none either, which gives false.
    QTest::newRow("ntfs-3g named by its source") << QByteArray("fuseblk") << QByteArray("ntfs-3g") << true;
    QTest::newRow("a block device, no driver named") << QByteArray("fuseblk") << QByteArray("/dev/sdb1") << false;
    QTest::newRow("sshfs") << QByteArray("fuse.sshfs") << QByteArray("host:/srv") << false;
    // The path ends in "fat" but is only the folder being mirrored; a search for that text
    // anywhere in the source would wrongly give true.
    QTest::newRow("bindfs") << QByteArray("fuse.bindfs") << QByteArray("/srv/fat") << false;
    // The question is about FUSE drivers, so a FAT volume served by the kernel gives false.
    QTest::newRow("the kernel's vfat, not FUSE") << QByteArray("vfat") << QByteArray("/dev/sdb1") << false;
}

void DosAttributesTest::knowsFuseDriversOfDosVolumes()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, source);
    QFETCH(bool, dos);
    QCOMPARE(fs::servesDosVolume(type, source), dos);
}

// fusefat serves a FAT volume and shows none of its attributes: that is known, not read as plain.
void DosAttributesTest::fusefatShowsNoAttributes()
{
    testing::FatVolume volume;
    if (!volume.mounted())
        QSKIP(volume.unavailable());
    QVERIFY(::mkdir(volume.at("sub").constData(), 0755) == 0);
    for (const QByteArray &path : {volume.path(), volume.at("sub")}) {
        const fs::Descriptor folder = openFolder(path);
        QVERIFY(folder.get() >= 0);
        QCOMPARE(fs::dosSourceOf(folder.get()), fs::DosSource::None);
        // dosSourceOf gives the same None as for an ordinary folder; this second answer is what
        // sets the volume apart, for its root and for a folder below it.
        QVERIFY(fs::dosAttributesUnshown(folder.get(), fs::DosSource::None));
        QVERIFY(fs::OpenFolder::open(path).value().dosAttributesUnshown());
    }
}

void DosAttributesTest::readsNtfsAttributes_data()
{
    QTest::addColumn<QByteArray>("name");
    // Signed, to leave room for -1; the test casts it to quint32 after checking that it is not
    // negative.
    QTest::addColumn<int>("word"); // -1: left as ntfs-3g made it (archive)
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << QByteArray("plain") << -1 << QByteArray();
    QTest::newRow("hidden") << QByteArray("hidden") << 0x2 << QByteArray("h");
    QTest::newRow("system") << QByteArray("system") << 0x4 << QByteArray("s");
    QTest::newRow("read-only") << QByteArray("read-only") << 0x1 << QByteArray("r");
    QTest::newRow("desktop.ini") << QByteArray("desktop.ini") << 0x26 << QByteArray("hs");
    QTest::newRow("all three") << QByteArray("all three") << 0x7 << QByteArray("hsr");
}

void DosAttributesTest::readsNtfsAttributes()
{
    QFETCH(QByteArray, name);
    QFETCH(int, word);
    QFETCH(QByteArray, expected);
    NtfsVolume volume;
    if (!volume.mounted())
        QSKIP(volume.unavailable());
    volume.file(name);
    if (word >= 0)
        QVERIFY(volume.setAttributes(name, quint32(word)));

    const fs::Descriptor folder = openFolder(volume.path());
    // The source is the one detected for this folder and not a constant, so detection and reading
    // are tested together.
    const auto attributes = fs::readDosAttributes(folder.get(), name.constData(), fs::dosSourceOf(folder.get()));
    QVERIFY(attributes.ok());
    QCOMPARE(letters(attributes.value()), expected);
}

void DosAttributesTest::readsNtfsLinkItself()
{
    NtfsVolume volume;
    if (!volume.mounted())
        QSKIP(volume.unavailable());
    volume.file("target");
    // 0x3 is hidden + read-only, two attributes the link does not have itself. Either of them in
    // the link's reading would show that the link had been followed.
    QVERIFY(volume.setAttributes("target", 0x3));
    QVERIFY(::symlink("target", volume.at("link").constData()) == 0);

    const fs::Descriptor folder = openFolder(volume.path());
    const auto target = fs::readDosAttributes(folder.get(), "target", fs::DosSource::NtfsXattr);
    const auto link = fs::readDosAttributes(folder.get(), "link", fs::DosSource::NtfsXattr);
    QVERIFY(target.ok());
    QVERIFY(link.ok());
    QCOMPARE(letters(target.value()), QByteArray("hr"));
    QVERIFY2(!link.value().hidden && !link.value().readOnly, "the link's target was read instead");
    // What the header promises its callers: ntfs-3g stores a link made from Linux as a system file.
    QVERIFY(link.value().system);
}

void DosAttributesTest::readsNtfsFifoAndGoneEntry()
{
    NtfsVolume volume;
    if (!volume.mounted())
        QSKIP(volume.unavailable());
    // A FIFO that nobody writes to: a reading that opened it in blocking mode would hang here.
    QVERIFY(::mkfifo(volume.at("fifo").constData(), 0644) == 0);

    const fs::Descriptor folder = openFolder(volume.path());
    const auto fifo = fs::readDosAttributes(folder.get(), "fifo", fs::DosSource::NtfsXattr);
    QVERIFY(fifo.ok());
    QVERIFY(fifo.value().system);
    const auto gone = fs::readDosAttributes(folder.get(), "gone", fs::DosSource::NtfsXattr);
    QVERIFY(!gone.ok());
    // A missing entry is an error with its cause, so a caller can tell it from a file that has no
    // attributes.
    QCOMPARE(gone.status().failure().error, ENOENT);
}

// A reading asks for the attributes of the names it has not seen with the same inode number, the
// files it does not list included.
void DosAttributesTest::readingsKeepAttributesByNameAndInode()
{
    NtfsVolume volume;
    if (!volume.mounted())
        QSKIP(volume.unavailable());
    volume.file("a");
    volume.file("b");
    QVERIFY(volume.setAttributes("b", 0x02)); // hidden
    auto folder = fs::OpenFolder::open(volume.path());
    QVERIFY(folder.ok());
    fs::FolderUpdate update;
    // Handed to each reading in turn, and the place where attributes stay known from one to the
    // next; a fresh one each time would make every count below a full one.
    fs::KnownAttributes known;
    // One reading: the names it listed, and the attributes it asked the system for.
    const auto reading = [&] {
        // The counter runs on over the readings, so the difference is what belongs to this one.
        const quint64 before = fs::dosAttributeReads();
        QByteArrayList read;
        if (folder.value().update(fs::OpenFolder::Look::Whole, false, update, known).ok()) {
            for (qsizetype i = 0; i < update.names.size(); ++i)
                read.append(update.names.at(i).toByteArray());
        } else {
            // An entry no file here has: a failed reading then fails the comparison, where an
            // empty list would match the two readings that expect no names.
            read.append("(the reading failed)");
        }
        return std::pair(read, fs::dosAttributeReads() - before);
    };
    using Reading = std::pair<QByteArrayList, quint64>;
    // Two reads for one listed name: b had to be read to learn that it is hidden. The next reading
    // finds both names with the same inode numbers and reads nothing.
    QCOMPARE(reading(), (Reading{{"a"}, 2}));
    QCOMPARE(reading(), (Reading{{"a"}, 0}));
    // The hidden file takes the name of the listed one: the same name, another inode number.
    QVERIFY(::rename(volume.at("b").constData(), volume.at("a").constData()) == 0);
    // The name a is known, but with the inode number of the file just replaced. One read finds the
    // new file hidden, and the list is empty.
    QCOMPARE(reading(), (Reading{{}, 1}));
    // What was learned of the hidden file is kept although it is not listed, so nothing is read
    // again.
    QCOMPARE(reading(), (Reading{{}, 0}));
}

// Nothing here uses a window, so the main without a GUI application is enough and the suite needs
// no display.
QTEST_GUILESS_MAIN(DosAttributesTest)
#include "tst_dosattributes.moc"
