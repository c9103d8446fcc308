/*
 * Reads the built-in icon, cursor and bullet back through the runtime functions and holds them
 * against the artwork functions and tables, so a resource that no longer matches its drawing
 * fails. The icon and cursor files go through readIconFile, and showsPicture then compares each
 * decoded image pixel by pixel. Other tests ask the runtime for finished icons, pixmaps and
 * cursors and check sizes, scale and colours. The cursor theme test builds a small theme tree of
 * its own and points the environment at it for one call.
 */
#include "resources/generator/artwork.h"
#include "runtime/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The built-in pictures, read back as the program reads them and compared pixel by pixel with the
// pictures the generator draws them from.
class ResourcesTest : public QObject
{
    Q_OBJECT

private:
    // The OR sets the alpha byte to 255, the form in which QImage::pixel gives a fully opaque
    // pixel. The index is not checked here, so callers must pass one that lies within the table.
    static QRgb opaque(int index) { return 0xff000000 | artwork::standardColours[std::size_t(index)]; }

    // Every pixel of `image` is the drawn picture's, where `transparent` marks the pixels that show
    // nothing.
    static bool showsPicture(const QImage &image, const artwork::Picture &picture,
                             const std::vector<std::vector<bool>> &transparent)
    {
        // The picture is taken as square, with its row count as its side. An image of any other
        // size is turned down before a pixel is read, which keeps the indexing below in range.
        const int size = int(picture.size());
        if (image.size() != QSize(size, size))
            return false;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // A transparent pixel is judged by its alpha alone, so whatever colour lies under
                // it does not matter. Any other pixel must match in colour and be fully opaque.
                if (transparent[y][x] ? qAlpha(pixel) != 0 : pixel != opaque(picture[y][x]))
                    return false;
            }
        }
        return true;
    }

