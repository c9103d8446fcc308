/*
 * Tests how folders are opened, listed and removed and how files in them are deleted, against real
 * temporary folders, mounts and other users. A test builds its entries, acts through an
 * fs::OpenFolder it keeps or through a fresh one from deleteIn or removeFolder, then compares the
 * refusal and looks at what is left on disk. Races come from Swapper, which exchanges two names
 * from a thread, or from atTheUnlink, which halts a traced child at its unlinkat call. File flags
 * set for a case are cleared before the final checks, because a failed check leaves the function
 * at once.
 */
#include "folder.h"
#include "fs/filesystem.h"
#include "mounts.h"
#include "nobody.h"
#include "reading.h"
#include "slow.h"
#include "tmpfs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cstdio>

#include <atomic>
#include <functional>
#include <thread>

#include <csignal>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>

using namespace fs;
using testing::Folder;
using testing::runAsNobody;

namespace {

// An ext2 image of the test's own at "volume" in `host`, made without the feature that keeps each
// entry's type in its folder: there the directory read gives every entry's type as unknown.
testing::Mount untypedVolume(const Folder &host)
{
    const QString mkfs = testing::findTool(QStringLiteral("mkfs.ext2"));
    if (mkfs.isEmpty())
        return testing::Mount::none("needs mkfs.ext2 (Debian's e2fsprogs)");
    const QString image = QFile::decodeName(host.at("image"));
    QFile file(image);
    // 4 << 20 is 4 MiB. The resize gives the file its length without writing data, and that length
    // is the size of the file system mkfs.ext2 makes in it.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(4 << 20))
        return testing::Mount::none("cannot make the image file");
    file.close();
    QProcess make;
    // With both channels merged, the readAll below also carries what mkfs.ext2 wrote to its error
    // output, so the skip message can say why it failed.
    make.setProcessChannelMode(QProcess::MergedChannels);
    make.start(mkfs,
               {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-O"), QStringLiteral("^filetype"), image});
    if (!make.waitForFinished(30000) || make.exitCode() != 0)
        return testing::Mount::none("mkfs.ext2 failed here: " + make.readAll().trimmed());
    // The mount point has to exist before the mount tool is asked to put the image there.
    host.folder("volume");
    return testing::Mount::byTool(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image,
                                                            QFile::decodeName(host.at("volume"))});
}

// Reads the folder to its end and is true when no entry came with a type. "." and ".." count as
// entries here too. A folder that cannot be opened gives false, so a caller that requires untyped
// entries fails instead of going on.
bool givesNoEntryTypes(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    // `untyped` starts as true and can only fall to false. Without `any`, a read that gives no
    // entry at all would pass as an untyped folder.
    bool any = false, untyped = true;
    while (const dirent *entry = ::readdir(dir)) {
        any = true;
        untyped = untyped && entry->d_type == DT_UNKNOWN;
    }
    ::closedir(dir);
    return any && untyped;
}

// Another process (a second local user who may write the folder) that swaps two names, over and
// over, as fast as the system lets it: each swap an atomic exchange (renameat2 with
// RENAME_EXCHANGE), so that at every moment each name stands for one of the two entries.
class Swapper
{
public:
    // The folder is opened once and both names are resolved against that descriptor, so the swaps
    // stay in this folder. The thread starts in the body, when m_stop and m_swaps are already
    // initialised, and it takes copies of the names because it outlives the constructor's
    // arguments.
    Swapper(const QByteArray &folder, const QByteArray &one, const QByteArray &other)
        : m_folder(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        m_thread = std::thread([this, one, other] {
            while (!m_stop.load(std::memory_order_relaxed)) {
                (void)::renameat2(m_folder, one.constData(), m_folder, other.constData(), RENAME_EXCHANGE);
                // Counts attempts, not successes: an exchange that fails, because a name has just
                // been removed or the file system has no such operation, still raises the count.
                // The constructor's wait for 100 therefore ends in those cases too.
                m_swaps.fetch_add(1, std::memory_order_relaxed);
            }
        });
        // Starting a thread takes time. Without this wait, the step under test could be over
        // before the first swap, and the race would hardly ever be met.
        while (m_swaps.load() < 100) // swapping at full pace before the test goes on
            std::this_thread::yield();
    }
    ~Swapper()
    {
        // The order matters: the flag ends the loop, the join waits for the last exchange, and
        // then the descriptor is closed. Closed earlier, its number could be given to another file
        // while the thread still uses it. After the destructor no swap can happen, which the race
        // tests rely on when they look at the result.
        m_stop = true;
        m_thread.join();
        ::close(m_folder);
    }
    // The object owns a descriptor and a running thread that points back to it through `this`, so
    // a copy could not stand on its own.
    Swapper(const Swapper &) = delete;
    Swapper &operator=(const Swapper &) = delete;

private:
    int m_folder;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_swaps{0};
    std::thread m_thread;
};

// Runs `step` in a child process, traced, and `between` in this one when the child enters its first
// unlinkat system call: another process acting after the delete's last look at the name and before
// the system removes it. Gives the step's refusal (Refusal::None for a success, -1 for a failure of
// another kind), or nothing where the child could not be traced here; `reached` says whether the
// child came to that call.
std::optional<int> atTheUnlink(const std::function<Status()> &step, const std::function<void()> &between, bool &reached)
{
    reached = false;
    // After the fork the two processes no longer share memory, so the child's result comes back
    // through this pipe as one int. `between` runs in the parent, and so `reached` can be set
    // there directly.
    int report[2];
    if (::pipe(report) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        // The child asks to be traced and then stops itself, which gives the parent time to set
        // its options before `step` makes any system call. It leaves by _exit on both paths, so
        // that the exit handlers and buffers inherited from the test program are not run a second
        // time.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(2);
        ::raise(SIGSTOP);
        const Status status = step();
        // Three outcomes go into one int: Refusal::None for success, -1 when the failure carries a
        // system error, else the number of the refusal. A delete that fails with an error
        // therefore cannot be taken for a refusal by rule.
        const int refusal = status ? int(Refusal::None) : status.failure().error ? -1 : int(status.failure().refusal);
        (void)!::write(report[1], &refusal, sizeof refusal);
        ::_exit(0);
    }
    ::close(report[1]);
    int wstatus = 0;
    // The first stop is the child's own SIGSTOP. PTRACE_O_TRACESYSGOOD marks system call stops by
    // adding 0x80 to SIGTRAP, so they can be told from a real SIGTRAP; PTRACE_O_EXITKILL ends the
    // child should the test program die while it is tracing.
    bool traced = ::waitpid(child, &wstatus, 0) == child && WIFSTOPPED(wstatus) &&
                  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) == 0;
    int signal = 0;
    // Each round lets the child run to its next stop, which is the entry to a system call, the
    // return from one, or a signal. When the child has exited, waitpid reports no stop and the
    // loop ends with `traced` still true.
    while (traced && ::ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0 && ::waitpid(child, &wstatus, 0) == child &&
           WIFSTOPPED(wstatus)) {
        // Cleared each round, so that a signal passed on once is not delivered again at the next
        // resume.
        signal = 0;
        if (WSTOPSIG(wstatus) != (SIGTRAP | 0x80)) {
            // A signal meant for the child is kept here and delivered by the next PTRACE_SYSCALL.
            // SIGSTOP is dropped, since passing it on would only stop the child again.
            signal = WSTOPSIG(wstatus) == SIGSTOP ? 0 : WSTOPSIG(wstatus);
            continue;
        }
        __ptrace_syscall_info info{};
        // The call gives the number of bytes it has, so zero or less means the system cannot
        // describe the stop. Without the call's number the unlink cannot be recognised, and the
        // whole attempt counts as not traceable.
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) {
            traced = false;
            break;
        }
        // At an entry stop the kernel has not yet carried out the call, so everything `between`
        // does is complete before the name is removed. `reached` also keeps `between` from running
        // again at a later unlinkat, or at the return from this one.
        if (!reached && info.op == PTRACE_SYSCALL_INFO_ENTRY && info.entry.nr == SYS_unlinkat) {
            reached = true;
            between();
        }
    }
    if (!traced)
        ::kill(child, SIGKILL);
    // Waits until the child is gone, so that no zombie is left. Where the loop above already saw
    // it exit, waitpid has nothing more to give and this ends at once.
    while (::waitpid(child, &wstatus, 0) == child && !WIFEXITED(wstatus) && !WIFSIGNALED(wstatus)) {
    }
    // -2 is a value the child does not send. The size of the read decides: a child that ended
    // without reporting leaves the pipe at its end, and the read gives 0 bytes instead of
    // blocking, because the parent has closed its own writing end.
    int refusal = -2;
    const bool told = ::read(report[0], &refusal, sizeof refusal) == sizeof refusal;
    ::close(report[0]);
    if (!traced || !told)
        return std::nullopt;
    return refusal;
}
// How long a race is run for at most: until its case has happened once, or else it is not tested.
constexpr qint64 RaceFor = 3000; // ms

