// Writes the program's pictures into a folder: the application icon (app.ico), the link labels'
// hand cursor (hand.cur), the help windows' bullet (bullet.bmp) and the desktop icons in the
// hicolor theme's layout (hicolor/SIZE/apps/, PNG at the theme's thirteen sizes and one SVG). The
// files are committed; run this again only to change them:
//     makeresources resources/
#include "resources/generator/artwork.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace artwork;

class Writer
{
public:
    void u8(int v) { bytes.append(char(v & 0xff)); }
    void u16(int v)
    {
        u8(v);
        u8(v >> 8);
    }
    void u32(quint32 v)
    {
        u16(int(v & 0xffff));
        u16(int(v >> 16));
    }
    QByteArray bytes;
};

int stride(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// A desktop icon keeps a transparent margin of a sixteenth of its size, as icon themes do, so that
// it does not look larger than its neighbours.
int desktopMargin(int size)
{
    return size / 16;
}

QImage desktopIcon(int size)
{
    const int margin = desktopMargin(size), inner = size - 2 * margin;
    const Picture picture = iconPicture(inner);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < inner; ++y) {
        for (int x = 0; x < inner; ++x)
            image.setPixel(margin + x, margin + y, 0xff000000 | standardColours[std::size_t(picture[y][x])]);
    }
    return image;
}

QString hexColour(int index)
{
    return QStringLiteral("#%1").arg(standardColours[std::size_t(index)], 6, 16, QLatin1Char('0'));
}

// The same picture as shapes, on the grid of the largest bitmap (48 units) with the same margin.
QByteArray scalableIcon()
{
    constexpr int size = 48;
    const int margin = desktopMargin(size), inner = size - 2 * margin;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n")
                      .arg(size);
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" fill=\"%3\"/>\n")
               .arg(margin)
               .arg(inner)
               .arg(hexColour(LightGrey));
    for (int k = 0; k < IconBars; ++k) {
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(margin + 1)
                   .arg(margin + iconBarTop(inner, k))
                   .arg(inner - 2)
                   .arg(iconBarHeight(inner))
                   .arg(hexColour(iconBarColour(k)));
    }
    // The outline is drawn last and inside the square, as the bitmaps' outermost pixels.
    svg += QStringLiteral("  <rect x=\"%1.5\" y=\"%1.5\" width=\"%2\" height=\"%2\" fill=\"none\" "
                          "stroke=\"%3\" stroke-width=\"1\"/>\n")
               .arg(margin)
               .arg(inner - 1)
               .arg(hexColour(Black));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

// One image of an icon or cursor file: its bitmap header, palette, colour bits and mask.
QByteArray iconImage(const Picture &picture, int bitsPerPixel, const std::vector<std::vector<bool>> &transparent)
{
    const int size = int(picture.size());
    const int colourStride = stride(size, bitsPerPixel), maskStride = stride(size, 1);
    Writer w;
    w.u32(40);
    w.u32(quint32(size));
    w.u32(quint32(size * 2));
    w.u16(1);
    w.u16(bitsPerPixel);
    w.u32(0);
    w.u32(quint32((colourStride + maskStride) * size));
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    if (bitsPerPixel <= 8) {
        for (int i = 0; i < (1 << bitsPerPixel); ++i) {
            const quint32 rgb = i < 16 ? standardColours[std::size_t(i)] : 0;
            w.u8(int(rgb & 0xff));
            w.u8(int((rgb >> 8) & 0xff));
            w.u8(int((rgb >> 16) & 0xff));
            w.u8(0);
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourStride, '\0');
        for (int x = 0; x < size; ++x) {
            const int index = transparent[y][x] ? Black : picture[y][x];
            if (bitsPerPixel == 4) {
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
            } else if (bitsPerPixel == 8) {
                row[x] = char(index);
            } else {
                const quint32 rgb = standardColours[std::size_t(index)];
                row[x * 4] = char(rgb & 0xff);
                row[x * 4 + 1] = char((rgb >> 8) & 0xff);
                row[x * 4 + 2] = char((rgb >> 16) & 0xff);
                row[x * 4 + 3] = char(transparent[y][x] ? 0 : 0xff);
            }
        }
        w.bytes.append(row);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (transparent[y][x])
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        w.bytes.append(row);
    }
    return w.bytes;
}

