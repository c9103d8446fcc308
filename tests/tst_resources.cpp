#include "pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QtEndian>

// The pictures' files are read as their formats lay them out, not compared with a checksum.
class ResourcesTest : public QObject
{
    Q_OBJECT

private:
    static quint32 u32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
    static quint16 u16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
    static quint8 u8(const QByteArray &b, qsizetype at) { return quint8(b[at]); }

    struct Bitmap
    {
        int width = 0, height = 0, bits = 0;
        QList<QRgb> pixels; // top row first
        QList<bool> transparent;
        QList<int> alpha;
    };

    // One image of an icon or cursor file: header, palette, colour bits bottom-up, AND mask.
    static Bitmap iconImage(const QByteArray &file, quint32 offset, quint32 size)
    {
        const QByteArray b = file.mid(offset, size);
        Bitmap bitmap;
        [&] {
            QCOMPARE(u32(b, 0), 40u);
            bitmap.width = int(u32(b, 4));
            bitmap.height = int(u32(b, 8)) / 2;
            QCOMPARE(bitmap.width, bitmap.height);
            QCOMPARE(u16(b, 12), quint16(1));
            bitmap.bits = u16(b, 14);
            QCOMPARE(u32(b, 16), 0u); // uncompressed
        }();
        const int w = bitmap.width, bits = bitmap.bits;
        const int paletteSize = bits <= 8 ? (1 << bits) : 0;
        const qsizetype colours = 40 + 4 * paletteSize;
        const int stride = ((w * bits + 31) / 32) * 4, maskStride = ((w + 31) / 32) * 4;
        const qsizetype mask = colours + qsizetype(stride) * w;
        bitmap.pixels.resize(w * w);
        bitmap.transparent.resize(w * w);
        bitmap.alpha.resize(w * w);
        for (int y = 0; y < w; ++y) {
            const qsizetype row = colours + qsizetype(stride) * (w - 1 - y);
            const qsizetype maskRow = mask + qsizetype(maskStride) * (w - 1 - y);
            for (int x = 0; x < w; ++x) {
                QRgb rgb = 0;
                int alpha = 255;
                if (bits == 32) {
                    rgb = qRgb(u8(b, row + 4 * x + 2), u8(b, row + 4 * x + 1), u8(b, row + 4 * x));
                    alpha = u8(b, row + 4 * x + 3);
                } else {
                    const int index = bits == 8 ? u8(b, row + x) : (u8(b, row + x / 2) >> (x % 2 ? 0 : 4)) & 0xf;
                    const qsizetype entry = 40 + 4 * index;
                    rgb = qRgb(u8(b, entry + 2), u8(b, entry + 1), u8(b, entry));
                }
                bitmap.pixels[y * w + x] = rgb;
                bitmap.alpha[y * w + x] = alpha;
                bitmap.transparent[y * w + x] = (u8(b, maskRow + x / 8) & (0x80 >> (x % 8))) != 0;
            }
        }
        return bitmap;
    }

private Q_SLOTS:
    void iconHasTwelveOpaqueUncompressedImages()
    {
        const QByteArray ico = runtime::resourceBytes(":/quendal/app.ico");
        QCOMPARE(u16(ico, 0), quint16(0));
        QCOMPARE(u16(ico, 2), quint16(1));
        QCOMPARE(u16(ico, 4), quint16(12));
        QSet<QPair<int, int>> kinds;
        for (int i = 0; i < 12; ++i) {
            const qsizetype entry = 6 + 16 * i;
            const int size = u8(ico, entry), bits = u16(ico, entry + 6);
            QCOMPARE(u8(ico, entry + 1), quint8(size));
            QCOMPARE(u8(ico, entry + 2), quint8(bits == 4 ? 16 : 0));
            kinds.insert({size, bits});
            const Bitmap image = iconImage(ico, u32(ico, entry + 12), u32(ico, entry + 8));
            QCOMPARE(image.width, size);
            QCOMPARE(image.bits, bits);
            QVERIFY(!image.transparent.contains(true));
            QVERIFY(std::all_of(image.alpha.begin(), image.alpha.end(), [](int a) { return a == 255; }));

            // A light-grey square crossed by dark bars: every row inside the outline is one colour.
            int lightRows = 0, darkRows = 0;
            for (int y = 1; y < size - 1; ++y) {
                const QRgb first = image.pixels[y * size + 1];
                for (int x = 1; x < size - 1; ++x)
                    QCOMPARE(image.pixels[y * size + x], first);
                (qGray(first) >= 0xb0 ? lightRows : darkRows) += 1;
                if (qGray(first) >= 0xb0)
                    QCOMPARE(first, qRgb(0xc0, 0xc0, 0xc0));
            }
            QVERIFY(lightRows > darkRows);
            QVERIFY(darkRows >= 4);
        }
        QSet<QPair<int, int>> expected;
        for (int size : {48, 32, 24, 16})
            for (int bits : {4, 8, 32})
                expected.insert({size, bits});
        QCOMPARE(kinds, expected);
    }

