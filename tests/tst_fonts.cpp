#include "captions.h"
#include "fixture.h"
#include "runtime/form.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

using testing::Folder;

// The windows where the Liberation fonts are missing: this process's fontconfig rejects them, so
// the fonts fall to the next stand-ins, which must still be of the right kind and fit every caption.
class FontsTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    // Order does not matter in these two lists, since the tests only ask whether they contain the
    // family in use.
    static QStringList sansStandIns() { return {"Arimo", "DejaVu Sans Condensed", "DejaVu Sans", "Noto Sans"}; }
    static QStringList monoStandIns() { return {"Cousine", "DejaVu Sans Mono", "Noto Sans Mono"}; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!QFontDatabase::hasFamily("Liberation Sans") && !QFontDatabase::hasFamily("Liberation Mono"),
                 "the private fontconfig file did not take effect");
    }

    void init() { windows.start(); }

    void cleanup()
    {
        // The windows are finished first, so the count that follows shows whether a test left one
        // on screen.
        windows.finish();
        QCOMPARE(testing::visibleWindows(), 0);
    }

    void fontsFallToAStandInOfTheirKind_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<QStringList>("standIns");
        QTest::newRow("default font") << "MS Sans Serif" << 8.25 << sansStandIns();
        QTest::newRow("browse banner") << "Courier New" << 15.75 << monoStandIns();
    }

    void fontsFallToAStandInOfTheirKind()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(QStringList, standIns);
        // QFontInfo gives the family that was matched, whereas QFont::family() would only repeat
        // the one asked for.
        const QString used = QFontInfo(runtime::fontOf(family.toLatin1().constData(), points)).family();
        QVERIFY2(standIns.contains(used), qPrintable(used));
    }

    void noControlFallsToASerifFamily()
    {
        Folder folder;
        const QStringList standIns = sansStandIns() + monoStandIns();
        for (runtime::Form *form : testing::everyWindow(windows, folder)) {
            // findChildren also goes into nested widgets, so the inner parts of a compound control
            // are checked too.
            for (QWidget *control : form->findChildren<QWidget *>()) {
                const QString used = QFontInfo(control->font()).family();
                QVERIFY2(standIns.contains(used), qPrintable(form->windowTitle() + ": " + used));
            }
        }
    }

    void captionsStillFitTheirControls_data() { testing::addLanguageRows(); }

    void captionsStillFitTheirControls()
    {
        QFETCH(QString, language);
        Folder folder;
        testing::checkEveryCaptionFitsIn(language, windows, folder);
    }
};

// The fontconfig file is in place before Qt reads the fonts, and only for this process.
int main(int argc, char **argv)
{
    // The folder is removed when main returns, so it outlasts the whole test run.
    QTemporaryDir dir;
    QFile config(dir.filePath("fonts.conf"));
    if (!dir.isValid() || !config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="family"><string>Liberation Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>Liberation Mono</string></patelt></pattern>
      <pattern><patelt name="family"><string>Liberation Serif</string></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
)");
    // Closing flushes the buffered text to disk before fontconfig reads the file.
    config.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
    QApplication application(argc, argv);
    FontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
