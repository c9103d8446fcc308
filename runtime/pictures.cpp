/*
 * Decodes the icon and cursor resources, and paints or loads the other pictures. Resource bytes go
 * through readIconFile into a list of images, from which applicationIcon keeps one per width and
 * handCursor takes the first. A resource that cannot be opened becomes empty bytes and then an
 * empty list, so the icon stays empty and the cursor falls back to Qt's own hand. The cursor is
 * built once and kept on the application object, which must exist by then.
 */
#include "runtime/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QtEndian>

#include <map>

namespace runtime {

QByteArray resourceBytes(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<IconImage> readIconFile(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const auto size = std::size_t(bytes.size());
    // Reads past the end give 0, so empty bytes mean a count of 0 and an empty list.
    const auto u16 = [&](std::size_t at) { return at + 2 <= size ? qFromLittleEndian<quint16>(data + at) : 0; };
    const auto u32 = [&](std::size_t at) { return at + 4 <= size ? qFromLittleEndian<quint32>(data + at) : 0u; };
    QList<IconImage> images;
    const int count = u16(4);
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * std::size_t(i);
        const std::size_t offset = u32(entry + 12), length = u32(entry + 8);
        if (offset + 40 > size || offset + length > size)
            continue;
        // The stored height counts the colour rows and the mask rows together: 64 for a 32 by 32
        // image.
        const int width = int(u32(offset + 4)), height = int(u32(offset + 8)) / 2, bits = u16(offset + 14);
        if (width <= 0 || width > 256 || height != width || u32(offset + 16) != 0 ||
            (bits != 4 && bits != 8 && bits != 32))
            continue;
        const std::size_t palette = offset + u32(offset);
        const std::size_t colours = palette + (bits <= 8 ? 4u << bits : 0);
        // Rows are padded to whole 4-byte units: 20 pixels at 4 bits are 80 bits, which take 12
        // bytes.
        const std::size_t stride = std::size_t((width * bits + 31) / 32) * 4;
        const std::size_t maskStride = std::size_t((width + 31) / 32) * 4;
        const std::size_t mask = colours + stride * std::size_t(height);
        // The mask comes last, so its end being in bounds covers the palette and colour rows too;
        // the loops below index without checks.
        if (mask + maskStride * std::size_t(height) > size)
            continue;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            const std::size_t row = colours + stride * std::size_t(height - 1 - y);
            const std::size_t maskRow = mask + maskStride * std::size_t(height - 1 - y);
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel is the top bit: x = 10 tests 0x20 of byte 1.
                const bool transparent = data[maskRow + std::size_t(x / 8)] & (0x80 >> (x % 8));
                if (bits == 32) {
                    const uchar *p = data + row + 4 * std::size_t(x);
                    out[x] = qRgba(p[2], p[1], p[0], transparent ? 0 : p[3]);
                    continue;
                }
                // At 4 bits two pixels share a byte, the left one in the high half: x = 5 is the
                // low half of byte 2.
                const int index =
                    bits == 8 ? data[row + std::size_t(x)] : (data[row + std::size_t(x / 2)] >> (x % 2 ? 0 : 4)) & 0xf;
                const uchar *p = data + palette + 4 * std::size_t(index);
                out[x] = transparent ? qRgba(0, 0, 0, 0) : qRgb(p[2], p[1], p[0]);
            }
        }
        images.append({image, bits, u16(entry + 4), u16(entry + 6)});
    }
    return images;
}

namespace {

// Kept for the life of the application, which owns the pictures' platform resources.
class CursorCache : public QObject
{
public:
    using QObject::QObject;
    QCursor cursor;
};

} // namespace

QIcon applicationIcon()
{
    // One picture a size: the one with the most colours.
    std::map<int, IconImage> best;
    for (const IconImage &image : readIconFile(resourceBytes(":/quendal/app.ico"))) {
        // A new width starts as a null image, which the first one found replaces; at equal depth
        // the earlier image stays.
        IconImage &kept = best[image.image.width()];
        if (kept.image.isNull() || image.bits > kept.bits)
            kept = image;
    }
    QIcon icon;
    for (const auto &[size, image] : best)
        icon.addPixmap(QPixmap::fromImage(image.image));
    return icon;
}

QCursor handCursor()
{
    static const char *const name = "quendal-hand-cursor";
    if (auto *cache = qApp->findChild<CursorCache *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return cache->cursor;
    auto *cache = new CursorCache(qApp);
    // The lookup above finds the cache by this name; without it each call would add another.
    cache->setObjectName(QLatin1String(name));
    const QList<IconImage> images = readIconFile(resourceBytes(":/quendal/hand.cur"));
    cache->cursor = images.isEmpty()
                        ? QCursor(Qt::PointingHandCursor)
                        : QCursor(QPixmap::fromImage(images.front().image), images.front().hotX, images.front().hotY);
    return cache->cursor;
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
    // The pen makes a rectangle one pixel wider and taller than its size, so the closed front ends
    // at 14, 13 like the back.
    if (open)
        painter.drawPolygon(QPolygon({{1, 13}, {4, 7}, {15, 7}, {12, 13}}));
    else
        painter.drawRect(1, 6, 13, 7);
    return QIcon(picture);
}

QPixmap bulletPicture()
{
    return QPixmap(QString::fromLatin1(bulletPath));
}

} // namespace runtime
