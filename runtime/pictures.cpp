#include "pictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygon>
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

QIcon folderPicture(bool open)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QColor outline(0x80, 0x80, 0x00), back(0xc0, 0xc0, 0x40), front(0xff, 0xff, 0x80);
    painter.setPen(outline);
    painter.setBrush(back);
    painter.drawPolygon(QPolygon({{1, 3}, {6, 3}, {7, 4}, {14, 4}, {14, 13}, {1, 13}}));
    painter.setBrush(front);
    if (open)
        painter.drawPolygon(QPolygon({{1, 13}, {4, 7}, {15, 7}, {12, 13}}));
    else
        painter.drawRect(1, 6, 13, 7);
    return QIcon(picture);
}

QPixmap bulletPicture() { return QPixmap(QString::fromLatin1(bulletPath)); }

} // namespace runtime
