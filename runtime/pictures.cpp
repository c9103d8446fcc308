#include "runtime/pictures.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>

#include <algorithm>
#include <cmath>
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
    const auto u16 = [&](std::size_t at) { return at + 2 <= size ? qFromLittleEndian<quint16>(data + at) : 0; };
    const auto u32 = [&](std::size_t at) { return at + 4 <= size ? qFromLittleEndian<quint32>(data + at) : 0u; };
    QList<IconImage> images;
    const int count = u16(4);
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * std::size_t(i);
        const std::size_t offset = u32(entry + 12), length = u32(entry + 8);
        if (offset + 40 > size || offset + length > size)
            continue;
        const int width = int(u32(offset + 4)), height = int(u32(offset + 8)) / 2, bits = u16(offset + 14);
        if (width <= 0 || width > 256 || height != width || u32(offset + 16) != 0 ||
            (bits != 4 && bits != 8 && bits != 32))
            continue;
        const std::size_t palette = offset + u32(offset);
        const std::size_t colours = palette + (bits <= 8 ? 4u << bits : 0);
        const std::size_t stride = std::size_t((width * bits + 31) / 32) * 4;
        const std::size_t maskStride = std::size_t((width + 31) / 32) * 4;
        const std::size_t mask = colours + stride * std::size_t(height);
        if (mask + maskStride * std::size_t(height) > size)
            continue;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            const std::size_t row = colours + stride * std::size_t(height - 1 - y);
            const std::size_t maskRow = mask + maskStride * std::size_t(height - 1 - y);
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const bool transparent = data[maskRow + std::size_t(x / 8)] & (0x80 >> (x % 8));
                if (bits == 32) {
                    const uchar *p = data + row + 4 * std::size_t(x);
                    out[x] = qRgba(p[2], p[1], p[0], transparent ? 0 : p[3]);
                    continue;
                }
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
        IconImage &kept = best[image.image.width()];
        if (kept.image.isNull() || image.bits > kept.bits)
            kept = image;
    }
    QIcon icon;
    for (const auto &[size, image] : best)
        icon.addPixmap(QPixmap::fromImage(image.image));
    // Beyond the icon file's 48 pixels, the desktop icons: a title bar at twice the scale asks for
    // 32 or 48 pixels twice over. Each is read only when it is asked for.
    for (int size : {64, 128, 256})
        icon.addFile(QStringLiteral(":/quendal/hicolor/%1x%1/apps/example.moravin.Quendal.png").arg(size),
                     QSize(size, size));
    return icon;
}

QCursor handCursor()
{
    static const char *const name = "quendal-hand-cursor";
    if (auto *cache = qApp->findChild<CursorCache *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return cache->cursor;
    auto *cache = new CursorCache(qApp);
    cache->setObjectName(QLatin1String(name));
    const QList<IconImage> images = readIconFile(resourceBytes(":/quendal/hand.cur"));
    cache->cursor = images.isEmpty()
                        ? QCursor(Qt::PointingHandCursor)
                        : QCursor(QPixmap::fromImage(images.front().image), images.front().hotX, images.front().hotY);
    return cache->cursor;
}

namespace {

// A picture drawn on a square of 16 units at whatever size in pixels it is asked for, so that it is
// as sharp at twice the scale as at once; at a whole scale its lines stay on whole pixels.
class DrawnIcon : public QIconEngine
{
public:
    using Draw = void (*)(QPainter &);
    explicit DrawnIcon(Draw draw) : m_draw(draw) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            const qreal scale = qreal(std::min(size.width(), size.height())) / Units;
            painter.setRenderHint(QPainter::Antialiasing, scale != std::floor(scale));
            painter.scale(scale, scale);
            m_draw(painter);
        }
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return picture;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new DrawnIcon(m_draw); }

private:
    static constexpr int Units = 16;
    Draw m_draw;
};

void drawFolder(QPainter &painter, bool open)
{
    const QColor outline(0x80, 0x80, 0x00), back(0xc0, 0xc0, 0x40), front(0xff, 0xff, 0x80);
    painter.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(back);
    painter.drawPolygon(QPolygon({{1, 3}, {6, 3}, {7, 4}, {14, 4}, {14, 13}, {1, 13}}));
    painter.setBrush(front);
    if (open)
        painter.drawPolygon(QPolygon({{1, 13}, {4, 7}, {15, 7}, {12, 13}}));
    else
        painter.drawRect(1, 6, 13, 7);
}

void drawOpenFolder(QPainter &painter)
{
    drawFolder(painter, true);
}

void drawClosedFolder(QPainter &painter)
{
    drawFolder(painter, false);
}

// A hard disk seen from the front: its case, a darker slot and a green light.
void drawDrive(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(0xc0, 0xc0, 0xc0));
    painter.drawRect(1, 5, 13, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x80, 0x80, 0x80));
    painter.drawRect(3, 8, 6, 1);
    painter.setBrush(QColor(0x00, 0xc0, 0x00));
    painter.drawRect(11, 8, 2, 1);
}

} // namespace

QIcon folderPicture(bool open)
{
    return QIcon(new DrawnIcon(open ? drawOpenFolder : drawClosedFolder));
}

QIcon drivePicture()
{
    return QIcon(new DrawnIcon(drawDrive));
}

QPixmap bulletPicture()
{
    return QPixmap(QString::fromLatin1(bulletPath));
}

} // namespace runtime
