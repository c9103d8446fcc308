#pragma once

// A small NTFS image of a test's own, where the DOS attributes are real.

#include "fuseimage.h"

#include <QTest>

namespace testing {

// Made with mkntfs and mounted with ntfs-3g; its files' attributes are set with setfattr.
class NtfsVolume : public FuseImage
{
public:
    NtfsVolume()
        : FuseImage({QStringLiteral("mkntfs"),
                     {QStringLiteral("-F"), QStringLiteral("-f"), QStringLiteral("-q")},
                     QStringLiteral("ntfs-3g"),
                     {},
                     8 << 20,
                     "needs mkntfs and ntfs-3g (Debian's ntfs-3g) and setfattr (Debian's attr)",
                     {QStringLiteral("setfattr")}}),
          m_setfattr(findTool(QStringLiteral("setfattr")))
    {
    }

    // Files get a few bytes: ntfs-3g takes a file with the system attribute for a special file of
    // Interix's where it has none (a FIFO) or one (a socket, which it then cannot even stat).
    void file(const QByteArray &name) const
    {
        QFile file(QString::fromLocal8Bit(at(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("a file\n"), 7);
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
    QString m_setfattr;
};

} // namespace testing
