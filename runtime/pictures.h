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
// The hand pointer of the link labels: the desktop's, where the window system takes pointers from a
// cursor theme that has a hand, else the program's own, with the hot spot its cursor file names.
QCursor handCursor();
// Whether the desktop's cursor theme has a hand, looked for as the cursor library looks: the theme
// XCURSOR_THEME names (else "default") and those it inherits, in the folders of XCURSOR_PATH (else
// ~/.local/share/icons, ~/.icons, /usr/share/icons and /usr/share/pixmaps).
bool cursorThemeHasHand();
QPixmap bulletPicture();
// The folder list's pictures: an open folder for the chain to the opened one, a closed one below;
// and the drive list's. Each is drawn at the size and scale it is shown at.
QIcon folderPicture(bool open);
QIcon drivePicture();

QByteArray resourceBytes(const char *path);

// One image of an icon or cursor file, as Qt's reader of the format gives it, with how many bits
// a pixel the file keeps it in and, for a cursor, the hot spot that the reader does not give.
struct IconImage
{
    QImage image;
    int bits = 0;
    int hotX = 0, hotY = 0;
};
// The images of an icon or cursor file, in the file's order; none where it cannot be read.
QList<IconImage> readIconFile(const QByteArray &bytes);

inline constexpr const char *bulletPath = ":/quendal/bullet.bmp";

} // namespace runtime
