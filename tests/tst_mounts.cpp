#include "folder.h"
#include "fs/drives.h"
#include "fs/folderwatch.h"
#include "fs/mounts.h"
#include "mounts.h"
#include "ntfsvolume.h"

#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using testing::Folder;

// The mount table as libmount reads it: the kernel's escapes of the names undone, so that a mount
// point or a source with a space, a tab, a newline or a backslash in its name is that very name.
class MountsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapesInTheTableAreUndone_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("mountPoint");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("a space") << QByteArray("36 22 8:17 / /media/usb\\040stick rw,relatime shared:1 - vfat "
                                               "/dev/disk/by-label/My\\040Stick rw")
                                 << QByteArray("/media/usb stick") << QByteArray("vfat")
                                 << QByteArray("/dev/disk/by-label/My Stick");
        QTest::newRow("a tab") << QByteArray("36 22 8:17 / /mnt/a\\011b rw - fuse.ntfs-3g /srv/disk\\011one.img "
                                             "rw,user_id=0")
                               << QByteArray("/mnt/a\tb") << QByteArray("fuse.ntfs-3g")
                               << QByteArray("/srv/disk\tone.img");
        QTest::newRow("a newline") << QByteArray(
                                          "36 22 8:17 / /mnt/line\\012break rw - fuse.bindfs /srv/new\\012line rw")
                                   << QByteArray("/mnt/line\nbreak") << QByteArray("fuse.bindfs")
                                   << QByteArray("/srv/new\nline");
        QTest::newRow("a backslash") << QByteArray("36 22 8:17 / /mnt/back\\134slash rw - cifs //server/share\\134x rw")
                                     << QByteArray("/mnt/back\\slash") << QByteArray("cifs")
                                     << QByteArray("//server/share\\x");
        QTest::newRow("all four, twice") << QByteArray(
                                                "36 22 8:17 / /mnt/\\040\\011\\012\\134\\040\\011\\012\\134 rw - "
                                                "ext4 /dev/\\040\\011\\012\\134 rw")
                                         << QByteArray("/mnt/ \t\n\\ \t\n\\") << QByteArray("ext4")
                                         << QByteArray("/dev/ \t\n\\");
    }

    void escapesInTheTableAreUndone()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, mountPoint);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, source);
        const std::vector<fs::mounts::Mount> table =
            fs::mounts::parse("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n" + line + '\n');
        QCOMPARE(table.size(), std::size_t(2));
        QCOMPARE(table[0].mountPoint, QByteArray("/"));
        const fs::mounts::Mount &mount = table[1];
        QCOMPARE(mount.id, 36);
        QCOMPARE(mount.device, ::makedev(8, 17));
        QCOMPARE(mount.mountPoint, mountPoint);
        QCOMPARE(mount.type, type);
        QCOMPARE(mount.source, source);
    }

    // A drive whose mount point has such a name is offered as itself.
    void drivesKeepTheirNamesBytes()
    {
        const auto drives =
            fs::drives::parseMountInfo("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                       "36 22 8:17 / /media/a\\011b\\012c\\134d rw - vfat /dev/sdb1 rw\n",
                                       [](const QByteArray &) { return true; });
        QCOMPARE(drives.size(), std::size_t(2));
        QCOMPARE(drives[1].mountPoint, QByteArray("/media/a\tb\nc\\d"));
    }

    // A real mount on a folder whose name has each of them: the table names it by its bytes, with
    // the device the folder is on.
    void aRealMountIsFoundByItsBytes()
    {
        Folder host;
        const QByteArray name("with space\ttab\nnewline\\backslash");
        host.folder(name);
        const testing::Mount mounted = testing::Mount::tmpfs(host.at(name));
        if (!mounted)
            QSKIP(mounted.unavailable());
        struct stat st
        {
        };
        QCOMPARE(::stat(mounted.path().constData(), &st), 0);
        int found = 0;
        for (const fs::mounts::Mount &mount : fs::mounts::current()) {
            if (mount.mountPoint != mounted.path())
                continue;
            ++found;
            QCOMPARE(mount.type, QByteArray("tmpfs"));
            QCOMPARE(mount.device, st.st_dev);
        }
        QCOMPARE(found, 1);
    }

    // ntfs-3g of a disk image whose name has a space, mounted on a folder whose name has one: its
    // source is the image file, which only the driver writes, so what the kernel reports of its
    // folders is every change.
    void anImageWithASpaceInItsNameIsTrusted()
    {
        const testing::NtfsVolume volume("disk image.ntfs", "mount point");
        if (!volume.mounted())
            QSKIP(volume.unavailable());
        const int folder = ::open(volume.path().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        const bool reported = fs::changesAreReported(folder);
        ::close(folder);
        QVERIFY(reported);
    }
};

QTEST_MAIN(MountsTest)
#include "tst_mounts.moc"
