#include "filesystem.h"
#include "folder.h"

#include <QDir>
#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

using namespace runtime;
using testing::Folder;

class FileSystemTest : public QObject
{
    Q_OBJECT

private:
    static Status deleteIn(const QByteArray &folder, const QByteArray &name)
    {
        const auto open = fs::OpenFolder::open(folder);
        return open ? open.value().deleteFile(name) : open.status();
    }
    static Status removeFolder(const QByteArray &folder)
    {
        const auto open = fs::OpenFolder::open(folder);
        return open ? open.value().remove() : open.status();
    }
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
    void deleteCountsAFileAlreadyGoneAsDone();
    void deleteRemovesLinkNotTarget();
    void deleteRemovesExactlyTheNamedBytes();
    void deleteRefusesEntryReplacedByFolder();
    void deleteRefusesImmutableFile();
    void removeFolder_data();
    void removeFolder();
    void subfoldersIncludeLinksToFolders();
    void folderSwappedAwayIsNeverTouched_data();
    void folderSwappedAwayIsNeverTouched();
    void removeTakesOnlyTheLoadedFolder_data();
    void removeTakesOnlyTheLoadedFolder();
    void rootEntriesAreSystemFiles();
    void openFoldersLeakNoDescriptor();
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
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("path");
    const QByteArray cwd = QFile::encodeName(QDir::currentPath());
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
    QTest::newRow("root") << QByteArray("/") << true << QByteArray("/");
    QTest::newRow("root twice") << QByteArray("//") << true << QByteArray("/");
    QTest::newRow("trailing") << QByteArray("/tmp/x/") << true << QByteArray("/tmp/x");
    QTest::newRow("spaces kept") << QByteArray(" /tmp ") << true << QByteArray(cwd + "/ /tmp ");
    QTest::newRow("relative") << QByteArray("sub/dir") << true << QByteArray(cwd + "/sub/dir");
    QTest::newRow("bytes kept") << QByteArray("/tmp/d\xff") << true << QByteArray("/tmp/d\xff");
    QTest::newRow("nul") << QByteArray("/tmp\0x", 6) << false << QByteArray();
}

void FileSystemTest::folderFromText()
{
    QFETCH(QByteArray, text);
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

    QVERIFY(!deleteIn(folder.path(), name).ok());
    for (const char *kept : {".hidden", "read-only", "fifo", "sub", "sub/inner", "to-folder"})
        QVERIFY2(folder.exists(kept), kept);
}

void FileSystemTest::deleteCountsAFileAlreadyGoneAsDone()
{
    Folder folder;
    folder.file("gone");
    const auto open = fs::OpenFolder::open(folder.path());
    QCOMPARE(open.value().listFiles(false).value().size(), 1u);
    ::unlink(folder.at("gone").constData()); // something else was quicker
    QVERIFY(open.value().deleteFile("gone").ok());
    QVERIFY(open.value().listFiles(false).value().empty());
    // The end of a run still fails: an empty list gives an empty name.
    QVERIFY(!open.value().deleteFile({}).ok());
}

void FileSystemTest::deleteRemovesLinkNotTarget()
{
    Folder folder;
    folder.file("target", 0444);
    folder.link("to-file", "target");
    folder.link("dangling", "nowhere");
    QVERIFY(deleteIn(folder.path(), "to-file").ok());
    QVERIFY(deleteIn(folder.path(), "dangling").ok());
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
    QVERIFY(deleteIn(folder.path(), latin1).ok());
    QVERIFY(!folder.exists(latin1));
    QVERIFY(folder.exists("caf\xef\xbf\xbd"));
    QVERIFY(!deleteIn(folder.path() + "/", "missing/x").ok());
}