// The links an entry held open still has: none once it is removed.
nlink_t linksOf(int fd)
{
    // Callers pass an O_PATH descriptor, which is enough for fstat. It keeps the inode alive after
    // its last name is gone, so the count belongs to that very entry and not to something new
    // under the old name. A failed fstat counts as zero links too.
    struct stat st
    {
    };
    return ::fstat(fd, &st) == 0 ? st.st_nlink : 0;
}

} // namespace

// Qt Test runs the private slots one after another; a slot with a partner ending in _data runs
// once for each row that partner adds, and QFETCH reads the row's columns by name. The private
// static helpers are not slots and so are not run as tests.
class FileSystemTest : public QObject
{
    Q_OBJECT

private:
    // Opens the folder afresh and deletes at once, so nothing changes between the two. A folder
    // that cannot be opened gives its own failure as the result. Tests in which something happens
    // after the load keep their own OpenFolder instead.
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
    // Takes the listing's value without asking whether it succeeded, so it is for listings that
    // are expected to work. The order is kept, which lets the callers check the sorting along with
    // the names.
    static QList<QByteArray> names(const Result<std::vector<fs::Entry>> &entries)
    {
        QList<QByteArray> out;
        for (const fs::Entry &entry : entries.value())
            out.append(entry.name);
        return out;
    }

private Q_SLOTS:
    void init() { testing::passOverIfSlow(); }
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
    void deleteCountsAFileAlreadyGoneAsDone_data();
    void deleteCountsAFileAlreadyGoneAsDone();
    void deleteRemovesLinkNotTarget();
    void deleteRemovesExactlyTheNamedBytes();
    void deleteRefusesEntryReplacedByFolder();
    void deleteRefusesImmutableFile();
    void removeFolder_data();
    void removeFolder();
    void removeFolderDirectlyUnderTheRoot();
    void subfoldersIncludeLinksToFolders();
    void folderSwappedAwayIsNeverTouched_data();
    void folderSwappedAwayIsNeverTouched();
    void removeTakesOnlyTheLoadedFolder_data();
    void removeTakesOnlyTheLoadedFolder();
    void removeSaysRemovedOnlyOfTheLoadedFolder();
    void deleteSaysDeletedOnlyOfTheFileLookedAt();
    void deleteSaysWhatWentWhateverHappensAtTheUnlink_data();
    void deleteSaysWhatWentWhateverHappensAtTheUnlink();
    void rootEntriesAreSystemFiles();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void openFoldersLeakNoDescriptor();
    void reachesTheRealPath_data();
    void reachesTheRealPath();
    void followsOnlyLinksOfTheUserOrRoot_data();
    void followsOnlyLinksOfTheUserOrRoot();
    void folderIdentityTakesTheDevice();
    void stickyFolderLetsOwnersDelete_data();
    void stickyFolderLetsOwnersDelete();
};

void FileSystemTest::listsOnlyFilesAndLinksToFiles_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("untyped");
    QTest::addColumn<QList<QByteArray>>("expected");
    // Already in the order the listing must give. The folders, the link to a folder, the FIFOs and
    // the socket made by the test are missing here on purpose, while the dangling link is
    // expected.
    const QList<QByteArray> shown{"-dash",       "a b",   "back\\slash", "dangling",
                                  "line\nbreak", "plain", "read-only",   "to-file"};
    QList<QByteArray> withHidden = shown;
    // Both go in at index 1, so the second pushes the first on: "-dash", "..cache", ".hidden", "a
    // b" and so on. That is byte order, as '-' is 0x2D and '.' is 0x2E, and the second '.' comes
    // before 'h'.
    withHidden.insert(1, ".hidden");
    withHidden.insert(1, "..cache");
    for (const bool untyped : {false, true}) {
        // Where the directory read gives no entry's type, each entry is looked at on its own.
        const char *where = untyped ? ", no entry types" : "";
        QTest::addRow("hidden off%s", where) << false << untyped << shown;
        QTest::addRow("hidden on%s", where) << true << untyped << withHidden;
    }
}

void FileSystemTest::listsOnlyFilesAndLinksToFiles()
{
    QFETCH(bool, hidden);
    QFETCH(bool, untyped);
    QFETCH(QList<QByteArray>, expected);
    Folder host;
    // Declared after `host` and therefore destroyed before it, so the mount object goes before the
    // folder its image and mount point lie in.
    testing::Mount volume;
    if (untyped) {
        volume = untypedVolume(host);
        if (!volume)
            QSKIP(volume.unavailable());
    }
    // The entries go into the mounted volume or straight into the test's folder, by prefix alone,
    // so both kinds of row share one set-up. The lost+found that mkfs.ext2 makes in a new volume
    // is a folder and so does not disturb the expected list.
    const QByteArray in = untyped ? "volume/" : "";
    host.file(in + "plain");
    host.file(in + ".hidden");
    host.file(in + "..cache"); // hidden too: only "." and ".." themselves are the folder's own entries
    host.file(in + "read-only", 0444);
    host.file(in + "a b");
    host.file(in + "line\nbreak");
    host.file(in + "back\\slash");
    host.file(in + "-dash");
    host.folder(in + "sub");
    host.folder(in + ".hidden-sub");
    host.link(in + "to-file", "plain");
    host.link(in + "to-folder", "sub");
    host.link(in + "dangling", "nowhere");
    host.fifo(in + "fifo");
    host.socket(in + "socket");
    host.fifo(in + ".hidden-fifo"); // hidden and system: never listed
    const QByteArray folder = untyped ? volume.path() : host.path();
    // Without this check, a volume that does give types would let the untyped rows pass without
    // the listing ever having to look at an entry on its own.
    if (untyped)
        QVERIFY2(givesNoEntryTypes(folder), "this file system gives the entries' types after all");

    QCOMPARE(names(testing::listFiles(folder, hidden)), expected);
}

