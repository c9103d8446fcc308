#include "runtime/pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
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
    // Each directory entry is 16 bytes after the 6 of the header. A cursor keeps its hot spot in
    // the entry's bytes 4 to 7, which Qt's reader of the format does not give, and which it takes
    // for planes and bits; the bits a pixel are read from the image's own header, 14 bytes into it.
    const auto u16 = [&](qsizetype at) {
        return at >= 0 && at + 2 <= bytes.size() ? int(qFromLittleEndian<quint16>(bytes.constData() + at)) : 0;
    };
    const auto u32 = [&](qsizetype at) {
        return at >= 0 && at + 4 <= bytes.size() ? qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at)) : -1;
    };
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "ico");
    reader.setAutoDetectImageFormat(false); // only Qt's ICO plugin is loaded, no other is asked
    QList<IconImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        const qsizetype entry = 6 + 16 * qsizetype(i);
        const qsizetype header = u32(entry + 12);
        images.append({image.convertToFormat(QImage::Format_ARGB32), header < 0 ? 0 : u16(header + 14), u16(entry + 4),
                       u16(entry + 6)});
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
    // Beyond the icon file's 48 pixels, two of the desktop icons: a title bar at twice the scale
    // asks for 32 or 48 pixels twice over. No more: each is read at once, and the X window system
    // is handed every size.
    for (int size : {64, 96}) {
        QImageReader reader(QStringLiteral(":/quendal/hicolor/%1x%1/apps/example.moravin.Quendal.png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false); // read as PNG, which Qt reads itself: no plugin is asked
        if (const QImage image = reader.read(); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

bool cursorThemeHasHand()
{
    const QString home = QDir::homePath();
    QStringList folders = qEnvironmentVariable("XCURSOR_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (folders.isEmpty())
        folders = {home + QStringLiteral("/.local/share/icons"), home + QStringLiteral("/.icons"),
                   QStringLiteral("/usr/share/icons"), QStringLiteral("/usr/share/pixmaps")};
    for (QString &folder : folders) {
        if (folder.startsWith(QLatin1Char('~')))
            folder.replace(0, 1, home);
    }
    // The names the platforms ask a theme for, for the pointing hand.
    static const char *const names[] = {"pointing_hand", "pointer", "hand2", "hand1", "hand"};
    const QString named = qEnvironmentVariable("XCURSOR_THEME");
    QStringList themes{named.isEmpty() ? QStringLiteral("default") : named};
    for (qsizetype next = 0; next < themes.size() && next < 16; ++next) {
        for (const QString &folder : std::as_const(folders)) {
            const QDir theme(folder + QLatin1Char('/') + themes[next]);
            for (const char *name : names) {
                if (QFileInfo::exists(theme.filePath(QStringLiteral("cursors/") + QLatin1String(name))))
                    return true;
            }
            QFile index(theme.filePath(QStringLiteral("index.theme")));
            if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            while (!index.atEnd()) {
                const QString line = QString::fromUtf8(index.readLine()).trimmed();
                if (!line.startsWith(QLatin1String("Inherits")) || !line.contains(QLatin1Char('=')))
                    continue;
                for (const QString &inherited : line.section(QLatin1Char('='), 1).split(QLatin1Char(','))) {
                    if (!inherited.trimmed().isEmpty() && !themes.contains(inherited.trimmed()))
                        themes.append(inherited.trimmed());
                }
            }
        }
    }
    return false;
}

QCursor handCursor()
{
    static const char *const name = "quendal-hand-cursor";
    if (auto *cache = qApp->findChild<CursorCache *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return cache->cursor;
    auto *cache = new CursorCache(qApp);
    cache->setObjectName(QLatin1String(name));
    // The desktop's own hand where the window system takes pointers from a cursor theme that has
    // one; elsewhere the program's.
    const QString platform = QGuiApplication::platformName();
    if ((platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) && cursorThemeHasHand()) {
        cache->cursor = QCursor(Qt::PointingHandCursor);
        return cache->cursor;
    }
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
