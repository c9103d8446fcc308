#pragma once

// A small FAT image of a test's own, mounted through fusefat: a FAT volume whose driver shows no
// DOS attributes.

#include "folder.h"
#include "mounts.h"

#include <QFile>
#include <QProcess>

#include <linux/magic.h>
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
        const QString mkfs = findTool(QStringLiteral("mkfs.vfat"));
        if (mkfs.isEmpty() || findTool(QStringLiteral("fusefat")).isEmpty()) {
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
        QProcess make;
        make.setProcessChannelMode(QProcess::MergedChannels);
        make.start(mkfs, {image});
        if (!make.waitForFinished(30000) || make.exitCode() != 0) {
            m_unavailable = "mkfs.vfat failed here: " + make.readAll().trimmed();
            return;
        }
        m_mount = Mount::byTool(QStringLiteral("fusefat"),
                                {QStringLiteral("-o"), QStringLiteral("rw+"), image, QFile::decodeName(path())});
        if (!m_mount) {
            m_unavailable = m_mount.unavailable();
            return;
        }
        struct statfs info
        {
        };
        if (::statfs(path().constData(), &info) != 0 || info.f_type != FUSE_SUPER_MAGIC) {
            m_mount.unmount();
            m_unavailable = "fusefat reported success but the image is not mounted";
        }
    }
    FatVolume(const FatVolume &) = delete;
    FatVolume &operator=(const FatVolume &) = delete;

    bool mounted() const { return bool(m_mount); }
    const char *unavailable() const { return m_unavailable.constData(); }
    QByteArray path() const { return m_host.at("mount"); }
    QByteArray at(const QByteArray &name) const { return path() + '/' + name; }

private:
    // The host goes after the mount in it.
    testing::Folder m_host;
    Mount m_mount;
    QByteArray m_unavailable;
};

} // namespace testing
