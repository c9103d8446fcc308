#include "fatvolume.h"
#include "fixture.h"
#include "forms/mainwindow.h"
#include "forms/troubleshootingwindow.h"
#include "ntfsvolume.h"

#include <QTest>

using namespace forms;

namespace {
constexpr quint32 ReadOnly = 0x01, Hidden = 0x02, System = 0x04;
}

// A folder on a Windows disk, whose files carry real DOS attributes: hidden files are listed only
// with the switch and never deleted, system files never listed, read-only files never deleted.
class DosFoldersTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    QStringList listed()
    {
        QStringList names;
        for (int i = 0; i < mainWindow().fileList->count(); ++i)
            names.append(mainWindow().fileList->entryText(i));
        return names;
    }

private Q_SLOTS:
    void init()
    {
        windows.start();
        (void)windows->main.show();
    }
    void cleanup() { windows.finish(); }

    void aRetryRunPassesOverWhatTheAttributesProtect()
    {
        testing::NtfsVolume volume;
        if (!volume.mounted())
            QSKIP(volume.unavailable());
        for (const char *name : {"desktop.ini", "hidden", "plain", "read-only", "system", "thumbs"})
            volume.file(name);
        QVERIFY(::symlink("plain", volume.at("z-link").constData()) == 0);
        QVERIFY(volume.setAttributes("desktop.ini", Hidden | System));
        QVERIFY(volume.setAttributes("hidden", Hidden));
        QVERIFY(volume.setAttributes("read-only", ReadOnly));
        QVERIFY(volume.setAttributes("system", System));

        windows.load(volume.path());
        QCOMPARE(listed(), (QStringList{"plain", "read-only", "thumbs", "z-link"}));
        QTest::mouseClick(mainWindow().showHiddenButton, Qt::LeftButton);
        QCOMPARE(listed(), (QStringList{"hidden", "plain", "read-only", "thumbs", "z-link"}));

        testing::MessageBoxes boxes;
        mainWindow().filesNotDeletedLink->clicked();
        windows->troubleshooting->removeOtherFilesButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.seen.isEmpty(), 20000);
        QCOMPARE(boxes.seen.front().title, QStringLiteral("Success"));
        QCOMPARE(boxes.seen.front().details,
                 QStringLiteral("3 files removed.\n\nLeft in the folder:\n\n"
                                "the file has the hidden attribute (1):\n    hidden\n\n"
                                "the file has the read-only attribute (1):\n    read-only"));
        for (const char *kept : {"desktop.ini", "hidden", "read-only", "system"})
            QVERIFY2(::access(volume.at(kept).constData(), F_OK) == 0, kept);
        for (const char *gone : {"plain", "thumbs", "z-link"})
            QVERIFY2(::access(volume.at(gone).constData(), F_OK) != 0, gone);
    }

    // A FAT volume whose driver shows no attributes: its files are listed as plain files, and the
    // path line says why they may not be.
    void theDriveSaysWhenItsDriverHidesTheAttributes()
    {
        testing::FatVolume volume;
        if (!volume.mounted())
            QSKIP(volume.unavailable());
        QVERIFY(QFile(QString::fromUtf8(volume.at("file"))).open(QIODevice::WriteOnly));
        const QString note = QStringLiteral("this drive's driver does not show hidden, system or read-only attributes");
        windows.load(volume.path());
        QCOMPARE(listed(), QStringList{QStringLiteral("file")});
        QCOMPARE(mainWindow().pathLine->toolTip(), note);
        QCOMPARE(mainWindow().pathLine->accessibleDescription(), note);
        testing::Folder plain;
        windows.load(plain.path());
        QCOMPARE(mainWindow().pathLine->toolTip(), QString());
        QCOMPARE(mainWindow().pathLine->accessibleDescription(), QString());
    }
};

QTEST_MAIN(DosFoldersTest)
#include "tst_dosfolders.moc"