void FileSystemTest::keepsExactBytesOfNames()
{
    Folder folder;
    // The byte 0xE9 would begin a three-byte UTF-8 sequence, but nothing follows it. The name must
    // come back as the same four bytes, while its text for display shows U+FFFD in place of the
    // bad byte.
    const QByteArray latin1("caf\xe9", 4); // not valid UTF-8
    folder.file(latin1);
    const auto entries = testing::listFiles(folder.path(), false);
    QCOMPARE(entries.value().size(), 1u);
    QCOMPARE(entries.value().front().name, latin1);
    QCOMPARE(entries.value().front().text(), QStringLiteral("caf\uFFFD"));
    // A newline is valid UTF-8 but is replaced all the same, so a name cannot spread over two
    // lines where it is shown.
    QCOMPARE(fs::displayName("a\nb"), QStringLiteral("a\uFFFDb"));
}

void FileSystemTest::sortsCaseInsensitivelyThenByBytes()
{
    Folder folder;
    // "A" and "a" are equal without case, so their bytes 0x41 and 0x61 decide. "a_" comes before
    // "a\nb" although a newline is the smaller byte, because it sorts as the U+FFFD it is shown
    // as. "ä" comes before "Äb" as the shorter of two names that otherwise agree without case,
    // although its second byte 0xA4 is greater than 0x84.
    for (const char *name : {"b", "A", "a", "C", "ä", "Äb", "a_", "a\nb", "Z"})
        folder.file(name);
    // Plain ASCII names and all others in one order, by the shown text: a newline shows as U+FFFD.
    QCOMPARE(names(testing::listFiles(folder.path(), false)),
             (QList<QByteArray>{"A", "a", "a_", "a\nb", "b", "C", "Z", "ä", "Äb"}));
}

namespace {

// Sets or clears one inode flag and leaves the others as they were, by reading the flags first and
// writing them back with one bit changed. Gives false when the file cannot be opened or the file
// system or user does not allow the change.
bool setFlag(const QByteArray &path, int flag, bool on)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    // The steps run left to right and stop at the first failure. The comma expression changes
    // `flags` before its address is handed on: with flags 0x80 and flag 0x10, on writes 0x90, and
    // off takes 0x90 back to 0x80.
    const bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                      ::ioctl(fd, FS_IOC_SETFLAGS, (flags = on ? flags | flag : flags & ~flag, &flags)) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

} // namespace

void FileSystemTest::unreadableOrMissingFolderFails_data()
{
    QTest::addColumn<QByteArray>("relative");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray("missing") << "it does not exist";
    QTest::newRow("a file") << QByteArray("plain") << "it is not a folder";
    // 5000 bytes is more than Linux's limit of 4096 for a path, so this fails for its length
    // before anything is looked up.
    QTest::newRow("too long") << QByteArray(5000, 'x') << "the path is too long";
    QTest::newRow("unreadable") << QByteArray("locked") << "permission denied";
    // The inner folder's own mode is not what refuses here: its parent gets mode 0644, which can
    // be read but not searched, so the path cannot be walked through it.
    QTest::newRow("not searchable") << QByteArray("unsearchable/inner") << "permission denied";
}

void FileSystemTest::unreadableOrMissingFolderFails()
{
    QFETCH(QByteArray, relative);
    QFETCH(QString, reason);
    // The mode 0755 set next lets other users pass through the test's own folder, so that a
    // refusal comes from "locked" or "unsearchable" and not from the folder above them.
    Folder folder;
    ::chmod(folder.path().constData(), 0755);
    folder.file("plain");
    folder.folder("locked");
    folder.folder("unsearchable");
    folder.folder("unsearchable/inner");
    ::chmod(folder.at("locked").constData(), 0);
    ::chmod(folder.at("unsearchable").constData(), 0644);
    // Gives the outcome as text, so the same step can run here or as another user and be compared
    // with the expected reason in one place.
    const auto load = [&] {
        const auto entries = testing::listFiles(folder.at(relative), false);
        return entries.ok() ? QStringLiteral("loaded") : entries.status().failure().reason();
    };
    // Root reads every folder whatever its permissions: the refusal is seen by another user.
    const bool permissions = relative == "locked" || relative.startsWith("unsearchable");
    if (permissions && !testing::runningAsRoot())
        QSKIP("needs root to become another user");
    // The modes are put back right after the attempt and before the comparison, which leaves the
    // function when it fails. The folders can then be cleared whatever the outcome.
    const QString said = permissions ? runAsNobody(load) : load();
    ::chmod(folder.at("locked").constData(), 0755);
    ::chmod(folder.at("unsearchable").constData(), 0755);
    QCOMPARE(said, reason);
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
    // The text begins with a space and not with "/", so it is a relative path: the working folder,
    // a "/", and then the text unchanged, both spaces included.
    QTest::newRow("spaces kept") << QByteArray(" /tmp ") << true << QByteArray(cwd + "/ /tmp ");
    QTest::newRow("relative") << QByteArray("sub/dir") << true << QByteArray(cwd + "/sub/dir");
    QTest::newRow("bytes kept") << QByteArray("/tmp/d\xff") << true << QByteArray("/tmp/d\xff");
    // The length 6 is given because a plain C string would end at the NUL and the row would test
    // "/tmp" instead.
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
    QTest::newRow("hidden, beginning with ..") << QByteArray("..cache");
    QTest::newRow("read-only") << QByteArray("read-only");
    QTest::newRow("fifo") << QByteArray("fifo");
    QTest::newRow("folder") << QByteArray("sub");
    QTest::newRow("link to folder") << QByteArray("to-folder");
    QTest::newRow("path, not a name") << QByteArray("sub/inner");
    QTest::newRow("parent") << QByteArray("..");
    // 300 bytes is over the 255 that Linux file systems commonly allow for one name.
    QTest::newRow("too long") << QByteArray(300, 'n');
}

void FileSystemTest::deleteRefuses()
{
    QFETCH(QByteArray, name);
    Folder folder;
    folder.file(".hidden");
    folder.file("..cache");
    folder.file("read-only", 0444);
    folder.fifo("fifo");
    folder.folder("sub");
    folder.file("sub/inner");
    folder.link("to-folder", "sub");

    QVERIFY(!deleteIn(folder.path(), name).ok());
    // Every entry is looked for after each row, not just the one named, so a delete that took
    // something else, such as the target behind a link or a file inside "sub", shows up as well.
    for (const char *kept : {".hidden", "..cache", "read-only", "fifo", "sub", "sub/inner", "to-folder"})
        QVERIFY2(folder.exists(kept), kept);
}

void FileSystemTest::deleteCountsAFileAlreadyGoneAsDone_data()
{
    QTest::addColumn<bool>("afterTheLook");
    QTest::newRow("gone before the delete looks") << false;
    QTest::newRow("gone between the look and the unlink") << true;
}

