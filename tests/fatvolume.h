#pragma once

// A small FAT image of a test's own, mounted through fusefat: a FAT volume whose driver shows no
// DOS attributes.

#include "folder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace testing {

// Made with mkfs.vfat and mounted with fusefat (FUSE) inside a temporary folder for one test, and
// unmounted when the test ends, however it ends. Where the tools are missing or this machine does
// not let the test mount, it says why instead.
class FatVolume
{
public:
    FatVolume()
    {
        const QStringList places{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"),
                                 QStringLiteral("/bin")};
        const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"), places);
        const QString fusefat = QStandardPaths::findExecutable(QStringLiteral("fusefat"), places);
        if (mkfs.isEmpty() || fusefat.isEmpty()) {
            m_unavailable = "needs mkfs.vfat (Debian's dosfstools) and fusefat";
            return;
        }
        if (!testing::runningAsRoot()) {
            m_unavailable = "mounting a FAT image with fusefat needs root here";
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_unavailable = "FUSE is not available: no usable /dev/fuse";
            return;
        }
        const QString image = m_host.text() + QStringLiteral("/image");
        m_host.folder("mount");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(4 << 20)) {
            m_unavailable = "cannot make the image file";
            return;
        }
        file.close();
        // No volume label: fusefat would list its entry as a file.
        if (!run(mkfs, {image}))
            return;
        if (!run(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, QString::fromLocal8Bit(path())}))
            return;
        struct statfs info
        {
        };
        m_mounted = ::statfs(path().constData(), &info) == 0 && info.f_type == FUSE_SUPER_MAGIC;
        if (!m_mounted)
            m_unavailable = "fusefat reported success but the image is not mounted";
    }
    ~FatVolume()
    {
        // A detached unmount where something still holds the volume: the temporary folder must
        // never be removed while the volume is still mounted under it.
        if (m_mounted && ::umount2(path().constData(), 0) != 0)
            ::umount2(path().constData(), MNT_DETACH);
    }
    FatVolume(const FatVolume &) = delete;
    FatVolume &operator=(const FatVolume &) = delete;

    bool mounted() const { return m_mounted; }
    const char *unavailable() const { return m_unavailable.constData(); }
    QByteArray path() const { return m_host.at("mount"); }
    QByteArray at(const QByteArray &name) const { return path() + '/' + name; }

private:
    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        m_unavailable = QFileInfo(program).fileName().toLocal8Bit() + " failed here: " + process.readAll().trimmed();
        return false;
    }

    testing::Folder m_host;
    QByteArray m_unavailable;
    bool m_mounted = false;
};

} // namespace testing
