#include "filesystem.h"
#include "folder.h"

#include <QDir>
#include <QTest>

#include <linux/fs.h>
#include <sys/ioctl.h>

using namespace runtime;
using testing::Folder;

class FileSystemTest : public QObject
{
    Q_OBJECT

private:
    static QList<QByteArray> names(const Result<std::vector<fs::Entry>> &entries)
    {
        QList<QByteArray> out;
        for (const fs::Entry &entry : entries.value())
            out.append(entry.name);
        return out;
    }

private Q_SLOTS:
    void listsOnlyFilesAndLinksToFiles_data();
    void listsOnlyFilesAndLinksToFiles();
    void keepsExactBytesOfNames();
    void sortsCaseInsensitivelyThenByBytes();
    void unreadableOrMissingFolderFails_data();
    void unreadableOrMissingFolderFails();
    void folderFromText_data();
    void folderFromText();
    void deleteRefuses_data();
    void deleteRefuses();
    void deleteRemovesLinkNotTarget();
    void deleteRemovesExactlyTheNamedBytes();
    void deleteRefusesEntryReplacedByFolder();
    void deleteRefusesImmutableFile();
    void removeFolder_data();
    void removeFolder();
    void subfoldersIncludeLinksToFolders();
};

void FileSystemTest::listsOnlyFilesAndLinksToFiles_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::newRow("hidden off") << false << QList<QByteArray>{"-dash",       "a b",   "back\\slash", "dangling",
                                                              "line\nbreak", "plain", "read-only",   "to-file"};
    QTest::newRow("hidden on") << true
                               << QList<QByteArray>{"-dash",       ".hidden", "a b",       "back\\slash", "dangling",
                                                    "line\nbreak", "plain",   "read-only", "to-file"};
}

void FileSystemTest::listsOnlyFilesAndLinksToFiles()
{
    QFETCH(bool, hidden);
    QFETCH(QList<QByteArray>, expected);
    Folder folder;
    folder.file("plain");
    folder.file(".hidden");
    folder.file("read-only", 0444);
    folder.file("a b");
    folder.file("line\nbreak");
    folder.file("back\\slash");
    folder.file("-dash");
    folder.folder("sub");
    folder.folder(".hidden-sub");
    folder.link("to-file", "plain");
    folder.link("to-folder", "sub");
    folder.link("dangling", "nowhere");
    folder.fifo("fifo");
    folder.socket("socket");
    folder.fifo(".hidden-fifo"); // hidden and system: never listed

    QCOMPARE(names(fs::listFiles(folder.path(), hidden)), expected);
}

void FileSystemTest::keepsExactBytesOfNames()
{
    Folder folder;
    const QByteArray latin1("caf\xe9", 4); // not valid UTF-8
    folder.file(latin1);
    const auto entries = fs::listFiles(folder.path(), false);
    QCOMPARE(entries.value().size(), 1u);
    QCOMPARE(entries.value().front().name, latin1);
    QCOMPARE(entries.value().front().text(), QStringLiteral("caf\uFFFD"));
    QCOMPARE(fs::displayName("a\nb"), QStringLiteral("a\uFFFDb"));
}

void FileSystemTest::sortsCaseInsensitivelyThenByBytes()
{
    Folder folder;
    for (const char *name : {"b", "A", "a", "C", "ä", "Äb", "a_", "a\nb", "Z"})
        folder.file(name);
    // Plain ASCII names and all others in one order, by the shown text: a newline shows as U+FFFD.
    QCOMPARE(names(fs::listFiles(folder.path(), false)),
             (QList<QByteArray>{"A", "a", "a_", "a\nb", "b", "C", "Z", "ä", "Äb"}));
}

void FileSystemTest::unreadableOrMissingFolderFails_data()
{
    QTest::addColumn<QByteArray>("relative");
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("a file") << QByteArray("plain");
    QTest::newRow("too long") << QByteArray(5000, 'x');
    QTest::newRow("unreadable") << QByteArray("locked");
}

void FileSystemTest::unreadableOrMissingFolderFails()
{
    QFETCH(QByteArray, relative);
    if (relative == "locked" && testing::runningAsRoot())
        QSKIP("root reads every folder whatever its permissions");
    Folder folder;
    folder.file("plain");
    folder.folder("locked");
    ::chmod(folder.at("locked").constData(), 0);
    const auto entries = fs::listFiles(folder.at(relative), false);
    ::chmod(folder.at("locked").constData(), 0755);
    QVERIFY(!entries.ok());
    QVERIFY(!entries.status().failure().reason().isEmpty());
}

void FileSystemTest::folderFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("path");
    const QByteArray cwd = QFile::encodeName(QDir::currentPath());
    QTest::newRow("empty") << QString() << false << QByteArray();
    QTest::newRow("root") << QStringLiteral("/") << true << QByteArray("/");
    QTest::newRow("root twice") << QStringLiteral("//") << true << QByteArray("/");
    QTest::newRow("trailing") << QStringLiteral("/tmp/x/") << true << QByteArray("/tmp/x");
    QTest::newRow("spaces kept") << QStringLiteral(" /tmp ") << true << QByteArray(cwd + "/ /tmp ");
    QTest::newRow("relative") << QStringLiteral("sub/dir") << true << QByteArray(cwd + "/sub/dir");
}

