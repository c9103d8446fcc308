#pragma once

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

// The program's pictures, built into it from resources/.
namespace runtime {

QIcon applicationIcon();
// The hand pointer of the link labels, with the hot spot its cursor file names.
QCursor handCursor();
QPixmap bulletPicture();
// The folder list's pictures: an open folder for the chain to the opened one, a closed one below;
// and the drive list's. Each is drawn at the size and scale it is shown at.
QIcon folderPicture(bool open);
QIcon drivePicture();

QByteArray resourceBytes(const char *path);

// One image of an icon or cursor file (a bitmap header, a palette up to 8 bits a pixel, the colour
// rows bottom-up and the transparency mask), read here rather than by Qt's image plugin so that
// start-up loads no plugin for the two pictures the main window shows at once. A cursor file keeps
// the hot spot where an icon's directory entry keeps planes and bit count.
struct IconImage
{
    QImage image;
    int bits = 0;
    int hotX = 0, hotY = 0;
};
// The images of an icon or cursor file that are uncompressed, square and of 4, 8 or 32 bits a
// pixel; others are left out.
QList<IconImage> readIconFile(const QByteArray &bytes);

inline constexpr const char *bulletPath = ":/quendal/bullet.bmp";

} // namespace runtime