struct Frame
{
    Picture picture;
    int bitsPerPixel;
    std::vector<std::vector<bool>> transparent;
};

// An icon (type 1) or cursor (type 2) file. For a cursor the two fields that an icon uses for
// planes and bit count hold the hot spot.
QByteArray iconFile(int type, const std::vector<Frame> &frames, int hotX = 0, int hotY = 0)
{
    Writer w;
    w.u16(0);
    w.u16(type);
    w.u16(int(frames.size()));
    std::vector<QByteArray> images;
    quint32 offset = quint32(6 + 16 * frames.size());
    for (const Frame &frame : frames)
        images.push_back(iconImage(frame.picture, frame.bitsPerPixel, frame.transparent));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int size = int(frames[i].picture.size());
        w.u8(size);
        w.u8(size);
        w.u8(frames[i].bitsPerPixel == 4 ? 16 : 0);
        w.u8(0);
        w.u16(type == 2 ? hotX : 1);
        w.u16(type == 2 ? hotY : frames[i].bitsPerPixel);
        w.u32(quint32(images[i].size()));
        w.u32(offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        w.bytes.append(image);
    return w.bytes;
}

// The bullet, 24 bits a pixel.
QByteArray bulletFile()
{
    Writer w;
    w.u8('B');
    w.u8('M');
    w.u32(822);
    w.u16(0);
    w.u16(0);
    w.u32(54);
    w.u32(40);
    w.u32(16);
    w.u32(16);
    w.u16(1);
    w.u16(24);
    w.u32(0);
    w.u32(768);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    for (int y = BulletSize - 1; y >= 0; --y) {
        for (int x = 0; x < BulletSize; ++x) {
            const quint32 rgb = bulletColour(x, y);
            w.u8(int(rgb & 0xff));
            w.u8(int((rgb >> 8) & 0xff));
            w.u8(int((rgb >> 16) & 0xff));
        }
    }
    return w.bytes;
}

bool save(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!folder.mkpath(QFileInfo(name).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "makeresources: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The desktop icons' name is the program's application id, as icon themes look them up; one a
// size of the hicolor theme's folders for programs.
bool saveDesktopIcons(const QDir &folder)
{
    const QString name = QStringLiteral("example.moravin.Quendal");
    for (int size : {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512}) {
        const QString path = QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(name);
        if (!save(folder, path, pngBytes(desktopIcon(size))))
            return false;
    }
    return save(folder, QStringLiteral("hicolor/scalable/apps/%1.svg").arg(name), scalableIcon());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeresources FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    std::vector<Frame> iconFrames;
    for (int bits : {4, 8, 32}) {
        for (int size : {48, 32, 24, 16})
            iconFrames.push_back(
                {iconPicture(size), bits, std::vector<std::vector<bool>>(size, std::vector<bool>(size))});
    }

    Picture hand(32, std::vector<int>(32, Black));
    std::vector<std::vector<bool>> handMask(32, std::vector<bool>(32));
    for (int y = 0; y < 32; ++y) {
        if (std::strlen(handRows[std::size_t(y)]) != 32) {
            std::fprintf(stderr, "makeresources: hand row %d is not 32 pixels\n", y);
            return 1;
        }
        for (int x = 0; x < 32; ++x) {
            const int index = handIndex(handRows[std::size_t(y)][x]);
            handMask[y][x] = index < 0;
            hand[y][x] = index < 0 ? Black : index;
        }
    }

    const bool ok = save(folder, QStringLiteral("app.ico"), iconFile(1, iconFrames)) &&
                    save(folder, QStringLiteral("hand.cur"), iconFile(2, {Frame{hand, 4, handMask}}, HotX, HotY)) &&
                    save(folder, QStringLiteral("bullet.bmp"), bulletFile()) && saveDesktopIcons(folder);
    return ok ? 0 : 1;
}
