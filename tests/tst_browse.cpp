#include "drives.h"
#include "mainwindow.h"
#include "browsewindow.h"
#include "windowsfixture.h"

#include <QTest>

using namespace forms;
using runtime::ProgressBar;
using testing::Folder;

// The browse window: its folder list, its drive list and "OK" handing the folder to Form1.
class BrowseTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    Form1 &form1() { return windows->Form1.touch(); }
    Form4 &form4() { return windows->Form4.touch(); }
    QStringList texts() const
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(windows->Form4->Dir1); *it; ++it)
            out.append((*it)->text(0));
        return out;
    }
    QTreeWidgetItem *item(const QString &text) const
    {
        for (QTreeWidgetItemIterator it(windows->Form4->Dir1); *it; ++it)
            if ((*it)->text(0) == text)
                return *it;
        return nullptr;
    }
    QStringList chainTo(const QByteArray &path) const
    {
        QStringList chain{QStringLiteral("/")};
        for (const QByteArray &part : path.mid(1).split('/'))
            chain.append(QString::fromLocal8Bit(part));
        return chain;
    }
    void browse()
    {
        form1().Command6->click();
        QVERIFY(form4().isVisible());
        QVERIFY(!form1().isVisible());
    }

private Q_SLOTS:
    void init()
    {
        windows.start();
        (void)windows->Form1.show();
    }
    void cleanup() { windows.finish(); }

    void opensTheCurrentFolderWithItsChainAndSubfolders()
    {
        Folder folder;
        folder.folder("b");
        folder.folder("A");
        folder.folder(".hidden");
        folder.file("file");
        folder.link("link", "b");
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.text());
        browse();
        QDir::setCurrent(before);

        Form4 &f = form4();
        QCOMPARE(f.Dir1->path(), folder.path());
        QCOMPARE(texts(), chainTo(folder.path()) + QStringList({".hidden", "A", "b", "link"}));
        QTreeWidgetItem *opened = f.Dir1->currentItem();
        QCOMPARE(opened->text(0), QFileInfo(folder.text()).fileName());
        QCOMPARE(opened->childCount(), 4);
        QCOMPARE(f.Drive1->drive(), runtime::drives::driveOf(folder.path(), f.Drive1->drives()));
        QCOMPARE(f.focusWidget(), f.Drive1);
        QCOMPARE(f.Label1->caption(), QStringLiteral("Moravin"));
        QVERIFY(f.Label1->font().bold());
        QCOMPARE(f.Label1->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void doubleClickOpensAndSingleClickOnlyHighlights()
    {
        Folder folder;
        folder.folder("sub");
        folder.folder("sub/deeper");
        browse();
        Form4 &f = form4();
        QVERIFY(f.Dir1->open(folder.path()).ok());
        QTreeWidgetItem *sub = item(QStringLiteral("sub"));
        QVERIFY(sub);
        const QPoint at = f.Dir1->visualItemRect(sub).center();
        QTest::mouseClick(f.Dir1->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.Dir1->path(), folder.path());
        QTest::mouseDClick(f.Dir1->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.Dir1->path(), folder.at("sub"));
        QCOMPARE(texts(), chainTo(folder.at("sub")) + QStringList({"deeper"}));

        // Opening a link to a folder shows the link's own path; opening the root ends in "/".
        QVERIFY(f.Dir1->open("/").ok());
        QCOMPARE(f.Dir1->path(), QByteArray("/"));
        QCOMPARE(f.Dir1->currentItem()->text(0), QStringLiteral("/"));
    }

    void okHandsTheOpenedFolderToTheMainWindow_data()
    {
        QTest::addColumn<bool>("root");
        QTest::newRow("subfolder") << false;
        QTest::newRow("root") << true;
    }

    void okHandsTheOpenedFolderToTheMainWindow()
    {
        QFETCH(bool, root);
        Folder folder;
        folder.files(4);
        (void)form1().ProgressBar1->writeProperty(ProgressBar::Value, 7.0f);
        browse();
        QVERIFY(form4().Dir1->open(root ? QByteArray("/") : folder.path()).ok());
        form4().Command1->click();

        const QString path = root ? QStringLiteral("/") : folder.text();
        QVERIFY(form1().isVisible());
        QVERIFY(!form4().isVisible());
        QVERIFY(windows->Form4.loaded());
        QCOMPARE(form1().Label2->caption(), path);
        QCOMPARE(form1().Text1->text(), path + QStringLiteral("/"));
        QCOMPARE(form1().Label1->caption(), Form1::countLine(form1().File1->count()));
        QCOMPARE(form1().ProgressBar1->readProperty(ProgressBar::Maximum).value(), float(form1().File1->count()));
        QCOMPARE(form1().ProgressBar1->readProperty(ProgressBar::Value).value(), 0.0f);
        if (!root)
            QCOMPARE(form1().File1->count(), 4);
    }

    void aSecondBrowseKeepsTheFolder()
    {
        Folder folder;
        folder.folder("kept");
        browse();
        Form4 *first = &form4();
        QVERIFY(first->Dir1->open(folder.at("kept")).ok());
        first->Command1->click();
        browse();
        QCOMPARE(&form4(), first);
        QCOMPARE(form4().Dir1->path(), folder.at("kept"));
    }

    void okOnAFolderThatIsGoneReportsItAndChangesNothing()
    {
        Folder before, parent;
        before.files(2);
        parent.folder("gone");
        (void)form1().Text1->setText(before.text());
        form1().Command2->click();
        browse();
        QVERIFY(form4().Dir1->open(parent.at("gone")).ok());
        ::rmdir(parent.at("gone").constData());

        testing::MessageBoxes boxes;
        form4().Command1->click();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
        QVERIFY(form1().isVisible());
        QVERIFY(!form4().isVisible());
        QCOMPARE(form1().Text1->text(), before.text());
        QCOMPARE(form1().File1->path(), before.path());
        QCOMPARE(form1().Label2->caption(), before.text());
    }

    void okStopsARunThatIsGoing()
    {
        Folder running, other;
        running.files(1000);
        (void)form1().Text1->setText(running.text());
        form1().Command2->click();
        form1().Command1->click();
        QTRY_VERIFY(form1().File1->count() < 1000);
        browse();
        QVERIFY(form4().Dir1->open(other.path()).ok());
        form4().Command1->click();
        QVERIFY(!form1().Timer1->enabled());
        QVERIFY(running.exists("file00999"));
    }

    void choosingADriveMovesTheFolderListToItsRoot()
    {
        Folder drive;
        drive.folder("inside");
        browse();
        Form4 &f = form4();
        f.Drive1->setDrives(
            {{"/", {}, {}}, {drive.path(), QStringLiteral("USB"), {}}, {drive.at("unplugged"), {}, {}}});
        f.Drive1->setCurrentIndex(1);
        Q_EMIT f.Drive1->changed();
        QCOMPARE(f.Dir1->path(), drive.path());
        QCOMPARE(texts(), (QStringList{QString::fromLocal8Bit(drive.path()), "inside"}));
        QVERIFY(f.Drive1->currentText().contains(QStringLiteral("USB")));

        testing::MessageBoxes boxes;
        f.Drive1->setCurrentIndex(2);
        Q_EMIT f.Drive1->changed();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(f.Drive1->currentIndex(), 1);
        QCOMPARE(f.Dir1->path(), drive.path());
    }

    void drivesAreTheFileSystemsAUserWouldBrowse()
    {
        const QByteArray mountInfo = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                     "23 22 0:5 / /proc rw - proc proc rw\n"
                                     "24 22 0:6 / /sys rw - sysfs sysfs rw\n"
                                     "25 22 0:7 / /run rw - tmpfs tmpfs rw\n"
                                     "26 24 0:8 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
                                     "27 22 8:2 / /home rw - ext4 /dev/sda2 rw\n"
                                     "28 22 8:17 / /media/usb\\040stick rw shared:1 - vfat /dev/sdb1 rw\n"
                                     "29 22 0:40 / /mnt/share rw - nfs4 server:/export rw\n"
                                     "30 22 8:1 /etc/hosts /etc/hosts rw - ext4 /dev/sda1 rw\n"
                                     "31 22 0:9 / /dev rw - devtmpfs udev rw\n";
        const auto drives = runtime::drives::parseMountInfo(
            mountInfo, [](const QByteArray &path) { return path != QByteArray("/etc/hosts"); });
        QList<QByteArray> points;
        for (const auto &drive : drives)
            points.append(drive.mountPoint);
        QCOMPARE(points, (QList<QByteArray>{"/", "/home", "/media/usb stick", "/mnt/share"}));
        QCOMPARE(runtime::drives::driveOf("/home/user/x", drives), QByteArray("/home"));
        QCOMPARE(runtime::drives::driveOf("/homework", drives), QByteArray("/"));
    }
};

QTEST_MAIN(BrowseTest)
#include "tst_browse.moc"