    void handCursorIsA16ColourHandWithItsHotSpotAtTheFingertip()
    {
        const QByteArray cur = runtime::resourceBytes(":/quendal/hand.cur");
        QCOMPARE(u16(cur, 2), quint16(2));
        QCOMPARE(u16(cur, 4), quint16(1));
        QCOMPARE(u8(cur, 6), quint8(32));
        QCOMPARE(u8(cur, 7), quint8(32));
        QCOMPARE(u8(cur, 8), quint8(16));
        QCOMPARE(u16(cur, 10), quint16(12));
        QCOMPARE(u16(cur, 12), quint16(1));
        const Bitmap hand = iconImage(cur, u32(cur, 18), u32(cur, 14));
        QCOMPARE(hand.bits, 4);
        QCOMPARE(hand.width, 32);
        QSet<QRgb> colours;
        for (int i = 0; i < hand.pixels.size(); ++i) {
            if (!hand.transparent[i])
                colours.insert(hand.pixels[i]);
        }
        QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(0, 0, 255)}));
        QVERIFY(!hand.transparent[1 * 32 + 12]); // the fingertip
        QVERIFY(hand.transparent[0 * 32 + 12]);  // nothing above it
        QVERIFY(hand.transparent[1 * 32 + 10]);  // the finger stands alone at the top
        // The cuff is blue and lies below the hand.
        int firstBlueRow = -1;
        for (int i = 0; i < hand.pixels.size() && firstBlueRow < 0; ++i) {
            if (!hand.transparent[i] && hand.pixels[i] == qRgb(0, 0, 255))
                firstBlueRow = i / 32;
        }
        QVERIFY(firstBlueRow > 16);

        const QCursor cursor = runtime::handCursor();
        QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    }

    void bulletIsThe822ByteRingBitmap()
    {
        const QByteArray bmp = runtime::resourceBytes(runtime::bulletPath);
        QCOMPARE(bmp.size(), 822);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(u32(bmp, 2), 822u);
        QCOMPARE(u32(bmp, 10), 54u);
        QCOMPARE(u32(bmp, 14), 40u);
        QCOMPARE(u32(bmp, 18), 16u);
        QCOMPARE(u32(bmp, 22), 16u);
        QCOMPARE(u16(bmp, 28), quint16(24));
        QCOMPARE(u32(bmp, 30), 0u);
        const QRgb rings[] = {qRgb(0x00, 0x66, 0x00), qRgb(0x27, 0xA0, 0x14), qRgb(0x44, 0xBB, 0x22),
                              qRgb(0x68, 0xCE, 0x35), qRgb(0x00, 0xFF, 0x00)};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const qsizetype at = 54 + 48 * (15 - y) + 3 * x;
                const QRgb pixel = qRgb(u8(bmp, at + 2), u8(bmp, at + 1), u8(bmp, at));
                const int ring = std::min({x, y, 15 - x, 15 - y, 4});
                QCOMPARE(pixel, rings[ring]);
            }
        }
        QCOMPARE(runtime::bulletPicture().size(), QSize(16, 16));
    }

    void iconLoadsInAllItsSizes()
    {
        const QIcon icon = runtime::applicationIcon();
        QVERIFY(!icon.isNull());
        for (int size : {16, 24, 32, 48})
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    }
};

QTEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
