#include "pictures.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

namespace runtime {

QByteArray resourceBytes(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIcon applicationIcon() { return QIcon(QStringLiteral(":/quendal/app.ico")); }

QCursor handCursor()
{
    const QByteArray bytes = resourceBytes(":/quendal/hand.cur");
    QImage image;
    if (bytes.size() < 22 || !image.loadFromData(bytes, "CUR"))
        return QCursor(Qt::PointingHandCursor);
    // A cursor file keeps the hot spot where an icon's directory entry keeps planes and bit count.
    const auto *entry = reinterpret_cast<const uchar *>(bytes.constData()) + 6;
    const int hotX = qFromLittleEndian<quint16>(entry + 4);
    const int hotY = qFromLittleEndian<quint16>(entry + 6);
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

QPixmap bulletPicture() { return QPixmap(QString::fromLatin1(bulletPath)); }

} // namespace runtime
