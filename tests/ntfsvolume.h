#pragma once

// A small NTFS image of a test's own, where the DOS attributes are real.

#include "folder.h"
#include "mounts.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace testing {

// A small NTFS image of its own, made with mkntfs and mounted with ntfs-3g (FUSE) inside a
// temporary folder for one test, and unmounted when the test ends, however it ends. Where the
// tools are missing or this machine does not let the test mount, it says why instead.
class NtfsVolume
{
public:
    NtfsVolume()
    {
        const QString mkntfs = findTool(QStringLiteral("mkntfs"));
        const QString ntfs3g = findTool(QStringLiteral("ntfs-3g"));
        m_setfattr = findTool(QStringLiteral("setfattr"));
        if (mkntfs.isEmpty() || ntfs3g.isEmpty() || m_setfattr.isEmpty()) {
            m_unavailable = "needs mkntfs and ntfs-3g (Debian's ntfs-3g) and setfattr (Debian's attr)";
            return;
        }
        if (!testing::runningAsRoot()) {
            m_unavailable = "mounting an NTFS image with ntfs-3g needs root here";
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_unavailable = "FUSE is not available: no usable /dev/fuse";
            return;
        }
        const QString image = m_host.text() + QStringLiteral("/image");
        m_host.folder("mount");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(8 << 20)) {
            m_unavailable = "cannot make the image file";
            return;
        }
        file.close();
        if (!run(mkntfs, {QStringLiteral("-F"), QStringLiteral("-f"), QStringLiteral("-q"), image}))
            return;
        m_mount = Mount::byTool(QStringLiteral("ntfs-3g"), {image, QFile::decodeName(path())});
        if (!m_mount) {
            m_unavailable = m_mount.unavailable();
            return;
        }
        struct statfs info
        {
        };
        if (::statfs(path().constData(), &info) != 0 || info.f_type != FUSE_SUPER_MAGIC) {
            m_mount.unmount();
            m_unavailable = "ntfs-3g reported success but the image is not mounted";
        }
    }
    NtfsVolume(const NtfsVolume &) = delete;
    NtfsVolume &operator=(const NtfsVolume &) = delete;

    bool mounted() const { return bool(m_mount); }
    const char *unavailable() const { return m_unavailable.constData(); }
    QByteArray path() const { return m_host.at("mount"); }
    QByteArray at(const QByteArray &name) const { return path() + '/' + name; }

    // Files get one byte: ntfs-3g takes an empty file with the system attribute for a FIFO.
    void file(const QByteArray &name) const
    {
        QFile file(QString::fromLocal8Bit(at(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("x"), 1);
    }
    // Sets the attribute word the way a user would, as ntfs-3g documents it.
    bool setAttributes(const QByteArray &name, quint32 word) const
    {
        return QProcess::execute(m_setfattr, {QStringLiteral("-h"), QStringLiteral("-n"),
                                              QStringLiteral("system.ntfs_attrib_be"), QStringLiteral("-v"),
                                              QString::asprintf("0x%08x", word), QString::fromLocal8Bit(at(name))}) ==
               0;
    }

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
    Mount m_mount; // unmounted before the folder that holds it goes
    QString m_setfattr;
    QByteArray m_unavailable;
};

} // namespace testing