void FileSystemTest::deleteCountsAFileAlreadyGoneAsDone()
{
    QFETCH(bool, afterTheLook);
    Folder host;
    host.folder("under");
    testing::Mount seen;
    if (afterTheLook) {
        // The name is removed beneath a bindfs view whose kernel cache still shows it: the look
        // finds the file, the unlink reaches the folder beneath and finds it gone.
        host.folder("seen");
        // The timeouts are in seconds. 600 of them outlast the test, so the kernel goes on
        // answering from what it has cached about the view instead of asking bindfs again.
        seen = testing::Mount::byTool(QStringLiteral("bindfs"),
                                      {QStringLiteral("-o"), QStringLiteral("entry_timeout=600,attr_timeout=600"),
                                       QFile::decodeName(host.at("under")), QFile::decodeName(host.at("seen"))});
        if (!seen)
            QSKIP(seen.unavailable());
    }
    const QByteArray folder = afterTheLook ? seen.path() : host.at("under");
    host.file("under/gone");
    const auto open = fs::OpenFolder::open(folder);
    // The listing and the lstat below see the file while it is still there. In the bindfs row they
    // also put the name and its attributes into the kernel's cache, which the later look is
    // answered from.
    QCOMPARE(testing::listFiles(open.value(), false).value().size(), 1u);
    struct stat st
    {
    };
    QCOMPARE(::lstat((folder + "/gone").constData(), &st), 0);
    ::unlink(host.at("under/gone").constData()); // something else was quicker
    // If the view had already dropped the name, this row would only repeat the other one, in which
    // the file is gone before the delete looks.
    if (afterTheLook)
        QVERIFY2(::lstat((folder + "/gone").constData(), &st) == 0, "the view no longer shows the removed name");
    const Status deleted = open.value().deleteFile("gone");
    QCOMPARE(deleted.ok() ? QString() : deleted.failure().reason(), QString());
    QVERIFY(testing::listFiles(open.value(), false).value().empty());
    // The end of a run still fails: an empty list gives an empty name.
    QVERIFY(!open.value().deleteFile({}).ok());
}

void FileSystemTest::deleteRemovesLinkNotTarget()
{
    Folder folder;
    // The target is read-only, and a read-only file is refused when named itself. Were the link
    // judged by the mode of its target, deleting "to-file" would be refused.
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
    // Both names display as "caf" and U+FFFD, yet one ends in the single byte 0xE9 and the other
    // in EF BF BD. A delete that went by the shown text could take the wrong file.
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
    // The listing saw a file at this name, but deleteIn is given only the name. The refusal must
    // therefore come from what stands there at the moment of the delete.
    QCOMPARE(testing::listFiles(folder.path(), false).value().size(), 1u);
    ::unlink(folder.at("name").constData());
    folder.folder("name");
    QVERIFY(!deleteIn(folder.path(), "name").ok());
    QVERIFY(folder.exists("name"));
}

void FileSystemTest::deleteRefusesImmutableFile()
{
    Folder folder;
    folder.file("fixed");
    // The descriptor stays open across the attempt, so the flag can be cleared again through the
    // same one. An immutable file could otherwise not be removed when the test's folder is
    // cleared.
    const int fd = ::open(folder.at("fixed").constData(), O_RDONLY);
    int flags = 0;
    // The comma with `true` lets the assignment stand inside the && chain, so the flags are
    // changed after a successful read and before the write.
    const bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags |= FS_IMMUTABLE_FL, true) &&
                     ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (!set) {
        ::close(fd);
        QSKIP("this file system or user cannot make a file immutable");
    }
    const Status status = deleteIn(folder.path(), "fixed");
    // Cleared before the two checks below, since a check that fails returns from the function and
    // would leave the immutable file behind.
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);
    QVERIFY(!status.ok());
    QVERIFY(folder.exists("fixed"));
}

void FileSystemTest::removeFolder_data()
{
    QTest::addColumn<QByteArray>("relative");
    QTest::addColumn<QString>("reason");
    // An empty reason stands for success here; the test turns a successful status into an empty
    // string so that one comparison covers both.
    QTest::newRow("empty") << QByteArray("empty") << QString();
    QTest::newRow("with a file") << QByteArray("full") << "the folder is not empty";
    QTest::newRow("only hidden files") << QByteArray("hidden") << "the folder still holds hidden files";
    QTest::newRow("only subfolders") << QByteArray("nested") << "the folder is not empty";
    QTest::newRow("gone") << QByteArray("gone") << "it does not exist";
    QTest::newRow("mount point") << QByteArray("mounted") << "the folder is a mount point in use";
    QTest::newRow("root") << QByteArray("/") << "the folder is a mount point in use";
}

void FileSystemTest::removeFolder()
{
    QFETCH(QByteArray, relative);
    QFETCH(QString, reason);
    Folder folder;
    for (const char *name : {"empty", "full", "hidden", "nested", "nested/sub", "mounted"})
        folder.folder(name);
    folder.file("full/file");
    folder.file("hidden/.file");
    const QByteArray path = relative == "/" ? relative : folder.at(relative);
    testing::Mount mounted;
    // The tmpfs goes right onto the folder to be removed, which makes that folder a mount point.
    // In the other rows nothing is mounted.
    if (relative == "mounted" && !(mounted = testing::Mount::tmpfs(path)))
        QSKIP(mounted.unavailable());
    const Status status = removeFolder(path);
    mounted.unmount();
    QCOMPARE(status.ok() ? QString() : status.failure().reason(), reason);
    // The path must still be there exactly when the removal was refused, except where it was not
    // there to begin with. For "empty" the reason is empty, so false is expected; for "full" true;
    // for "gone", which was never made, false despite its reason.
    QCOMPARE(::access(path.constData(), F_OK) == 0, !reason.isEmpty() && relative != "gone");
}

// A folder right under "/", whose holder's path is "/" itself, and a file in it: each said gone
// once it is gone.
void FileSystemTest::removeFolderDirectlyUnderTheRoot()
{
    if (!testing::runningAsRoot())
        QSKIP("a folder is made directly under /, which needs root");
    // mkdtemp writes the chosen letters over the X's, so this has to be an array of the test's own
    // and not a pointer to a literal.
    char made[] = "/quendal-tst-XXXXXX";
    if (!::mkdtemp(made))
        QSKIP("no folder can be made directly under / here");
    const QByteArray top(made), file = top + "/file";
    // The test's own two entries only, however it ends.
    const struct Own
    {
        // A failed check returns early, and the destructor still runs then. The file goes before
        // the folder, since rmdir takes only an empty one; where the test already removed them,
        // both calls fail without effect.
        QByteArray top, file;
        ~Own()
        {
            (void)::unlink(file.constData());
            (void)::rmdir(top.constData());
        }
    } own{top, file};
    // One check covers both calls: if the open fails it gives -1, and closing -1 fails as well.
    QVERIFY(::close(::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)) == 0);
    const Status deleted = deleteIn(top, "file");
    QCOMPARE(deleted.ok() ? QString() : deleted.failure().reason(), QString());
    QVERIFY(::access(file.constData(), F_OK) != 0);
    const Status removed = removeFolder(top);
    QCOMPARE(removed.ok() ? QString() : removed.failure().reason(), QString());
    QVERIFY(::access(top.constData(), F_OK) != 0);
}