void FileSystemTest::folderFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, path);
    const auto folder = fs::folderFromText(text);
    QCOMPARE(folder.ok(), ok);
    if (ok)
        QCOMPARE(folder.value(), path);
}

void FileSystemTest::deleteRefuses_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("empty name") << QByteArray();
    QTest::newRow("gone") << QByteArray("gone");
    QTest::newRow("hidden") << QByteArray(".hidden");
    QTest::newRow("read-only") << QByteArray("read-only");
    QTest::newRow("fifo") << QByteArray("fifo");
    QTest::newRow("folder") << QByteArray("sub");
    QTest::newRow("link to folder") << QByteArray("to-folder");
    QTest::newRow("path, not a name") << QByteArray("sub/inner");
    QTest::newRow("parent") << QByteArray("..");
    QTest::newRow("too long") << QByteArray(300, 'n');
}

void FileSystemTest::deleteRefuses()
{
    QFETCH(QByteArray, name);
    Folder folder;
    folder.file(".hidden");
    folder.file("read-only", 0444);
    folder.fifo("fifo");
    folder.folder("sub");
    folder.file("sub/inner");
    folder.link("to-folder", "sub");

    QVERIFY(!fs::deleteFile(folder.path(), name).ok());
    for (const char *kept : {".hidden", "read-only", "fifo", "sub", "sub/inner", "to-folder"})
        QVERIFY2(folder.exists(kept), kept);
}

void FileSystemTest::deleteRemovesLinkNotTarget()
{
    Folder folder;
    folder.file("target", 0444);
    folder.link("to-file", "target");
    folder.link("dangling", "nowhere");
    QVERIFY(fs::deleteFile(folder.path(), "to-file").ok());
    QVERIFY(fs::deleteFile(folder.path(), "dangling").ok());
    QVERIFY(!folder.exists("to-file"));
    QVERIFY(!folder.exists("dangling"));
    QVERIFY(folder.exists("target"));
}

void FileSystemTest::deleteRemovesExactlyTheNamedBytes()
{
    Folder folder;
    const QByteArray latin1("caf\xe9", 4);
    folder.file(latin1);
    folder.file("caf\xef\xbf\xbd"); // the UTF-8 of what the first one displays as
    QVERIFY(fs::deleteFile(folder.path(), latin1).ok());
    QVERIFY(!folder.exists(latin1));
    QVERIFY(folder.exists("caf\xef\xbf\xbd"));
    QVERIFY(!fs::deleteFile(folder.path() + "/", "missing").ok());
}

void FileSystemTest::deleteRefusesEntryReplacedByFolder()
{
    Folder folder;
    folder.file("name");
    QCOMPARE(fs::listFiles(folder.path(), false).value().size(), 1u);
    ::unlink(folder.at("name").constData());
    folder.folder("name");
    QVERIFY(!fs::deleteFile(folder.path(), "name").ok());
    QVERIFY(folder.exists("name"));
}

void FileSystemTest::deleteRefusesImmutableFile()
{
    Folder folder;
    folder.file("fixed");
    const int fd = ::open(folder.at("fixed").constData(), O_RDONLY);
    int flags = 0;
    const bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags |= FS_IMMUTABLE_FL, true) &&
                     ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (!set) {
        ::close(fd);
        QSKIP("this file system or user cannot make a file immutable");
    }
    const Status status = fs::deleteFile(folder.path(), "fixed");
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);
    QVERIFY(!status.ok());
    QVERIFY(folder.exists("fixed"));
}

void FileSystemTest::removeFolder_data()
{
    QTest::addColumn<QByteArray>("relative");
    QTest::addColumn<bool>("removed");
    QTest::newRow("empty") << QByteArray("empty") << true;
    QTest::newRow("with a file") << QByteArray("full") << false;
    QTest::newRow("only hidden files") << QByteArray("hidden") << false;
    QTest::newRow("only subfolders") << QByteArray("nested") << false;
    QTest::newRow("gone") << QByteArray("gone") << false;
}

void FileSystemTest::removeFolder()
{
    QFETCH(QByteArray, relative);
    QFETCH(bool, removed);
    Folder folder;
    for (const char *name : {"empty", "full", "hidden", "nested", "nested/sub"})
        folder.folder(name);
    folder.file("full/file");
    folder.file("hidden/.file");
    QCOMPARE(fs::removeFolder(folder.at(relative)).ok(), removed);
    QCOMPARE(folder.exists(relative), false == removed && relative != "gone");
    QVERIFY(!fs::removeFolder("/").ok());
}

void FileSystemTest::subfoldersIncludeLinksToFolders()
{
    Folder folder;
    folder.folder("b");
    folder.folder("A");
    folder.link("link", "b");
    folder.file("file");
    QCOMPARE(names(fs::listSubfolders(folder.path())), (QList<QByteArray>{"A", "b", "link"}));
}

QTEST_GUILESS_MAIN(FileSystemTest)
#include "tst_filesystem.moc"
