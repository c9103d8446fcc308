#pragma once

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The program's pictures, built into it from resources/.
namespace runtime {

QIcon applicationIcon();
// The hand pointer of the link labels, with the hot spot its cursor file names.
QCursor handCursor();
QPixmap bulletPicture();
// The folder list's pictures: an open folder for the chain to the opened one, a closed one below.
QIcon folderPicture(bool open);

QByteArray resourceBytes(const char *path);

inline constexpr const char *bulletPath = ":/quendal/bullet.bmp";

} // namespace runtime