void FileSystemTest::subfoldersIncludeLinksToFolders()
{
    Folder folder;
    folder.folder("b");
    folder.folder("A");
    folder.link("link", "b");
    folder.file("file");
    // The link comes under its own name, "link", and not under that of the folder it leads to. "A"
    // before "b" and the missing "file" show the order and the filter.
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
    // Loaded before the swap and kept through it. One listing and one delete succeed first, so the
    // refusals further down can only come from what the swap changed.
    const auto open = fs::OpenFolder::open(parent.at("chosen"));
    QVERIFY(testing::listFiles(open.value(), false).ok());
    QVERIFY(open.value().deleteFile("a").ok());

    const QByteArray chosen = parent.at("chosen"), other = parent.at("other");
    if (swap == "exchange") {
        if (::renameat2(AT_FDCWD, chosen.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE) != 0)
            QSKIP("this file system cannot exchange two names");
    } else {
        // The loaded folder moves to "away" in all of these rows. Then "chosen" becomes a link to
        // the other folder, or the other folder itself, or stays unused.
        QCOMPARE(::rename(chosen.constData(), parent.at("away").constData()), 0);
        if (swap == "link")
            parent.link("chosen", other);
        else if (swap == "move")
            QCOMPARE(::rename(other.constData(), chosen.constData()), 0);
    }

    const QString reason = QStringLiteral("the folder is no longer at its path");
    // Both folders hold a "b", so a step that went by the path alone would find a file it could
    // list and delete, and would take it from the wrong folder.
    QCOMPARE(open.value().checkReadable().failure().reason(), reason);
    QCOMPARE(testing::listFiles(open.value(), false).status().failure().reason(), reason);
    QCOMPARE(open.value().deleteFile("b").failure().reason(), reason);
    QCOMPARE(open.value().remove().ok(), false);
    for (const char *name : {"a", "b", "c"}) {
        // Where the other folder stands now: at "chosen" after a move or an exchange, else still
        // at "other". It must hold all three files, "a" included, which was deleted from the
        // loaded folder only.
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
    // Each row with a swap first moves the loaded folder to "away". Nothing is then put at
    // "chosen" in the "gone" row, so there the name leads nowhere.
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

// The loaded folder and another empty one swap places all the while "Delete Folder" removes: only
// the loaded folder's own removal is reported as its removal. The folder the name led to at the
// very moment of the removal may be the other one (the system removes a folder by its name only);
// then the removal says so and is no success.
void FileSystemTest::removeSaysRemovedOnlyOfTheLoadedFolder()
{
    Folder parent;
    QElapsedTimer clock;
    clock.start();
    int tries = 0, swappedIn = 0;
    // Tries afresh until the other folder has once been removed in the loaded one's place, or
    // until RaceFor has passed. The checks inside hold for every try, whichever way the race
    // falls.
    while (swappedIn == 0 && clock.elapsed() < RaceFor) {
        ++tries;
        parent.folder("loaded");
        parent.folder("other");
        const auto open = fs::OpenFolder::open(parent.at("loaded"));
        QVERIFY(open);
        // These descriptors mark the two folders themselves, whichever name each has at the end.
        // They are taken before the swapping starts, while the names still tell which is which.
        const int loaded = ::open(parent.at("loaded").constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int other = ::open(parent.at("other").constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        Status removed;
        {
            // The block ends the swapping: the destructor joins the thread, so the link counts
            // below are read when nothing moves any more.
            const Swapper swapper(parent.path(), "loaded", "other");
            removed = open.value().remove();
        }
        const bool loadedGone = linksOf(loaded) == 0, otherGone = linksOf(other) == 0;
        ::close(loaded);
        ::close(other);
        QVERIFY2(!loadedGone || !otherGone, "two folders removed");
        // Success demands that the loaded folder is gone. A failure with the other folder gone
        // must be named ReplacedAtRemoval. A failure with both still standing is allowed, since
        // the swap may have been noticed before anything was removed.
        if (removed)
            QVERIFY2(loadedGone,
                     qPrintable(QStringLiteral("try %1: said removed while the loaded folder stands").arg(tries)));
        else if (otherGone)
            QCOMPARE(removed.failure().refusal, Refusal::ReplacedAtRemoval);
        // The two rmdir calls after this clear whatever is left under either name, so the next try
        // can make both folders anew. The one for a folder already removed fails, which does no
        // harm.
        swappedIn += otherGone ? 1 : 0;
        (void)::rmdir(parent.at("loaded").constData());
        (void)::rmdir(parent.at("other").constData());
    }
    // Never meeting the case says nothing about whether it is handled, so the test is skipped and
    // not passed.
    if (swappedIn == 0)
        QSKIP(qPrintable(QStringLiteral("in %1 tries the swap never fell between the last look and the removal: "
                                        "the other folder's removal was not seen here")
                             .arg(tries)));
    qInfo("the other folder removed in the loaded one's place at try %d", tries);
}

// The same for a file and another user's FIFO that swap places all the while the file is deleted:
// only the file's own delete is reported as done.
void FileSystemTest::deleteSaysDeletedOnlyOfTheFileLookedAt()
{
    Folder folder;
    // One load serves all the tries here, because the folder itself stays in place and only the
    // names in it are exchanged.
    const auto open = fs::OpenFolder::open(folder.path());
    QVERIFY(open);
    QElapsedTimer clock;
    clock.start();
    int tries = 0, swappedIn = 0;
    while (swappedIn == 0 && clock.elapsed() < RaceFor) {
        ++tries;
        folder.file("listed");
        folder.fifo("fifo");
        const int file = ::open(folder.at("listed").constData(), O_PATH | O_CLOEXEC);
        // O_PATH gives a handle on the FIFO without opening it for reading, which would wait for a
        // writer.
        const int fifo = ::open(folder.at("fifo").constData(), O_PATH | O_CLOEXEC);
        Status deleted;
        {
            const Swapper swapper(folder.path(), "listed", "fifo");
            deleted = open.value().deleteFile("listed");
        }
        const bool fileGone = linksOf(file) == 0, fifoGone = linksOf(fifo) == 0;
        ::close(file);
        ::close(fifo);
        if (deleted) {
            QVERIFY2(!fifoGone, qPrintable(QStringLiteral("try %1: the FIFO deleted, said done").arg(tries)));
            QVERIFY(fileGone);
        }
        // The FIFO is gone, so the name led to it at the unlink, after the last look had found the
        // file. The delete must then fail and say ReplacedAtDelete, whether or not the file is
        // still there.
        if (fifoGone) {
            QVERIFY(!deleted);
            QCOMPARE(deleted.failure().refusal, Refusal::ReplacedAtDelete);
        }
        swappedIn += fifoGone ? 1 : 0;
        (void)::unlink(folder.at("listed").constData());
        (void)::unlink(folder.at("fifo").constData());
    }
    if (swappedIn == 0)
        QSKIP(qPrintable(QStringLiteral("in %1 tries the swap never fell between the last look and the delete: "
                                        "the FIFO's delete in the file's place was not seen here")
                             .arg(tries)));
    qInfo("the FIFO deleted in the file's place at try %d", tries);
}

// Another process acts at the very moment of the delete, after its last look at the name: a hard
// link made or removed elsewhere changes the file's count of links but not what was deleted; only
// a file moved away, with another put at its name, is still there after the delete.
void FileSystemTest::deleteSaysWhatWentWhateverHappensAtTheUnlink_data()
{
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("fileLeft"); // the file judged, wherever it is
    // The file's links, row by row: 1, then 2 by the new link, 1 after the delete; 2, then 1, then
    // 0, so nothing is left; 1, then 2, then 1 in the folder itself; and for "swap" 1 throughout,
    // as the delete takes the file newly put at the name. The count alone therefore cannot tell
    // which file was deleted.
    QTest::newRow("a hard link made elsewhere") << QByteArray("link") << int(Refusal::None) << true;
    QTest::newRow("its hard link elsewhere removed") << QByteArray("unlink") << int(Refusal::None) << false;
    QTest::newRow("a hard link made in the folder") << QByteArray("link here") << int(Refusal::None) << true;
    QTest::newRow("moved away, another in its place") << QByteArray("swap") << int(Refusal::ReplacedAtDelete) << true;
}

void FileSystemTest::deleteSaysWhatWentWhateverHappensAtTheUnlink()
{
    QFETCH(QByteArray, meanwhile);
    QFETCH(int, refusal);
    QFETCH(bool, fileLeft);
    Folder folder;
    folder.folder("listed");
    folder.folder("theirs");
    folder.file("listed/file");
    if (meanwhile == "unlink")
        QCOMPARE(::link(folder.at("listed/file").constData(), folder.at("theirs/link").constData()), 0);
    // Opened before anything happens, so it stays with the file judged even when that file is
    // moved to "theirs/moved" and another takes its name.
    const int file = ::open(folder.at("listed/file").constData(), O_PATH | O_CLOEXEC);
    // Loaded before the fork inside atTheUnlink, so the child deletes through its inherited copy
    // of this object while the parent changes the names.
    const auto open = fs::OpenFolder::open(folder.at("listed"));
    QVERIFY(open);
    bool reached = false;
    const auto deleted =
        atTheUnlink([&] { return open.value().deleteFile("file"); },
                    [&] {
                        if (meanwhile == "link")
                            (void)::link(folder.at("listed/file").constData(), folder.at("theirs/link").constData());
                        else if (meanwhile == "unlink")
                            (void)::unlink(folder.at("theirs/link").constData());
                        else if (meanwhile == "link here")
                            (void)::link(folder.at("listed/file").constData(), folder.at("listed/other").constData());
                        else if (meanwhile == "swap") {
                            (void)::rename(folder.at("listed/file").constData(), folder.at("theirs/moved").constData());
                            // Made after the first file has been moved out, so the child's halted
                            // unlinkat finds this one at the name it was about to remove.
                            folder.file("listed/file");
                        }
                    },
                    reached);
    if (!deleted)
        QSKIP("a process cannot be traced here (ptrace is not permitted)");
    QVERIFY2(reached, "the delete never came to its unlink");
    // A delete that failed with a system error arrives as -1, which matches none of the rows'
    // values.
    QCOMPARE(deleted.value(), refusal);
    QVERIFY(!folder.exists("listed/file")); // the name went, whatever stood there
    QCOMPARE(linksOf(file) > 0, fileLeft);
    ::close(file);
}

void FileSystemTest::rootEntriesAreSystemFiles()
{
    Folder folder;
    folder.link("to-root", "/");
    folder.file("file");
    // The same folder reached in three ways: plainly, with a doubled separator and through a link.
    // The rule must go by the folder that is reached and not by the text of the path.
    for (const QByteArray &path : {QByteArray("/"), QByteArray("//"), folder.at("to-root")}) {
        const auto root = fs::OpenFolder::open(path);
        QCOMPARE(names(testing::listFiles(root.value(), true)), QList<QByteArray>{});
    }
    // An ordinary folder still lists its file. "to-root" is not in the list because it leads to a
    // folder.
    QCOMPARE(names(testing::listFiles(folder.path(), true)), QList<QByteArray>{"file"});

    // A name that is not there: were the rule to let it through, nothing could be deleted; the
    // refusal must come before the system is asked, so it names the rule and not a missing file.
    QByteArray name = "no-such-file-" + QByteArray::number(::getpid());
    // Makes the name longer until nothing in "/" has it, so the loop ends with a name that is
    // surely missing.
    while (::access(("/" + name).constData(), F_OK) == 0)
        name += 'x';
    const Status refused = fs::OpenFolder::open("/").value().deleteFile(name);
    QCOMPARE(refused.failure().reason(), QStringLiteral("the file is a system file"));
}

// What the user reads for each file a run may not delete.
void FileSystemTest::refusalsSayWhy_data()
{
    QTest::addColumn<QByteArray>("setUp");
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no write bit") << QByteArray("read-only") << false << "the file is read-only";
    // The folder is opened to all with mode 0777, so being refused the file itself is what remains
    // to be reported.
    QTest::newRow("not writable by this user") << QByteArray("owned") << true << "the file is read-only";
    QTest::newRow("hidden") << QByteArray("hidden") << false << "the file is hidden";
    QTest::newRow("fifo") << QByteArray("fifo") << false << "it is a special file (FIFO, socket or device)";
    QTest::newRow("immutable") << QByteArray("immutable") << false << "the file is immutable";
    QTest::newRow("append-only") << QByteArray("append") << false << "the file is append-only";
    QTest::newRow("folder mode 555") << QByteArray("folder 555") << true
                                     << "the folder may not be written by this user";
    QTest::newRow("immutable folder") << QByteArray("immutable folder") << false << "the folder is immutable";
    QTest::newRow("read-only file system") << QByteArray("read-only mount") << false << "the file system is read-only";
    QTest::newRow("folder swapped") << QByteArray("swapped") << false << "the folder is no longer at its path";
    QTest::newRow("parent made unsearchable") << QByteArray("unsearchable parent") << true << "permission denied";
    const QString ownersOnly = QStringLiteral("the folder lets only a file's owner delete it");
    QTest::newRow("another user's file, sticky folder") << QByteArray("sticky") << true << ownersOnly;
    QTest::newRow("another user's writable file, sticky folder") << QByteArray("sticky 666") << true << ownersOnly;
    QTest::newRow("another user's link, sticky folder") << QByteArray("sticky link") << true << ownersOnly;
}

void FileSystemTest::refusalsSayWhy()
{
    QFETCH(QByteArray, setUp);
    QFETCH(bool, asNobody);
    QFETCH(QString, reason);
    if (asNobody && !testing::runningAsRoot())
        QSKIP("needs root to become another user");
    Folder parent;
    ::chmod(parent.path().constData(), 0755);
    parent.folder("f");
    const QByteArray folder = parent.at("f");
    // The name to be deleted; the rows about a hidden file, a FIFO and a link point it at an entry
    // of their own. The last check looks for this name too.
    QByteArray name = "victim";
    parent.file("f/victim");
    bool undoFlag = false;
    int flag = 0;
    QByteArray flagged;
    testing::Mount readOnly;
    if (setUp == "read-only") {
        ::chmod(parent.at("f/victim").constData(), 0444);
    } else if (setUp == "owned") {
        ::chmod(folder.constData(), 0777);
    } else if (setUp == "hidden") {
        name = ".victim";
        parent.file("f/.victim");
    } else if (setUp == "fifo") {
        name = "pipe";
        parent.fifo("f/pipe");
    } else if (setUp == "immutable" || setUp == "append" || setUp == "immutable folder") {
        flag = setUp == "append" ? FS_APPEND_FL : FS_IMMUTABLE_FL;
        // What carries the flag: the folder itself or the file in it. It is kept so that exactly
        // that path has its flag cleared after the attempt.
        flagged = setUp == "immutable folder" ? folder : parent.at("f/victim");
        if (!setFlag(flagged, flag, true))
            QSKIP("this file system or user cannot set the file's flags");
        undoFlag = true;
    } else if (setUp == "folder 555") {
        ::chown(folder.constData(), 65534, 65534);
        ::chown(parent.at("f/victim").constData(), 65534, 65534);
        ::chmod(folder.constData(), 0555);
    } else if (setUp.startsWith("sticky")) {
        // Root's own sticky folder, as /tmp is, with root's file in it: "nobody" may write the
        // folder but delete only its own files.
        ::chmod(folder.constData(), 01777);
        // Anyone may write this file, so the refusal can only come from the sticky folder. In the
        // plain "sticky" row the same reason is expected ahead of "the file is read-only".
        if (setUp == "sticky 666")
            ::chmod(parent.at("f/victim").constData(), 0666);
        if (setUp == "sticky link") {
            name = "link";
            parent.link("f/link", "victim");
        }
    } else if (setUp == "unsearchable parent") {
        ::chown(parent.path().constData(), testing::nobodyId, testing::nobodyId);
    } else if (setUp == "read-only mount") {
        if (!(readOnly = testing::Mount::tmpfs(folder)))
            QSKIP(readOnly.unavailable());
        // The tmpfs covers the folder and the file made earlier, so the file has to be made again
        // inside it, and before the remount forbids writing.
        parent.file("f/victim");
        if (!readOnly.remountReadOnly())
            QSKIP("remounting read-only is not permitted here");
    }

    // Runs from load to delete under one user, so the folder is opened with the same rights the
    // delete then has. A load that fails gives its reason as well, which the comparison would
    // show.
    const auto attempt = [&] {
        const auto open = fs::OpenFolder::open(folder);
        if (!open)
            return open.status().failure().reason();
        // Both late changes have to come after the load, or the load would already see them. The
        // chmod of the parent is done by "nobody", which works because the set-up made that user
        // the parent's owner.
        if (setUp == "swapped") {
            ::rename(folder.constData(), parent.at("away").constData());
            parent.folder("f");
            parent.file("f/victim");
        }
        // Mid-run: the folder was loaded and is held, and then its parent may no longer be searched.
        if (setUp == "unsearchable parent" &&
            (!testing::listFiles(open.value(), false).ok() || ::chmod(parent.path().constData(), 0644) != 0))
            return QStringLiteral("could not set up");
        const Status status = open.value().deleteFile(name);
        return status.ok() ? QStringLiteral("deleted") : status.failure().reason();
    };
    const QString said = asNobody ? runAsNobody(attempt) : attempt();

    if (undoFlag)
        setFlag(flagged, flag, false);
    ::chmod(parent.path().constData(), 0755);
    QCOMPARE(said, reason);
    // Refused means still there. In the "swapped" row this is the file in the folder that took the
    // loaded one's place.
    QVERIFY(parent.exists("f/" + name));
}

void FileSystemTest::openFoldersLeakNoDescriptor()
{
    // Counts the process's open descriptors. Reading /proc/self/fd needs a descriptor itself, but
    // that one is in every count and so cancels out when two are compared. QDir::System is needed
    // for links to pipes and sockets, which lead to no path.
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
        // Alternates between two folders, and each assignment replaces the one loaded before. Were
        // a single descriptor left over per round, the count would be some 200 too high.
        for (int i = 0; i < 200; ++i) {
            auto next = fs::OpenFolder::open(i % 2 ? folder.path() : folder.at("sub"));
            QVERIFY(testing::listFiles(next.value(), true).ok());
            held = std::move(next).value();
        }
        // Loaded, but not held: only its watch, which holds neither the folder nor its drive.
        QCOMPARE(openDescriptors(), before + 1);
        QVERIFY(held.hold().ok());
        QCOMPARE(openDescriptors(), before + 2);
        // The copy shares the descriptors: the count stays at two over the start instead of
        // growing, and releasing the original does not take the folder away from the copy.
        const fs::OpenFolder copy = held;
        held.release();
        QCOMPARE(openDescriptors(), before + 2); // still held by the copy
        QVERIFY(held.hold().ok());
        // A load that fails partway must give back whatever it had opened; the count after the
        // block would show it.
        QVERIFY(!fs::OpenFolder::open(folder.at("missing")).ok());
    }
    // `held` and its copy are gone with the block, and with them the watch and the hold.
    QCOMPARE(openDescriptors(), before);
}

void FileSystemTest::reachesTheRealPath_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QString>("reached"); // relative to the test's folder, or the reason it is not
    QTest::newRow("plain") << QByteArray("a/b") << "a/b";
    QTest::newRow("dots and doubled separators") << QByteArray("a/.//b/") << "a/b";
    QTest::newRow("up and down again") << QByteArray("a/../a/b") << "a/b";
    QTest::newRow("a relative link") << QByteArray("to-b") << "a/b";
    QTest::newRow("an absolute link") << QByteArray("to-b-absolute") << "a/b";
    QTest::newRow("a link midway") << QByteArray("to-a/b") << "a/b";
    QTest::newRow("a link to a link") << QByteArray("to-to-b") << "a/b";
    // "to-b" leads to a/b, and ".." goes up from there to "a". Shortening the text alone would
    // cancel "to-b/.." and give the test's own folder.
    QTest::newRow("up from where a link led") << QByteArray("to-b/..") << "a";
    QTest::newRow("a link to itself") << QByteArray("loop") << "the path has too many links";
    QTest::newRow("a link to a file") << QByteArray("to-file") << "it is not a folder";
    QTest::newRow("a dangling link") << QByteArray("dangling") << "it does not exist";
}

// The folder loaded is the folder that is there, wherever the links on the way lead.
void FileSystemTest::reachesTheRealPath()
{
    QFETCH(QByteArray, typed);
    QFETCH(QString, reached);
    Folder folder;
    folder.folder("a");
    folder.folder("a/b");
    folder.file("file");
    folder.link("to-b", "a/b");
    folder.link("to-b-absolute", folder.at("a/b"));
    folder.link("to-a", "a");
    folder.link("to-to-b", "to-b");
    folder.link("loop", "loop");
    folder.link("to-file", "file");
    folder.link("dangling", "missing");
    const auto open = fs::OpenFolder::open(folder.at(typed));
    const QString said = open ? QString::fromUtf8(open.value().path()) : open.status().failure().reason();
    // A space in the expected value marks it as a reason, since none of the rows' paths has one.
    // Paths are completed with the test's folder before the comparison.
    QCOMPARE(said, reached.contains(' ') ? reached : QString::fromUtf8(folder.at(reached.toUtf8())));
}

void FileSystemTest::followsOnlyLinksOfTheUserOrRoot_data()
{
    QTest::addColumn<bool>("asNobody");      // who runs the program
    QTest::addColumn<uid_t>("linkOwner");    // who owns the link
    QTest::addColumn<gid_t>("linkGroup");    // and its group
    QTest::addColumn<QByteArray>("through"); // the path, from the test's folder
    QTest::addColumn<bool>("followed");
    const uid_t nobody = testing::nobodyId, someoneElse = 12345;
    const gid_t nobodys = testing::nobodyId, root = 0, others = 12345;
    QTest::newRow("root, another user's link") << false << nobody << nobodys << QByteArray("link") << false;
    QTest::newRow("root, another user's link midway") << false << nobody << nobodys << QByteArray("link/sub") << false;
    // This row and the ones like it change only the group, to show that it does not count: another
    // user's link stays refused in root's group, and root's own link is followed in any group.
    QTest::newRow("root, another user's link in root's group")
        << false << nobody << root << QByteArray("link") << false;
    QTest::newRow("root, root's own link") << false << uid_t(0) << root << QByteArray("link") << true;
    QTest::newRow("root, root's own link in another group")
        << false << uid_t(0) << others << QByteArray("link") << true;
    QTest::newRow("a user, the user's own link") << true << nobody << nobodys << QByteArray("link/sub") << true;
    QTest::newRow("a user, root's link") << true << uid_t(0) << root << QByteArray("link") << true;
    QTest::newRow("a user, another user's link") << true << someoneElse << others << QByteArray("link") << false;
    QTest::newRow("a user, another user's link in the user's group")
        << true << someoneElse << nobodys << QByteArray("link") << false;
}

// A link that another user planted on the way is not followed, by the load nor by the browse
// window's folders: the user would see one folder and clear another.
void FileSystemTest::followsOnlyLinksOfTheUserOrRoot()
{
    QFETCH(bool, asNobody);
    QFETCH(uid_t, linkOwner);
    QFETCH(gid_t, linkGroup);
    QFETCH(QByteArray, through);
    QFETCH(bool, followed);
    if (!testing::runningAsRoot())
        QSKIP("needs root to give a link to another user");
    // The folder that holds the link is the other user's own, who may put anything there.
    Folder parent;
    ::chmod(parent.path().constData(), 0755);
    // Done while the folder is empty, so that "nobody" can then make the link in it.
    QCOMPARE(::chown(parent.path().constData(), testing::nobodyId, testing::nobodyId), 0);
    parent.folder("target");
    parent.folder("target/sub");
    parent.file("target/file");
    if (linkOwner == testing::nobodyId)
        QVERIFY(testing::plantLinkAsNobody(parent.at("target"), parent.at("link")));
    else
        parent.link("link", parent.at("target"));
    // lchown changes the link itself; chown would follow it and hand over the target. It also
    // gives the links made by root the owner and group of their row.
    QCOMPARE(::lchown(parent.at("link").constData(), linkOwner, linkGroup), 0);
    const QByteArray path = parent.at(through);
    const auto look = [&] {
        const auto open = fs::OpenFolder::open(path);
        const auto real = fs::realFolderPath(path);
        const auto subfolders = fs::listSubfolders(path);
        // Four ways to the same path must agree on whether it may be followed: the load, the real
        // path, the subfolder list and the readable check. If one let the link through, a user
        // could browse into a folder that the load refuses.
        if (open.ok() != real.ok() || open.ok() != subfolders.ok() || open.ok() != fs::isReadableFolder(path))
            return QStringLiteral("the load and the browse window disagree");
        return open ? QString::fromUtf8(open.value().path()) : open.status().failure().reason();
    };
    const QString said = asNobody ? testing::runAsNobody(look) : look();
    // mid(4) cuts off "link": "link/sub" leaves "/sub" and gives "target/sub", while "link" alone
    // leaves nothing and gives "target".
    const QByteArray real = parent.at("target" + through.mid(4));
    QCOMPARE(said, followed ? QString::fromUtf8(real)
                            : QStringLiteral("the path passes through a link owned by another user"));
}

// Another drive mounted over the loaded one: the root folders of two tmpfs drives have the same
// inode number, and only the device tells them apart.
void FileSystemTest::folderIdentityTakesTheDevice()
{
    Folder host;
    testing::TmpfsMount drive(host);
    if (!drive.mounted())
        QSKIP("mounting is not permitted here");
    auto open = fs::OpenFolder::open(drive.path());
    QVERIFY(open.ok());
    // Loaded, the folder holds nothing on the drive; held for a run, it does.
    fs::OpenFolder loaded = std::move(open).value();
    QVERIFY(loaded.hold().ok());
    // The hold keeps the folder open on the drive, so the system refuses to unmount it with EBUSY.
    // After the release the same unmount succeeds, which shows that a folder merely loaded does
    // not block it.
    QCOMPARE(drive.unmount(), EBUSY);
    loaded.release();
    QCOMPARE(drive.unmount(), 0);
    QVERIFY(drive.mount());
    loaded = fs::OpenFolder::open(drive.path()).value();

    // Mounted on top of the drive just loaded from, so the same path now leads to a second, empty
    // drive.
    QVERIFY(drive.mount());
    // The file is put on the upper drive, where the path leads now. If the folder were recognised
    // by its inode number alone, the delete below would find it and take it.
    QFile x(QString::fromUtf8(drive.at("x")));
    QVERIFY(x.open(QIODevice::WriteOnly));
    x.close();
    const QString reason = QStringLiteral("the folder is no longer at its path");
    QCOMPARE(loaded.deleteFile("x").failure().reason(), reason);
    QCOMPARE(testing::listFiles(loaded, false).status().failure().reason(), reason);
    // A hold compares as well, so a run cannot begin on the drive that has taken the place.
    QCOMPARE(loaded.hold().failure().reason(), reason);
    QVERIFY(::access(drive.at("x").constData(), F_OK) == 0);
}

void FileSystemTest::stickyFolderLetsOwnersDelete_data()
{
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<uid_t>("folderOwner");
    QTest::addColumn<uid_t>("fileOwner");
    const uid_t nobody = testing::nobodyId;
    // Each row leaves another right to rest on: root in its own folder, root in another user's,
    // the file's owner in root's folder, and the folder's owner with root's file.
    QTest::newRow("root, another user's file") << false << uid_t(0) << nobody;
    QTest::newRow("root, in another user's folder") << false << nobody << nobody;
    QTest::newRow("a user, the user's own file") << true << uid_t(0) << nobody;
    QTest::newRow("a user, in the user's own folder") << true << nobody << uid_t(0);
}

// Those whom a sticky folder lets delete a file may: its owner, the folder's owner and root, whom
// the system lets delete in any folder.
void FileSystemTest::stickyFolderLetsOwnersDelete()
{
    QFETCH(bool, asNobody);
    QFETCH(uid_t, folderOwner);
    QFETCH(uid_t, fileOwner);
    if (!testing::runningAsRoot())
        QSKIP("needs root to give files to another user");
    Folder parent;
    ::chmod(parent.path().constData(), 0755);
    parent.folder("f");
    // Mode 0666 keeps the file's own permissions out of the matter: in the last row "nobody" can
    // write root's file, so no refusal as read-only gets in the way.
    parent.file("f/victim", 0666);
    QCOMPARE(::chown(parent.at("f").constData(), folderOwner, folderOwner), 0);
    QCOMPARE(::chown(parent.at("f/victim").constData(), fileOwner, fileOwner), 0);
    ::chmod(parent.at("f").constData(), 01777);
    const auto attempt = [&] {
        const Status status = deleteIn(parent.at("f"), "victim");
        return status.ok() ? QStringLiteral("deleted") : status.failure().reason();
    };
    QCOMPARE(asNobody ? runAsNobody(attempt) : attempt(), QStringLiteral("deleted"));
    QVERIFY(!parent.exists("f/victim"));
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc file has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(FileSystemTest)
#include "tst_filesystem.moc"