private Q_SLOTS:
    void iconHoldsTheDrawnPictureInTwelveOpaqueImages()
    {
        const QList<runtime::IconImage> images = runtime::readIconFile(runtime::resourceBytes(":/quendal/app.ico"));
        QCOMPARE(images.size(), 12); // the reader takes uncompressed images only
        // The set complements the count of 12: were one size and depth stored twice in place of
        // another, the count would still be 12 but the set would hold only 11 pairs.
        QSet<QPair<int, int>> kinds;
        for (const runtime::IconImage &image : images) {
            const int size = image.image.width();
            kinds.insert({size, image.bits});
            // Despite the name, the elements are all false, because showsPicture wants true where
            // a pixel is transparent.
            const std::vector<std::vector<bool>> opaqueEverywhere(size, std::vector<bool>(size));
            QVERIFY2(showsPicture(image.image, artwork::iconPicture(size), opaqueEverywhere),
                     qPrintable(QStringLiteral("%1 x %1, %2 bits").arg(size).arg(image.bits)));
        }
        QSet<QPair<int, int>> expected;
        for (int size : {48, 32, 24, 16})
            for (int bits : {4, 8, 32})
                expected.insert({size, bits});
        QCOMPARE(kinds, expected);
    }

    void iconLoadsInAllItsSizes()
    {
        const QIcon icon = runtime::applicationIcon();
        QVERIFY(!icon.isNull());
        for (int size : {16, 24, 32, 48})
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    }

    // At twice the scale the window icon comes from a picture of at least as many pixels, never
    // from the small one scaled up.
    void iconIsSharpAtTwiceTheScale_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("24") << 24;
        QTest::newRow("32") << 32;
        QTest::newRow("48") << 48;
    }

    void iconIsSharpAtTwiceTheScale()
    {
        QFETCH(int, size);
        // A logical size of 16 at ratio 2.0 asks for 32 x 32 pixels. For 48 that makes 96, more
        // than the largest image in the icon file, so that picture has to come from somewhere
        // else.
        const QPixmap picture = runtime::applicationIcon().pixmap(QSize(size, size), 2.0);
        QCOMPARE(picture.size(), QSize(2 * size, 2 * size));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
    }

    // The browse window's pictures are drawn at the scale they are shown at: at twice the scale
    // they have twice the pixels, are not the small picture doubled pixel by pixel, and are as
    // sharp, with no colour that the small one does not have.
    void browsePicturesAreDrawnAtTwiceTheScale_data()
    {
        QTest::addColumn<QIcon>("icon");
        QTest::newRow("open folder") << runtime::folderPicture(true);
        QTest::newRow("closed folder") << runtime::folderPicture(false);
        QTest::newRow("drive") << runtime::drivePicture();
    }

    void browsePicturesAreDrawnAtTwiceTheScale()
    {
        QFETCH(QIcon, icon);
        // Both images are brought to the same format, so that comparing them and their pixel
        // values does not depend on how the pixmaps store them.
        const QImage once = icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QPixmap twice = icon.pixmap(QSize(16, 16), 2.0);
        QCOMPARE(once.size(), QSize(16, 16));
        QCOMPARE(twice.size(), QSize(32, 32));
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        const QImage drawn = twice.toImage().convertToFormat(QImage::Format_ARGB32);
        // The fast transformation does not blend: it turns each pixel into a 2 x 2 block, which is
        // exactly the doubled picture that must not be found.
        QVERIFY(drawn != once.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // Smooth scaling would bring in blended colours along the edges, and one pixel outside
        // this set is enough to fail.
        QSet<QRgb> colours;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                colours.insert(once.pixel(x, y));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QVERIFY2(colours.contains(drawn.pixel(x, y)), qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
    }

    // The desktop's hand is taken where its cursor theme, or a theme that it inherits, has one.
    void cursorThemesAreSearchedForAHand_data()
    {
        QTest::addColumn<QString>("theme");  // XCURSOR_THEME, or none
        QTest::addColumn<QString>("cursor"); // the file the inherited theme has
        QTest::addColumn<bool>("found");
        QTest::newRow("the default theme's parent has hand2") << QString() << "hand2" << true;
        QTest::newRow("it has pointing_hand") << QString() << "pointing_hand" << true;
        QTest::newRow("it has only an arrow") << QString() << "left_ptr" << false;
        QTest::newRow("a theme named without a hand") << "plain"
                                                      << "hand2" << false;
    }

    void cursorThemesAreSearchedForAHand()
    {
        QFETCH(QString, theme);
        QFETCH(QString, cursor);
        QFETCH(bool, found);
        QTemporaryDir icons;
        QVERIFY(icons.isValid());
        const QDir root(icons.path());
        // The default theme gets no cursors folder, so a hand can be found only by following
        // Inherits to the parent. The plain theme has an empty cursors folder and no index, so the
        // parent's hand2 must not count for it.
        for (const char *folder : {"default", "parent/cursors", "plain/cursors"})
            QVERIFY(root.mkpath(QLatin1String(folder)));
        QFile index(root.filePath(QStringLiteral("default/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nInherits=parent\n");
        index.close();
        QFile file(root.filePath(QStringLiteral("parent/cursors/") + cursor));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A null value unsets the variable and an empty one sets it to nothing. qgetenv gives null
        // for a variable that is not set, so restoring brings back that state too.
        const auto setTo = [](const char *name, const QByteArray &value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        const QByteArray path = qgetenv("XCURSOR_PATH"), named = qgetenv("XCURSOR_THEME");
        setTo("XCURSOR_PATH", QFile::encodeName(icons.path()));
        setTo("XCURSOR_THEME", theme.isEmpty() ? QByteArray() : theme.toUtf8());
        // The result is kept and compared only after both variables are restored: a failing
        // QCOMPARE returns at once and would leave the changed environment to the tests that
        // follow.
        const bool has = runtime::cursorThemeHasHand();
        setTo("XCURSOR_PATH", path);
        setTo("XCURSOR_THEME", named);
        QCOMPARE(has, found);
    }

    void handCursorIsTheDrawnHandWithItsHotSpotAtTheFingertip()
    {
        const QList<runtime::IconImage> images = runtime::readIconFile(runtime::resourceBytes(":/quendal/hand.cur"));
        QCOMPARE(images.size(), 1);
        const runtime::IconImage &hand = images.front();
        QCOMPARE(hand.bits, 4);
        QCOMPARE(QPoint(hand.hotX, hand.hotY), QPoint(12, 1));
        QCOMPARE(QPoint(hand.hotX, hand.hotY), QPoint(artwork::HotX, artwork::HotY));

        artwork::Picture picture(32, std::vector<int>(32));
        std::vector<std::vector<bool>> transparent(32, std::vector<bool>(32));
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const int index = artwork::handIndex(artwork::handRows[std::size_t(y)][x]);
                transparent[y][x] = index < 0;
                // A negative index marks a transparent pixel. It is stored as 0 to keep the
                // picture's indices valid, and showsPicture does not look it up because the mask
                // is true there.
                picture[y][x] = std::max(index, 0);
            }
        }
        QVERIFY(showsPicture(hand.image, picture, transparent));

        const QCursor cursor = runtime::handCursor();
        QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    }

    void bulletIsTheDrawnRingBitmap()
    {
        // The size is 54 bytes of bitmap headers and 16 x 16 x 3 = 768 bytes of pixels. A row of
        // 48 bytes is already a multiple of four, so it needs no padding.
        QCOMPARE(runtime::resourceBytes(runtime::bulletPath).size(), 822); // 16 x 16, 24 bits, uncompressed
        const QImage bullet = runtime::bulletPicture().toImage();
        QCOMPARE(bullet.size(), QSize(artwork::BulletSize, artwork::BulletSize));
        for (int y = 0; y < artwork::BulletSize; ++y) {
            for (int x = 0; x < artwork::BulletSize; ++x)
                QCOMPARE(bullet.pixel(x, y), 0xff000000 | artwork::bulletColour(x, y));
        }
    }
};

QTEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