void FileSystemTest::deleteRefusesEntryReplacedByFolder()
{
    Folder folder;
    folder.file("name");
    QCOMPARE(fs::listFiles(folder.path(), false).value().size(), 1u);
    ::unlink(folder.at("name").constData());
    folder.folder("name");
    QVERIFY(!deleteIn(folder.path(), "name").ok());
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
    const Status status = deleteIn(folder.path(), "fixed");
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
    QCOMPARE(removeFolder(folder.at(relative)).ok(), removed);
    QCOMPARE(folder.exists(relative), false == removed && relative != "gone");
    QVERIFY(!removeFolder("/").ok());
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

// After a reading, the loaded folder's path is made to lead elsewhere; the folder now standing there
// keeps every file, whatever its names, and each step says why it stopped.
void FileSystemTest::folderSwappedAwayIsNeverTouched_data()
{
    QTest::addColumn<QByteArray>("swap");
    QTest::newRow("link to another folder") << QByteArray("link");
    QTest::newRow("another folder moved in") << QByteArray("move");
    QTest::newRow("exchanged in one step") << QByteArray("exchange");
    QTest::newRow("renamed away") << QByteArray("away");
}

void FileSystemTest::folderSwappedAwayIsNeverTouched()
{
    QFETCH(QByteArray, swap);
    Folder parent;
    parent.folder("chosen");
    parent.folder("other");
    for (const char *name : {"a", "b", "c"}) {
        parent.file(QByteArray("chosen/") + name);
        parent.file(QByteArray("other/") + name);
    }
    const auto open = fs::OpenFolder::open(parent.at("chosen"));
    QVERIFY(open.value().listFiles(false).ok());
    QVERIFY(open.value().deleteFile("a").ok());

    const QByteArray chosen = parent.at("chosen"), other = parent.at("other");
    if (swap == "exchange") {
        if (::renameat2(AT_FDCWD, chosen.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE) != 0)
            QSKIP("this file system cannot exchange two names");
    } else {
        QCOMPARE(::rename(chosen.constData(), parent.at("away").constData()), 0);
        if (swap == "link")
            parent.link("chosen", other);
        else if (swap == "move")
            QCOMPARE(::rename(other.constData(), chosen.constData()), 0);
    }

    const QString reason = QStringLiteral("the folder is no longer at its path");
    QCOMPARE(open.value().checkStillAtPath().failure().reason(), reason);
    QCOMPARE(open.value().listFiles(false).status().failure().reason(), reason);
    QCOMPARE(open.value().deleteFile("b").failure().reason(), reason);
    QCOMPARE(open.value().remove().ok(), false);
    for (const char *name : {"a", "b", "c"}) {
        const QByteArray otherNow = swap == "move" || swap == "exchange" ? "chosen/" : "other/";
        const QByteArray inOther = otherNow + name;
        if (swap != "away")
            QVERIFY2(parent.exists(inOther), inOther.constData());
    }
    // The loaded folder itself, wherever it went, keeps what the refused delete did not take.
    const QByteArray loadedNow = swap == "exchange" ? "other" : "away";
    QVERIFY(parent.exists(loadedNow + "/b"));
}

void FileSystemTest::removeTakesOnlyTheLoadedFolder_data()
{
    QTest::addColumn<QByteArray>("swap");
    QTest::addColumn<bool>("removed");
    QTest::newRow("still there") << QByteArray() << true;
    QTest::newRow("another empty folder in its place") << QByteArray("folder") << false;
    QTest::newRow("a link in its place") << QByteArray("link") << false;
    QTest::newRow("gone") << QByteArray("gone") << false;
}

void FileSystemTest::removeTakesOnlyTheLoadedFolder()
{
    QFETCH(QByteArray, swap);
    QFETCH(bool, removed);
    Folder parent;
    parent.folder("chosen");
    parent.folder("elsewhere");
    const auto open = fs::OpenFolder::open(parent.at("chosen"));
    if (!swap.isEmpty())
        QCOMPARE(::rename(parent.at("chosen").constData(), parent.at("away").constData()), 0);
    if (swap == "folder")
        parent.folder("chosen");
    else if (swap == "link")
        parent.link("chosen", "elsewhere");

    QCOMPARE(open.value().remove().ok(), removed);
    QCOMPARE(parent.exists("chosen"), !removed && swap != "gone");
    QVERIFY(parent.exists("elsewhere"));
    QCOMPARE(parent.exists("away"), !swap.isEmpty());
}

void FileSystemTest::rootEntriesAreSystemFiles()
{
    Folder folder;
    folder.link("to-root", "/");
    for (const QByteArray &path : {QByteArray("/"), QByteArray("//"), folder.at("to-root")}) {
        const auto root = fs::OpenFolder::open(path);
        QVERIFY(root.value().isRoot());
        QCOMPARE(names(root.value().listFiles(true)), QList<QByteArray>{});
    }
    QVERIFY(!fs::OpenFolder::open(folder.path()).value().isRoot());

    // A name that is not there: were the rule to let it through, nothing could be deleted; the
    // refusal must come before the system is asked, so it names the rule and not a missing file.
    QByteArray name = "no-such-file-" + QByteArray::number(::getpid());
    while (::access(("/" + name).constData(), F_OK) == 0)
        name += 'x';
    const Status refused = fs::OpenFolder::open("/").value().deleteFile(name);
    QCOMPARE(refused.failure().reason(), QStringLiteral("the file is a system file"));
}

void FileSystemTest::openFoldersLeakNoDescriptor()
{
    const auto openDescriptors = [] {
        return QDir(QStringLiteral("/proc/self/fd"))
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
            .size();
    };
    Folder folder;
    folder.file("a");
    folder.folder("sub");
    const auto before = openDescriptors();
    {
        fs::OpenFolder held;
        for (int i = 0; i < 200; ++i) {
            auto next = fs::OpenFolder::open(i % 2 ? folder.path() : folder.at("sub"));
            QVERIFY(next.value().listFiles(true).ok());
            held = std::move(next).value();
        }
        QCOMPARE(openDescriptors(), before + 1);
        QVERIFY(!fs::OpenFolder::open(folder.at("missing")).ok());
    }
    QCOMPARE(openDescriptors(), before);
}

QTEST_GUILESS_MAIN(FileSystemTest)
#include "tst_filesystem.moc"
