#include "fatvolume.h"
#include "fixture.h"
#include "forms/mainwindow.h"
#include "forms/troubleshootingwindow.h"
#include "fs/dosattributes.h"
#include "ntfsvolume.h"

#include <QTest>

using namespace forms;

namespace {
constexpr quint32 ReadOnly = 0x01, Hidden = 0x02, System = 0x04;
}

// A folder on a Windows disk, whose files carry real DOS attributes: hidden files are listed only
// with the switch and never deleted, system files never listed, read-only files never deleted. A
// tick reads the attributes of the file it deletes, fresh, and of the names new to the folder; the
// names it knew keep theirs for the list.
class DosFoldersTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    // The attributes read by one tick.
    quint64 readsOfOneTick()
    {
        const quint64 before = fs::dosAttributeReads();
        mainWindow().onTimer();
        return fs::dosAttributeReads() - before;
    }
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

    void aTickReadsTheDeletedFileAndTheNewNames()
    {
        testing::NtfsVolume volume;
        if (!volume.mounted())
            QSKIP(volume.unavailable());
        for (const char *name : {"a", "b", "c", "d"})
            volume.file(name);
        QVERIFY(volume.setAttributes("c", ReadOnly)); // kept as read for the list, not read again
        windows.load(volume.path());
        QCOMPARE(listed(), (QStringList{"a", "b", "c", "d"}));

        QCOMPARE(readsOfOneTick(), 1u); // a
        volume.file("e");
        QCOMPARE(readsOfOneTick(), 2u); // b, and e, which is new
        QCOMPARE(listed(), (QStringList{"c", "d", "e"}));
        QVERIFY(volume.setAttributes("c", 0));
        QVERIFY(::unlink(volume.at("d").constData()) == 0);
        QCOMPARE(readsOfOneTick(), 1u); // c, no longer read-only
        QCOMPARE(listed(), (QStringList{"e"}));
        volume.file("d");               // back under a name the last reading did not have: read again
        QCOMPARE(readsOfOneTick(), 2u); // e, and d
        QCOMPARE(listed(), (QStringList{"d"}));
        for (const char *gone : {"a", "b", "c", "e"})
            QVERIFY2(::access(volume.at(gone).constData(), F_OK) != 0, gone);
    }

    void theDeleteReadsTheAttributesAfresh_data()
    {
        QTest::addColumn<quint32>("loaded");
        QTest::addColumn<quint32>("beforeTheTick");
        QTest::addColumn<QString>("note");
        QTest::newRow("hidden given") << 0u << Hidden << "Not deleted: the file has the hidden attribute";
        QTest::newRow("read-only given") << 0u << ReadOnly << "Not deleted: the file has the read-only attribute";
        QTest::newRow("system given") << 0u << System << "Not deleted: the file has the system attribute";
        QTest::newRow("read-only cleared") << ReadOnly << 0u << "";
    }
    void theDeleteReadsTheAttributesAfresh()
    {
        QFETCH(quint32, loaded);
        QFETCH(quint32, beforeTheTick);
        QFETCH(QString, note);
        testing::NtfsVolume volume;
        if (!volume.mounted())
            QSKIP(volume.unavailable());
        volume.file("a");
        volume.file("b");
        QVERIFY(volume.setAttributes("b", loaded));
        windows.load(volume.path());
        mainWindow().onTimer(); // a goes; b's attributes are known since the load
        QCOMPARE(listed(), (QStringList{"b"}));
        QVERIFY(volume.setAttributes("b", beforeTheTick));
        mainWindow().onTimer();
        QCOMPARE(mainWindow().currentFileBox->toolTip(), note);
        QCOMPARE(::access(volume.at("b").constData(), F_OK) == 0, !note.isEmpty());
    }

    // "Load Folder" again on the same folder reads every file's attributes afresh: a file given an
    // attribute meanwhile is the same file (its inode unchanged), and what was known of it is old.
    void loadingAgainReadsTheAttributesAfresh_data()
    {
        QTest::addColumn<quint32>("given");
        QTest::newRow("hidden") << Hidden;
        QTest::newRow("system") << System;
    }
    void loadingAgainReadsTheAttributesAfresh()
    {
        QFETCH(quint32, given);
        testing::NtfsVolume volume;
        if (!volume.mounted())
            QSKIP(volume.unavailable());
        volume.file("a");
        volume.file("b");
        windows.load(volume.path());
        QCOMPARE(listed(), (QStringList{"a", "b"}));
        QVERIFY(volume.setAttributes("b", given));
        windows.load(volume.path());
        QCOMPARE(listed(), QStringList{"a"});
    }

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
